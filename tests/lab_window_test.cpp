// The routing lab window: the main board's import, the files beside a grid, and the window's
// commands, routing off the GUI thread and its cancel.
#include "mainform.h"
#include "ui/lab/BoardImport.h"
#include "ui/lab/LabFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lee::test {
namespace {

// Layer 1 of G as rows: '#' blocked, '.' free, a digit a dearer cost.
std::vector<std::string> LayerRows(const maze::Grid &G, int Layer) {
  std::vector<std::string> Rows;
  for (int y = 0; y < G.Y; ++y) {
    Rows.emplace_back();
    for (int x = 0; x < G.X; ++x) {
      const std::int32_t C = G.Cost({Layer, x, y});
      Rows.back() += C < 0 ? '#' : C == 1 ? '.' : static_cast<char>('0' + C);
    }
  }
  return Rows;
}

// The main window with a board to take into the lab.
class LabImport : public MainFormTest {
protected:
  // A 4 x 4 board with a routed track along row 0, a wall over row 2, a red disc and a green
  // one on row 3 and a red one at (1, 1) with no green to pair with.
  void DrawBoard() {
    New("1", "1");
    ClickCell(Qt::RightButton, 0, 0);
    ClickCell(Qt::LeftButton, 3, 0);
    Run();
    Form->ObstaclesItem->trigger();
    QTest::mousePress(Form->Image1, Qt::LeftButton, {}, QPoint(10, 52));
    QTest::mouseMove(Form->Image1, QPoint(52, 52));
    QTest::mouseRelease(Form->Image1, Qt::LeftButton, {}, QPoint(52, 52));
    Form->ObstaclesItem->trigger();
    ClickCell(Qt::LeftButton, 1, 1);
    ClickCell(Qt::LeftButton, 0, 3);
    ClickCell(Qt::RightButton, 3, 3);
    ASSERT_EQ(Board(), (std::vector<std::string>{"####", ".R..", "###.", "R..G"}));
  }
};

const std::vector<std::string> ImportedLayer1{"####", "....", "###.", "...."};

TEST_F(LabImport, TracksAndWallsBlockLayerOneAndDiscsPairIntoNets) {
  DrawBoard();

  const lab::ImportedBoard B =
      lab::ImportBoard(lab::ReadBoardCodes(Picture(), Plata->CellsX, Plata->CellsY), 2, 7);
  EXPECT_EQ(B.G.X, 4);
  EXPECT_EQ(B.G.Y, 4);
  EXPECT_EQ(B.G.BendPenalty, 2);
  EXPECT_EQ(B.G.ViaPenalty, 7);
  EXPECT_EQ(LayerRows(B.G, 0), ImportedLayer1);
  EXPECT_EQ(LayerRows(B.G, 1), (std::vector<std::string>(4, "....")));
  // The first red in scan order (columns outer) is (0, 3); the red at (1, 1) has no partner.
  ASSERT_EQ(B.Nets.size(), 1u);
  EXPECT_EQ(B.Nets[0].Id, 1);
  EXPECT_EQ(B.Nets[0].Pin1, (maze::Cell{0, 0, 3}));
  EXPECT_EQ(B.Nets[0].Pin2, (maze::Cell{0, 3, 3}));
}

TEST(LabImportCodes, PairsTheKthRedWithTheKthGreen) {
  // Columns outer: reds at (0, 1) and (2, 0), greens at (1, 1) and (2, 2).
  TArray Codes(3, std::vector<std::uint8_t>(3, ccFree));
  Codes[0][1] = ccStart;
  Codes[2][0] = ccStart;
  Codes[1][1] = ccEnd;
  Codes[2][2] = ccEnd;
  Codes[1][0] = 17; // a wave number left from a Run is a free cell
  const lab::ImportedBoard B = lab::ImportBoard(Codes, 0, 0);
  ASSERT_EQ(B.Nets.size(), 2u);
  EXPECT_EQ(B.Nets[0].Pin1, (maze::Cell{0, 0, 1}));
  EXPECT_EQ(B.Nets[0].Pin2, (maze::Cell{0, 1, 1}));
  EXPECT_EQ(B.Nets[1].Id, 2);
  EXPECT_EQ(B.Nets[1].Pin1, (maze::Cell{0, 2, 0}));
  EXPECT_EQ(B.Nets[1].Pin2, (maze::Cell{0, 2, 2}));
  EXPECT_EQ(LayerRows(B.G, 0), (std::vector<std::string>(3, "...")));
}

struct BesideCase {
  const char *Name;
  std::vector<const char *> Present; // files made in the folder
  const char *Grid;
  const char *Netlist; // expected, "" for none
  const char *Routes;
};

class LabFilesBeside : public ::testing::TestWithParam<BesideCase> {};

TEST_P(LabFilesBeside, FindsTheNetlistAndRoutesOfAGrid) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  for (const char *Name : GetParam().Present) {
    const QString Path = Dir.filePath(QString::fromUtf8(Name));
    if (Path.endsWith(QLatin1Char('/'))) {
      ASSERT_TRUE(QDir().mkpath(Path));
      continue;
    }
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  }
  const auto Expected = [&](const char *Name) {
    return *Name ? Dir.filePath(QString::fromUtf8(Name)) : QString();
  };
  const QString Grid = Dir.filePath(QString::fromUtf8(GetParam().Grid));
  EXPECT_EQ(lab::NetlistBeside(Grid), Expected(GetParam().Netlist));
  EXPECT_EQ(lab::RoutesBeside(Grid), Expected(GetParam().Routes));
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabFilesBeside,
    ::testing::Values(
        BesideCase{
            "NlFirst", {"b.grid", "b.nl", "b.nets", "b.routes"}, "b.grid", "b.nl", "b.routes"},
        BesideCase{"NetsWhenNoNl", {"b.grid", "b.nets"}, "b.grid", "b.nets", ""},
        BesideCase{"NoneBeside", {"b.grid", "c.nl", "b.grid.nl"}, "b.grid", "", ""},
        BesideCase{"InnerDotsKept", {"a.b.grid", "a.b.nets", "a.nets"}, "a.b.grid", "a.b.nets", ""},
        BesideCase{
            "NoSuffix", {"board", "board.nl", "board.routes"}, "board", "board.nl", "board.routes"},
        BesideCase{"AFolderIsNoFile", {"b.grid", "b.routes/"}, "b.grid", "", ""}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::test

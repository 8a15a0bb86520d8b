// The routing lab window: the main board's import, the files beside a grid, and the window's
// commands, routing off the GUI thread and its cancel.
#include "bench/course_boards.h"
#include "mainform.h"
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze_boards.h"
#include "named.h"
#include "ui/lab/BoardImport.h"
#include "ui/lab/Inspect.h"
#include "ui/lab/LabFiles.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"
#include "ui/lab/NewGridDialog.h"
#include "ui/services/Language.h"
#include "ui/services/WaveReplay.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lee::test {
namespace {

// Layer 1 of G as rows: '#' blocked, '.' free, a digit a dearer cost.
std::vector<std::string> LayerRows(const maze::Grid &G, int Layer) {
  // Rows are indexed by y and columns by x, so Rows[2][3] is the cell at x 3, y 2. Layer counts
  // from 0 here. A cost is added to '0', so the picture is readable for costs up to 9: a cost of 4
  // shows as '4'.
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
    Child<QAction>("ObstaclesItem")->trigger();
    QTest::mousePress(Image1, Qt::LeftButton, {}, QPoint(10, 52));
    QTest::mouseMove(Image1, QPoint(52, 52));
    QTest::mouseRelease(Image1, Qt::LeftButton, {}, QPoint(52, 52));
    Child<QAction>("ObstaclesItem")->trigger();
    ClickCell(Qt::LeftButton, 1, 1);
    ClickCell(Qt::LeftButton, 0, 3);
    ClickCell(Qt::RightButton, 3, 3);
    ASSERT_EQ(Board(), (std::vector<std::string>{"####", ".R..", "###.", "R..G"}));
  }
};

// The board of DrawBoard after import: the track and the wall stay blocked, while the cells under
// the discs become free, so ".R.." and "R..G" both read "....". Two tests compare against it, one
// calling the import directly and one going through the window.
const std::vector<std::string> ImportedLayer1{"####", "....", "###.", "...."};

TEST_F(LabImport, TracksAndWallsBlockLayerOneAndDiscsPairIntoNets) {
  DrawBoard();

  const lab::ImportedBoard B = lab::ImportBoard(*Form->BoardCodes(), 2, 7);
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
  // The first index is x and the second y, so Codes[0][1] becomes the cell with x 0 and y 1.
  Codes[0][1] = ccStart;
  Codes[2][0] = ccStart;
  Codes[1][1] = ccEnd;
  Codes[2][2] = ccEnd;
  Codes[1][0] = 17; // a wave number left from a Run is a free cell
  const lab::ImportedBoard B = lab::ImportBoard(Codes, 0, 0);
  // Scanning column by column meets the reds as (0, 1), (2, 0) and the greens as (1, 1), (2, 2).
  // Row by row, (2, 0) would be the first red and the pairs would change, so this layout pins the
  // scan order as well as the pairing.
  ASSERT_EQ(B.Nets.size(), 2u);
  EXPECT_EQ(B.Nets[0].Pin1, (maze::Cell{0, 0, 1}));
  EXPECT_EQ(B.Nets[0].Pin2, (maze::Cell{0, 1, 1}));
  EXPECT_EQ(B.Nets[1].Id, 2);
  EXPECT_EQ(B.Nets[1].Pin1, (maze::Cell{0, 2, 0}));
  EXPECT_EQ(B.Nets[1].Pin2, (maze::Cell{0, 2, 2}));
  // Disc cells and the leftover wave number must both come out at cost 1.
  EXPECT_EQ(LayerRows(B.G, 0), (std::vector<std::string>(3, "...")));
}

// One folder layout and what should be found in it. A name in Present that ends in '/' is made as
// a folder, any other as an empty file.
struct BesideCase {
  const char *Name;
  std::vector<const char *> Present; // files made in the folder
  const char *Grid;
  const char *Netlist; // expected, "" for none
  const char *Routes;
};

class LabFilesBesideGrid : public ::testing::TestWithParam<BesideCase> {};

TEST_P(LabFilesBesideGrid, FindsTheNetlistAndRoutesOfAGrid) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  for (const char *Name : GetParam().Present) {
    const QString Path = Dir.filePath(QString::fromUtf8(Name));
    if (Path.endsWith(QLatin1Char('/'))) {
      ASSERT_TRUE(QDir().mkpath(Path));
      continue;
    }
    // Only the existence of the file matters, so it is left empty; it is closed when F goes out of
    // scope.
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  }
  // An empty name stands for nothing found and becomes a null QString, which compares equal to any
  // empty one.
  const auto Expected = [&](const char *Name) {
    return *Name ? Dir.filePath(QString::fromUtf8(Name)) : QString();
  };
  const QString Grid = Dir.filePath(QString::fromUtf8(GetParam().Grid));
  EXPECT_EQ(lab::NetlistBeside(Grid), Expected(GetParam().Netlist));
  EXPECT_EQ(lab::RoutesBeside(Grid), Expected(GetParam().Routes));
}

// The cases fix the naming rules. The last suffix is replaced, not added to, so b.grid.nl does not
// belong to b.grid, and a.b.grid goes with a.b.nets rather than a.nets. A grid name with no suffix
// simply gains one, .nl wins over .nets, and a folder with a fitting name does not count.
INSTANTIATE_TEST_SUITE_P(
    Lab, LabFilesBesideGrid,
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

// The README's example: three nets on a 5 x 3 grid, all routed by A* at a total cost of 24.
const std::string ExampleGrid = "5 3 1 3\n"
                                "1 1 1 1 1\n"
                                "1 -1 -1 -1 1\n"
                                "1 1 4 1 1\n"
                                "2 2 2 2 2\n"
                                "2 2 2 2 2\n"
                                "2 2 2 2 2\n";
// After the count, each line holds an id and two pins as layer, x, y, with layers counted from 1
// in the text but from 0 in maze::Cell. Net 7 joins the two ends of the middle row, which the grid
// blocks between them, so its route has to go around. Net 8 changes layer, and net 9 has both pins
// on the same cell.
const std::string ExampleNets = "3\n"
                                "7 1 0 1 1 4 1\n"
                                "8 1 0 0 2 4 0\n"
                                "9 2 2 2 2 2 2\n";

void WriteText(const QString &Path, const std::string &Text) {
  // Opening with WriteOnly empties a file that is already there, so a test can write the same name
  // again. F closes at the end of the function, which flushes the text before the caller reads the
  // file.
  QFile F(Path);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write(Text.data(), static_cast<qint64>(Text.size()));
}

// The lab window alone, its settings in a folder of the test's own.
class LabWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path("settings"));
    Make();
  }
  void Make() {
    Lab = std::make_unique<lab::LabWindow>();
    Lab->show();
    Activate();
  }
  void Activate() {
    Lab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Lab.get()));
  }
  QString Path(const char *Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  lab::LabDocument &Doc() { return Lab->Document(); }
  // The window's widgets and actions, by their object names.
  template <typename T> T &Part(const char *Name) { return Named<T>(*Lab, Name); }
  QAction &Action(const char *Name) { return Part<QAction>(Name); }
  lab::LabView &View() { return Part<lab::LabView>("boardView"); }
  // The example's grid and netlist beside it, opened.
  void OpenExample() {
    WriteText(Path("example.grid"), ExampleGrid);
    WriteText(Path("example.nets"), ExampleNets);
    ASSERT_TRUE(Lab->OpenGrid(Path("example.grid")));
    ASSERT_EQ(Doc().NetCount(), 3);
  }
  // Presses Key on the window, or triggers A when Key is empty, and waits for the routing it
  // starts to end.
  void RouteAndWait(const std::function<void()> &Start) {
    QSignalSpy Ended(Lab.get(), &lab::LabWindow::RoutingEnded);
    Start();
    ASSERT_TRUE(Ended.count() > 0 || Ended.wait(120000));
  }
  void Press(const char *Key) {
    QTest::keySequence(Lab.get(), QKeySequence(QString::fromUtf8(Key)));
  }
  // Answers the next file dialog with File (accepted), or cancels it when File is empty; Title,
  // if given, gets the dialog's title.
  static void AnswerFile(const QString &File, QString *Title = nullptr) {
    OnModal<QFileDialog>([File, Title](QFileDialog *D) {
      if (Title)
        *Title = D->windowTitle();
      if (File.isEmpty()) {
        D->reject();
        return;
      }
      // The name typed into the dialog's own box, as a person would.
      auto *Name = D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(Name, nullptr);
      Name->setText(File);
      static_cast<QDialog *>(D)->accept();
    });
  }
  // The routes the window would save, graded by the engine's checker.
  maze::CheckReport Graded(maze::OptimalityScope Scope = maze::OptimalityScope::None) {
    EXPECT_TRUE(Lab->SaveRoutes(Path("graded.routes")));
    const maze::Grid &G = Doc().Grid();
    std::vector<maze::Net> Nets;
    for (int R = 0; R < Doc().NetCount(); ++R)
      Nets.push_back(Doc().Net(R).Net);
    return maze::Check(G, Nets, maze::ReadRoutes(Path("graded.routes").toStdString(), G, Nets),
                       Scope);
  }
  // A left click on cell (x, y) of the view, where it lies once pending layouts are done.
  void ClickCell(int X, int Y, Qt::KeyboardModifiers Keys = {}) {
    QCoreApplication::processEvents();
    QTest::mouseClick(View().viewport(), Qt::LeftButton, Keys,
                      View().CellRect(X, Y).center().toPoint());
  }
  void SelectRow(int Row) {
    Part<QTableView>("netsTable").clearSelection();
    Part<QTableView>("netsTable").selectRow(Row);
  }

  // Dir is declared before Lab, so it is destroyed after it: the window goes first, while its
  // settings folder still exists.
  QTemporaryDir Dir;
  std::unique_ptr<lab::LabWindow> Lab;
};

// ActionCase holds functions that take a LabActions, and LabActions takes ActionCase as its
// parameter type, so one of them has to be declared ahead.
class LabActions;

struct ActionCase {
  const char *Name;
  const char *Item; // the action's object name
  const char *Text;
  const char *Key; // "" for none: the case triggers the item
  std::function<void(LabActions &)> Before;
  std::function<void(LabActions &)> After;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const ActionCase &C, std::ostream *Os) { *Os << C.Name; }

class LabActions : public LabWindowTest, public ::testing::WithParamInterface<ActionCase> {
public:
  using LabWindowTest::Action;
  using LabWindowTest::AnswerFile;
  using LabWindowTest::Doc;
  using LabWindowTest::Graded;
  using LabWindowTest::Lab;
  using LabWindowTest::OpenExample;
  using LabWindowTest::Part;
  using LabWindowTest::Path;
  using LabWindowTest::Press;
  using LabWindowTest::RouteAndWait;
  using LabWindowTest::SelectRow;
  using LabWindowTest::View;
};

TEST_P(LabActions, HaveTheirTextAndKeyAndDoWhatTheySay) {
  const ActionCase &C = GetParam();
  auto *A = Lab->findChild<QAction *>(QString::fromLatin1(C.Item));
  ASSERT_NE(A, nullptr);
  EXPECT_EQ(A->text(), QString::fromUtf8(C.Text));
  EXPECT_EQ(A->shortcut(), QKeySequence(QString::fromUtf8(C.Key)));
  if (C.Before)
    C.Before(*this);
  if (HasFatalFailure())
    return;
  if (*C.Key)
    Press(C.Key);
  else
    A->trigger();
  C.After(*this);
}

int Routed(LabActions &T) { return T.Doc().Rank().Routed; }
void Example(LabActions &T) { T.OpenExample(); }
void ExampleRouted(LabActions &T) {
  T.OpenExample();
  T.RouteAndWait([&] { T.Action("routeAllAction").trigger(); });
  ASSERT_EQ(Routed(T), 3);
}
void WaitForRouting(LabActions &T) {
  if (T.Lab->Routing()) {
    QSignalSpy Ended(T.Lab.get(), &lab::LabWindow::RoutingEnded);
    ASSERT_TRUE(Ended.wait(60000));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabActions,
    ::testing::Values(
        ActionCase{"NewGrid", "newGridAction", "Новая сетка...", "Ctrl+N",
                   [](LabActions &) {
                     OnModal<lab::NewGridDialog>([](lab::NewGridDialog *D) {
                       D->SetValues(7, 5, 2, 9);
                       D->accept();
                     });
                   },
                   [](LabActions &T) {
                     const maze::Grid &G = T.Doc().Grid();
                     EXPECT_EQ(std::make_tuple(G.X, G.Y, G.BendPenalty, G.ViaPenalty),
                               std::make_tuple(7, 5, 2, 9));
                     EXPECT_EQ(T.Doc().NetCount(), 0);
                     EXPECT_EQ(T.Part<QSpinBox>("bendBox").value(), 2);
                     EXPECT_EQ(T.Part<QSpinBox>("viaBox").value(), 9);
                     EXPECT_EQ(T.Lab->statusBar()->currentMessage(),
                               QStringLiteral("Новая сетка 7 x 5"));
                   }},
        ActionCase{"Open", "openAction", "Открыть...", "Ctrl+O",
                   [](LabActions &T) {
                     WriteText(T.Path("b.grid"), ExampleGrid);
                     WriteText(T.Path("b.nl"), ExampleNets);
                     T.AnswerFile(T.Path("b.grid"));
                   },
                   [](LabActions &T) {
                     EXPECT_EQ(T.Doc().Grid().X, 5);
                     EXPECT_EQ(T.Doc().NetCount(), 3);
                     EXPECT_EQ(T.Part<QSpinBox>("viaBox").value(), 3);
                   }},
        ActionCase{"OpenRoutes", "openRoutesAction", "Открыть трассы...", "",
                   [](LabActions &T) {
                     ExampleRouted(T);
                     ASSERT_TRUE(T.Lab->SaveRoutes(T.Path("kept.routes")));
                     T.Doc().RipUp({0, 1, 2});
                     ASSERT_EQ(Routed(T), 0);
                     T.AnswerFile(T.Path("kept.routes"));
                   },
                   [](LabActions &T) {
                     EXPECT_EQ(Routed(T), 3);
                     EXPECT_EQ(T.Doc().Rank().TotalCost, 24);
                   }},
        ActionCase{"SaveRoutes", "saveRoutesAction", "Сохранить трассы...", "Ctrl+Shift+S",
                   [](LabActions &T) {
                     ExampleRouted(T);
                     T.AnswerFile(T.Path("saved.routes"));
                   },
                   [](LabActions &T) {
                     ASSERT_TRUE(QFile::exists(T.Path("saved.routes")));
                     const maze::CheckReport R = T.Graded(maze::OptimalityScope::Before);
                     EXPECT_TRUE(R.Passed());
                     EXPECT_EQ(R.Routed, 3);
                     EXPECT_EQ(R.TotalCost, 24);
                   }},
        ActionCase{"SaveGrid", "saveGridAction", "Сохранить сетку...", "Ctrl+S",
                   [](LabActions &T) {
                     Example(T);
                     T.AnswerFile(T.Path("copy.grid"));
                   },
                   [](LabActions &T) {
                     const maze::Grid G = maze::ReadGrid(T.Path("copy.grid").toStdString());
                     EXPECT_EQ(G.Costs, T.Doc().Grid().Costs);
                     EXPECT_EQ(maze::ReadNetlist(T.Path("copy.nets").toStdString(), G).size(), 3u);
                   }},
        ActionCase{"Undo", "undoAction", "Отменить", "Ctrl+Z", ExampleRouted,
                   [](LabActions &T) { EXPECT_EQ(Routed(T), 0); }},
        ActionCase{"Redo", "redoAction", "Повторить", "Ctrl+Y",
                   [](LabActions &T) {
                     ExampleRouted(T);
                     T.Action("undoAction").trigger();
                   },
                   [](LabActions &T) { EXPECT_EQ(Routed(T), 3); }},
        ActionCase{"Layer", "layerAction", "Слой 1", "Tab", nullptr,
                   [](LabActions &T) {
                     EXPECT_EQ(T.View().Layer(), 1);
                     EXPECT_EQ(T.Action("layerAction").text(), QStringLiteral("Слой 2"));
                     T.Press("Tab");
                     EXPECT_EQ(T.View().Layer(), 0);
                   }},
        ActionCase{"ZoomIn", "zoomInAction", "Увеличить",
                   "Ctrl+=", [](LabActions &T) { T.Action("fitAction").trigger(); },
                   [](LabActions &T) {
                     T.Action("fitAction").trigger();
                     const auto Fit = T.View().Zoom();
                     T.Press("Ctrl+=");
                     EXPECT_GT(T.View().Zoom(), Fit);
                   }},
        ActionCase{"ZoomOut", "zoomOutAction", "Уменьшить", "Ctrl+-",
                   [](LabActions &T) { T.Action("zoomInAction").trigger(); },
                   [](LabActions &T) {
                     const auto Before = T.View().Zoom();
                     T.Press("Ctrl+-");
                     EXPECT_LT(T.View().Zoom(), Before);
                   }},
        ActionCase{"Fit", "fitAction", "По размеру окна", "Ctrl+9",
                   [](LabActions &T) {
                     T.Press("Ctrl+9");
                     T.Press("Ctrl+=");
                     T.Press("Ctrl+=");
                   },
                   [](LabActions &T) {
                     const auto Fit = T.View().Zoom();
                     EXPECT_NE(Fit, lab::LabView::ActualZoom);
                     T.Press("Ctrl+=");
                     T.Press("Ctrl+9");
                     EXPECT_EQ(T.View().Zoom(), Fit);
                   }},
        ActionCase{"ActualSize", "actualSizeAction", "Исходный размер", "Ctrl+0",
                   [](LabActions &T) {
                     T.Press("Ctrl+9");
                     T.Press("Ctrl+=");
                     ASSERT_NE(T.View().Zoom(), lab::LabView::ActualZoom);
                   },
                   [](LabActions &T) {
                     EXPECT_EQ(T.View().Zoom(), lab::LabView::ActualZoom);
                     T.Press("Ctrl+-");
                     T.Press("Ctrl+0");
                     EXPECT_EQ(T.View().Zoom(), lab::LabView::ActualZoom);
                   }},
        ActionCase{"RouteAll", "routeAllAction", "Трассировать все", "F5", Example,
                   [](LabActions &T) {
                     WaitForRouting(T);
                     EXPECT_EQ(Routed(T), 3);
                     EXPECT_EQ(T.Doc().Rank().TotalCost, 24);
                   }},
        ActionCase{"RouteSelected", "routeSelectedAction", "Трассировать выбранные", "F6",
                   [](LabActions &T) {
                     Example(T);
                     T.SelectRow(1);
                   },
                   [](LabActions &T) {
                     WaitForRouting(T);
                     EXPECT_EQ(Routed(T), 1);
                     EXPECT_EQ(T.Doc().Net(1).Outcome.Status, maze::NetStatus::Routed);
                   }},
        ActionCase{"RipUp", "ripUpAction", "Снять выбранные трассы", "",
                   [](LabActions &T) {
                     ExampleRouted(T);
                     T.SelectRow(0);
                   },
                   [](LabActions &T) {
                     EXPECT_EQ(Routed(T), 2);
                     EXPECT_EQ(T.Doc().Net(0).Outcome.Status, maze::NetStatus::NotTried);
                   }},
        ActionCase{"Reroute", "rerouteAction", "Снять и проложить заново", "F7", Example,
                   [](LabActions &T) {
                     WaitForRouting(T);
                     EXPECT_EQ(Routed(T), 3);
                     EXPECT_TRUE(T.Graded(maze::OptimalityScope::All).Passed());
                   }},
        ActionCase{"DeleteNets", "deleteNetsAction", "Удалить цепи", "Del",
                   [](LabActions &T) {
                     Example(T);
                     T.SelectRow(0);
                   },
                   [](LabActions &T) {
                     ASSERT_EQ(T.Doc().NetCount(), 2);
                     EXPECT_EQ(T.Doc().Net(0).Net.Id, 8);
                   }},
        ActionCase{"ShortFirst", "shortFirstAction", "Короткие сначала", "", Example,
                   [](LabActions &T) {
                     // Pin distances 4, 6 and 0.
                     EXPECT_EQ(T.Doc().Net(0).Net.Id, 9);
                     EXPECT_EQ(T.Doc().Net(1).Net.Id, 7);
                     EXPECT_EQ(T.Doc().Net(2).Net.Id, 8);
                   }},
        ActionCase{"Replay", "replayAction", "Воспроизвести поиск", "Ctrl+R",
                   [](LabActions &T) {
                     ExampleRouted(T);
                     T.SelectRow(0);
                   },
                   [](LabActions &T) {
                     EXPECT_TRUE(T.Part<TWaveReplay>("searchReplay").Active());
                     // The main window's replay keys: Space pauses, an arrow steps, Esc ends.
                     T.Press("Space");
                     EXPECT_TRUE(T.Part<TWaveReplay>("searchReplay").Paused());
                     const int Frame = T.Part<TWaveReplay>("searchReplay").Frame();
                     T.Press("Right");
                     EXPECT_EQ(T.Part<TWaveReplay>("searchReplay").Frame(), Frame + 1);
                     T.Press("Esc");
                     EXPECT_FALSE(T.Part<TWaveReplay>("searchReplay").Active());
                   }},
        ActionCase{"Close", "closeAction", "Закрыть", "Ctrl+W", nullptr,
                   [](LabActions &T) { EXPECT_FALSE(T.Lab->isVisible()); }},
        ActionCase{"Quit", "quitAction", "Выход", "Ctrl+Q", nullptr,
                   [](LabActions &T) { EXPECT_FALSE(T.Lab->isVisible()); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct BrushKeyCase {
  const char *Key;
  std::int32_t Cost;
};

TEST_F(LabWindowTest, DigitKeysChooseTheBrushAndDragsPaintTheShownLayer) {
  for (const BrushKeyCase &C :
       std::vector<BrushKeyCase>{{"5", 5}, {"1", 1}, {"9", 9}, {"0", -1}, {"2", 2}, {"Tab", 2}}) {
    Press(C.Key);
    EXPECT_EQ(Lab->BrushCost(), C.Cost) << C.Key;
  }
  // Layer 2 is shown now: a left drag paints it at 2, a right drag erases back to free.
  lab::LabView *V = &View();
  const auto At = [V](int X, int Y) { return V->CellRect(X, Y).center().toPoint(); };
  QTest::mousePress(V->viewport(), Qt::LeftButton, {}, At(1, 1));
  QTest::mouseMove(V->viewport(), At(2, 1));
  QTest::mouseMove(V->viewport(), At(3, 1));
  QTest::mouseRelease(V->viewport(), Qt::LeftButton, {}, At(3, 1));
  for (int X = 1; X <= 3; ++X) {
    EXPECT_EQ(Doc().Grid().Cost({1, X, 1}), 2) << X;
    EXPECT_EQ(Doc().Grid().Cost({0, X, 1}), 1) << X;
  }
  QTest::mousePress(V->viewport(), Qt::RightButton, {}, At(2, 1));
  QTest::mouseRelease(V->viewport(), Qt::RightButton, {}, At(2, 1));
  EXPECT_EQ(Doc().Grid().Cost({1, 2, 1}), 1);
  // The drag was one step, the erase another.
  Press("Ctrl+Z");
  EXPECT_EQ(Doc().Grid().Cost({1, 2, 1}), 2);
  Press("Ctrl+Z");
  EXPECT_EQ(Doc().Grid().Cost({1, 1, 1}), 1);
}

TEST_F(LabWindowTest, TwoClicksOfTheNetToolAddANetAndHoverInspectsACell) {
  Press("N");
  lab::LabView *V = &View();
  ClickCell(2, 2);
  ClickCell(8, 4);
  ASSERT_EQ(Doc().NetCount(), 1);
  EXPECT_EQ(Doc().Net(0).Net.Pin1, (maze::Cell{0, 2, 2}));
  EXPECT_EQ(Doc().Net(0).Net.Pin2, (maze::Cell{0, 8, 4}));
  EXPECT_EQ(Part<QTableView>("netsTable").model()->rowCount(), 1);
  // The net just added is the row selected, ready to route or replay, and stays so routed.
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{0});
  RouteAndWait([&] { Press("F5"); });
  ASSERT_EQ(Doc().Rank().Routed, 1);
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{0});
  EXPECT_TRUE(Action("replayAction").isEnabled());
  QTest::mouseMove(V->viewport(), V->CellRect(5, 3).center().toPoint());
  const QString Seen = Lab->statusBar()->currentMessage();
  EXPECT_EQ(Seen, lab::InspectCell(Doc(), {0, 5, 3}, nullptr, 0));
  EXPECT_FALSE(Seen.isEmpty());
}

// Shift+click gives the net just added a third pin; the tree routes with F5, and rip-up and
// reroute, which negotiates two-pin nets only, is off while a net has more pins.
TEST_F(LabWindowTest, ShiftClickMakesTheSelectedNetATree) {
  Press("N");
  ClickCell(2, 2);
  ClickCell(8, 4);
  ASSERT_EQ(Lab->SelectedRows(), std::vector<int>{0});
  EXPECT_TRUE(Action("rerouteAction").isEnabled());
  ClickCell(5, 8, Qt::ShiftModifier);
  ASSERT_EQ(Doc().Net(0).Net.PinCount(), 3);
  EXPECT_EQ(Doc().Net(0).Net.MorePins.back(), (maze::Cell{0, 5, 8}));
  EXPECT_FALSE(Action("rerouteAction").isEnabled());
  RouteAndWait([&] { Press("F5"); });
  ASSERT_EQ(Doc().Rank().Routed, 1);
  EXPECT_TRUE(Action("replayAction").isEnabled());
  Press("Ctrl+Z");
  Press("Ctrl+Z");
  EXPECT_EQ(Doc().Net(0).Net.PinCount(), 2);
  EXPECT_TRUE(Action("rerouteAction").isEnabled());
}

// The nets selected stay selected through edits of other rows; a net added, or brought back
// alone by an undo, is the row selected; a step that brings back several rows selects none.
TEST_F(LabWindowTest, SelectionStaysOnItsNetsAndANewNetIsSelected) {
  OpenExample(); // nets 7, 8, 9
  SelectRow(1);
  RouteAndWait([&] { Press("F5"); });
  ASSERT_EQ(Doc().Rank().Routed, 3);
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{1});
  Doc().MoveNet(0, 2); // 8, 9, 7
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{0});
  Doc().RipUp({2});
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{0});
  ASSERT_TRUE(Doc().AddNet({1, 0, 0}, {1, 4, 2}));
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{3});
  Press("Ctrl+Z");
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{});
  Press("Ctrl+Y");
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{3});
  Doc().DeleteNets({0, 2}); // 9, the new net
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{1});
  Press("Ctrl+Z");
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{3});
  Doc().DeleteNets({1});
  Press("Ctrl+Z");
  EXPECT_EQ(Lab->SelectedRows(), std::vector<int>{1});
}

// The search box lists the eight searches in the engine's order; the one chosen is kept by name.
TEST_F(LabWindowTest, SearchBoxOffersTheEightSearches) {
  const QComboBox &Box = Part<QComboBox>("searchBox");
  QStringList Titles;
  for (int I = 0; I < Box.count(); ++I)
    Titles << Box.itemText(I);
  EXPECT_EQ(Titles, QStringList({QStringLiteral("Ли"), QStringLiteral("Хэдлок"),
                                 QStringLiteral("Дейкстра"), QStringLiteral("A*"),
                                 QStringLiteral("Соукуп"), QStringLiteral("Миками — Табучи"),
                                 QStringLiteral("Хайтауэр"), QStringLiteral("Ли с двух сторон")}));
  Part<QComboBox>("searchBox").setCurrentIndex(static_cast<int>(maze::Algorithm::MikamiTabuchi));
  EXPECT_EQ(Doc().Search(), maze::Algorithm::MikamiTabuchi);
  Lab.reset();
  Make();
  EXPECT_EQ(Part<QComboBox>("searchBox").currentIndex(),
            static_cast<int>(maze::Algorithm::MikamiTabuchi));
}

TEST_F(LabWindowTest, PenaltiesSearchAndSpeedAreKeptForTheNextWindow) {
  Part<QSpinBox>("bendBox").setValue(4);
  Part<QSpinBox>("viaBox").setValue(11);
  EXPECT_EQ(Doc().Grid().BendPenalty, 4);
  EXPECT_EQ(Doc().Grid().ViaPenalty, 11);
  Part<QComboBox>("searchBox").setCurrentIndex(static_cast<int>(maze::Algorithm::Hadlock));
  EXPECT_EQ(Doc().Search(), maze::Algorithm::Hadlock);
  Part<QSlider>("speedSlider").setValue(23);
  OpenExample();
  Lab.reset();
  Make();
  EXPECT_EQ(Part<QSpinBox>("bendBox").value(), 4);
  EXPECT_EQ(Part<QSpinBox>("viaBox").value(), 11);
  EXPECT_EQ(Part<QComboBox>("searchBox").currentIndex(),
            static_cast<int>(maze::Algorithm::Hadlock));
  EXPECT_EQ(Lab->Document().Search(), maze::Algorithm::Hadlock);
  EXPECT_EQ(Part<QSlider>("speedSlider").value(), 23);
  // The open dialog starts in the folder of the last file opened.
  QString Started;
  OnModal<QFileDialog>([&](QFileDialog *D) {
    Started = D->directory().absolutePath();
    D->reject();
  });
  Action("openAction").trigger();
  EXPECT_EQ(Started, QDir(Dir.path()).absolutePath());
}

struct WindowBadFileCase {
  const char *Name;
  std::string Grid;
  std::string Nets;
  std::string Routes; // "" opens no routes
  const char *Where;  // the start of the message: "FILE:LINE:"
  QString Says = {};  // when given, the message after "FILE: "
};

// A grid file of X x Y cells, every cost 1; with Costs false its first line alone.
std::string OnesGrid(int X, int Y, bool Costs = true) {
  std::string Grid = std::to_string(X) + " " + std::to_string(Y) + " 0 0\n";
  for (int Row = 0; Costs && Row < 2 * Y; ++Row) {
    for (int x = 0; x < X; ++x)
      Grid += x > 0 ? " 1" : "1";
    Grid += '\n';
  }
  return Grid;
}

// What the lab says of a grid larger than it edits.
QString TooLarge(int X, int Y) {
  return QStringLiteral("сетка %1 x %2 слишком велика для лаборатории: не больше 2000 клеток по "
                        "каждой стороне и 4000000 клеток на слое")
      .arg(X)
      .arg(Y);
}

void PrintTo(const WindowBadFileCase &C, std::ostream *Os) { *Os << C.Name; }

class LabWindowBadFile : public LabWindowTest,
                         public ::testing::WithParamInterface<WindowBadFileCase> {};

TEST_P(LabWindowBadFile, ShowsTheEngineMessageAndChangesNothing) {
  OpenExample();
  RouteAndWait([&] { Action("routeAllAction").trigger(); });
  const std::uint64_t Generation = Doc().Generation();
  const int Steps = Doc().History().count();
  const std::vector<std::int32_t> Costs = Doc().Grid().Costs;
  const WindowBadFileCase &C = GetParam();
  WriteText(Path("bad.grid"), C.Grid);
  WriteText(Path("bad.nets"), C.Nets);
  WriteText(Path("bad.routes"), C.Routes);
  SeenBox Seen;
  AnswerBox(Seen);
  const bool Opened = C.Routes.empty() ? Lab->OpenGrid(Path("bad.grid"), Path("bad.nets"))
                                       : Lab->OpenRoutes(Path("bad.routes"));
  EXPECT_FALSE(Opened);
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Seen.Text.startsWith(Path(C.Where))) << Seen.Text.toStdString();
  if (!C.Says.isEmpty()) {
    EXPECT_EQ(Seen.Text, Path(C.Where) + QLatin1Char(' ') + C.Says);
  }
  EXPECT_EQ(Doc().Generation(), Generation);
  EXPECT_EQ(Doc().History().count(), Steps);
  EXPECT_EQ(Doc().Grid().Costs, Costs);
  EXPECT_EQ(Doc().Rank().Routed, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabWindowBadFile,
    ::testing::Values(
        WindowBadFileCase{"GridCostZero", "2 1 0 0\n1 0\n1 1\n", ExampleNets, "", "bad.grid:2:"},
        WindowBadFileCase{"GridTooShort", "3 2 0 0\n1 1 1\n", "0\n", "", "bad.grid:"},
        WindowBadFileCase{"NetOffTheGrid", ExampleGrid, "1\n1 1 9 0 1 0 0\n", "", "bad.nets:2:"},
        WindowBadFileCase{"RoutesOfAnotherNet", ExampleGrid, ExampleNets, "5\n1 0 0\n0\n",
                          "bad.routes:"},
        // Larger than the lab edits, refused from the first line as the New dialog refuses it.
        WindowBadFileCase{"OneColumnTooMany", OnesGrid(2001, 1), ExampleNets, "",
                          "bad.grid:", TooLarge(2001, 1)},
        WindowBadFileCase{"OneRowTooMany", OnesGrid(1, 2001), ExampleNets, "",
                          "bad.grid:", TooLarge(1, 2001)},
        WindowBadFileCase{"Square4096", OnesGrid(4096, 4096, false), ExampleNets, "",
                          "bad.grid:", TooLarge(4096, 4096)},
        WindowBadFileCase{"AllCellsInOneRow", OnesGrid(16'777'216, 1, false), ExampleNets, "",
                          "bad.grid:", TooLarge(16'777'216, 1)}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The limit's own sizes open: a side of 2000 cells.
TEST_F(LabWindowTest, AGridAtTheLimitOpens) {
  WriteText(Path("wide.grid"), OnesGrid(2000, 2));
  WriteText(Path("wide.nets"), "1\n1 1 0 0 1 1999 1\n");
  ASSERT_TRUE(Lab->OpenGrid(Path("wide.grid"), Path("wide.nets")));
  EXPECT_EQ(Doc().Grid().X, 2000);
  EXPECT_EQ(Doc().Grid().Y, 2);
  EXPECT_EQ(Doc().NetCount(), 1);
}

TEST_F(LabWindowTest, AFailedSaveIsReportedAndLeavesTheFileAsItWas) {
  OpenExample();
  SeenBox Seen;
  AnswerBox(Seen);
  // The folder was never made, so the file cannot be created.
  EXPECT_FALSE(Lab->SaveRoutes(Path("no-such-folder/x.routes")));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_FALSE(Seen.Text.isEmpty());
  EXPECT_FALSE(Lab->statusBar()->currentMessage().contains(QStringLiteral("сохранен")));
  // A grid saved over a folder of that name: the folder cannot be replaced and stays as it was.
  ASSERT_TRUE(QDir().mkpath(Path("taken.grid/inside")));
  SeenBox Again;
  AnswerBox(Again);
  EXPECT_FALSE(Lab->SaveGrid(Path("taken.grid")));
  EXPECT_EQ(Again.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Again.Text.startsWith(Path("taken.grid"))) << Again.Text.toStdString();
  EXPECT_TRUE(QFileInfo(Path("taken.grid/inside")).isDir());
}

TEST_F(LabWindowTest, AGridWithoutANetlistBesideItAsksForOne) {
  WriteText(Path("alone.grid"), ExampleGrid);
  WriteText(Path("elsewhere.txt"), ExampleNets);
  QString Title;
  AnswerFile(Path("elsewhere.txt"), &Title);
  EXPECT_TRUE(Lab->OpenGrid(Path("alone.grid")));
  EXPECT_EQ(Title, QStringLiteral("Открыть список цепей"));
  EXPECT_EQ(Doc().NetCount(), 3);
  // The routes beside a grid come in with it.
  RouteAndWait([&] { Action("routeAllAction").trigger(); });
  ASSERT_TRUE(Lab->SaveRoutes(Path("alone.routes")));
  WriteText(Path("alone.nl"), ExampleNets);
  ASSERT_TRUE(Lab->OpenGrid(Path("alone.grid")));
  EXPECT_EQ(Doc().Rank().Routed, 3);
  EXPECT_EQ(Doc().Rank().TotalCost, 24);
}

TEST_F(LabWindowTest, ASearchRecordCutAtItsCapIsSaidInTheStatusBar) {
  Doc().SetRecordCap(2);
  OpenExample();
  RouteAndWait([&] { Press("F5"); });
  ASSERT_EQ(Doc().Rank().Routed, 3);
  EXPECT_TRUE(Lab->statusBar()->currentMessage().contains(QStringLiteral("обрезан")))
      << Lab->statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(Part<QLabel>("runLabel").text().contains(QStringLiteral("обрезан")));
  // Net 7's search settles more than two states: its replay says it is cut too.
  SelectRow(0);
  ASSERT_TRUE(Doc().Net(0).Record->Cut());
  Press("Ctrl+R");
  EXPECT_EQ(Lab->statusBar()->currentMessage(),
            QStringLiteral("Повтор поиска цепи 7 обрезан; записано состояний: 2"));
}

// The record budget is the lab's setting recordBudgetMB, 512 MB without one. Past the budget a
// net's record is dropped, and its replay searches again: the same states, shown whole at the end.
TEST_F(LabWindowTest, TheRecordBudgetIsASettingAndADroppedRecordReplaysSearchedAgain) {
  EXPECT_EQ(Doc().Budget()->Limit(), maze::RecordBudget::DefaultBytes);
  Lab.reset();
  QDir().mkpath(Path("settings/lee-wave"));
  WriteText(Path("settings/lee-wave/lab.ini"), "[General]\nrecordBudgetMB=3\n");
  Make();
  EXPECT_EQ(Doc().Budget()->Limit(), std::size_t{3} << 20);

  OpenExample();
  RouteAndWait([&] { Press("F5"); });
  ASSERT_EQ(Doc().Rank().Routed, 3);
  std::vector<maze::SearchStep> Steps;
  {
    const std::shared_ptr<const maze::SearchRecord> Made = Doc().Net(0).Record->Get();
    for (std::size_t i = 0; i < Made->Size(); ++i)
      Steps.push_back(Made->Step(i));
  }
  // Dropped and held nowhere else, so its replay must search again.
  Doc().SetRecordBudget(0);
  EXPECT_FALSE(Doc().Net(0).Record->Kept());
  EXPECT_EQ(Doc().Budget()->Used(), 0u);
  SelectRow(0);
  Press("Ctrl+R");
  Press("Escape");
  const maze::SearchRecord *Shown = View().ShownRecord();
  ASSERT_NE(Shown, nullptr);
  EXPECT_TRUE(Doc().Net(0).Record->Holds(Shown));
  ASSERT_EQ(Shown->Size(), Steps.size());
  EXPECT_EQ(View().ShownStates(), Steps.size());
  for (std::size_t i = 0; i < Steps.size(); ++i) {
    const maze::SearchStep S = Shown->Step(i);
    ASSERT_TRUE(S.At == Steps[i].At && S.Label == Steps[i].Label && S.Dir == Steps[i].Dir)
        << "state " << i;
  }
}

// A corridor of five cells on layer 1, the middle one at cost 3, everything else blocked: its
// net from end to end, searched by Dijkstra, settles cells 0 1 0 2 1 3 4 with labels
// 1 2 3 5 6 6 7. Six fronts are too few: the replay goes state by state, from the first state.
TEST_F(LabWindowTest, AReplayStepsThroughTheSearchWithTheMainWindowsKeys) {
  Doc().Replace(maze::test::AsciiGrid({"..3..", "#####"}, {"#####", "#####"}, 0, 0),
                {{1, {0, 0, 0}, {0, 4, 0}}}, QStringLiteral("коридор"));
  Doc().SetSearch(maze::Algorithm::Dijkstra);
  SelectRow(0);
  Press("Ctrl+R"); // nothing searched yet: nothing to replay
  EXPECT_FALSE(Named<TWaveReplay>(*Lab, "searchReplay").Active());
  EXPECT_FALSE(Named<TWaveReplay>(*Lab, "searchReplay").Holding());
  RouteAndWait([&] { Press("F5"); });
  const maze::SearchRecord *Record = Doc().Net(0).Record->Get().get();
  ASSERT_NE(Record, nullptr);
  ASSERT_EQ(Record->Size(), 7u);
  // The labels shown over the corridor's cells, '.' for none.
  const auto Labels = [&] {
    std::string Row;
    for (int x = 0; x < 5; ++x) {
      const std::optional<std::int64_t> L =
          Named<lab::LabView>(*Lab, "boardView").ShownLabel({0, x, 0});
      Row += L ? static_cast<char>('0' + *L) : '.';
    }
    return Row;
  };
  SelectRow(0);
  Press("Ctrl+R");
  ASSERT_TRUE(Named<TWaveReplay>(*Lab, "searchReplay").Active());
  EXPECT_EQ(Named<TWaveReplay>(*Lab, "searchReplay").HeldLastFrame(), 6);
  EXPECT_EQ(Named<lab::LabView>(*Lab, "boardView").ShownRecord(), Record);
  Press("Space");
  ASSERT_TRUE(Named<TWaveReplay>(*Lab, "searchReplay").Paused());
  for (int i = 0; i < 9; ++i)
    Press("Left");
  EXPECT_EQ(Labels(), "1....");
  const struct {
    const char *Key;
    const char *Labels;
  } Steps[] = {{"Right", "12..."},
               {"Right", "32..."},
               {"Right", "325.."},
               {"Right", "365.."},
               {"Left", "325.."}};
  for (const auto &Step : Steps) {
    Press(Step.Key);
    EXPECT_EQ(Labels(), Step.Labels) << Step.Key;
  }
  Press("Esc");
  EXPECT_FALSE(Named<TWaveReplay>(*Lab, "searchReplay").Active());
  EXPECT_EQ(Labels(), "36567"); // the finished search
  EXPECT_EQ(Named<lab::LabView>(*Lab, "boardView").ShownStates(), 7u);
  // An edit of the board forgets the search shown.
  Doc().Paint(0, {QPoint(0, 1)}, 4, 1);
  EXPECT_EQ(Named<lab::LabView>(*Lab, "boardView").ShownRecord(), nullptr);
  EXPECT_FALSE(Named<TWaveReplay>(*Lab, "searchReplay").Holding());
}

// While a replay is shown the status bar says which front (or how many states) it shows and where
// the labels start: 0 on pin 1 for Lee's wave along a row of ten cells (ten fronts), pin 1's own
// cost for Dijkstra along the corridor above (too few fronts: state by state), a line's level for
// Mikami-Tabuchi.
TEST_F(LabWindowTest, AReplaySaysInTheStatusBarWhatItShowsAndWhereTheLabelsStart) {
  const auto Replayed = [&](maze::Algorithm Search, const maze::Grid &G, int Last) {
    Doc().Replace(G, {{4, {0, 0, 0}, {0, Last, 0}}}, QStringLiteral("ряд"));
    Doc().SetSearch(Search);
    RouteAndWait([&] { Press("F5"); });
    SelectRow(0);
    Press("Ctrl+R");
    Press("Space");
    for (int i = 0; i < 12; ++i)
      Press("Left");
    return Lab->statusBar()->currentMessage();
  };
  const auto PinLabel = [&] {
    return Named<lab::LabView>(*Lab, "boardView").ShownLabel({0, 0, 0});
  };
  EXPECT_EQ(
      Replayed(maze::Algorithm::Lee, maze::test::AsciiGrid({".........."}, {"##########"}, 0, 0),
               9),
      QStringLiteral("Поиск цепи 4: фронт 1 из 10, состояний 1 из 10 · метки от 0 у вывода 1, "
                     "пауза"));
  EXPECT_EQ(PinLabel(), 0);
  Press("Right");
  Press("Right");
  EXPECT_EQ(
      Lab->statusBar()->currentMessage(),
      QStringLiteral("Поиск цепи 4: фронт 3 из 10, состояний 3 из 10 · метки от 0 у вывода 1, "
                     "пауза"));
  Press("Space"); // playing again
  EXPECT_EQ(
      Lab->statusBar()->currentMessage(),
      QStringLiteral("Поиск цепи 4: фронт 3 из 10, состояний 3 из 10 · метки от 0 у вывода 1, "
                     "воспроизведение"));
  Press("Space");
  ApplyLanguage(TLanguage::English);
  const QString English = Lab->statusBar()->currentMessage();
  ApplyLanguage(TLanguage::Russian);
  EXPECT_TRUE(English.startsWith(QStringLiteral("Search of net 4: front ")) &&
              English.endsWith(QStringLiteral(" · labels from 0 at pin 1, paused")))
      << English.toStdString();
  // The finished search is no replay: its words go.
  Press("Esc");
  EXPECT_EQ(Lab->statusBar()->currentMessage(), QString());

  EXPECT_EQ(Replayed(maze::Algorithm::Dijkstra,
                     maze::test::AsciiGrid({"..3..", "#####"}, {"#####", "#####"}, 0, 0), 4),
            QStringLiteral("Поиск цепи 4: состояний 1 из 7 · метки: цена от вывода 1, считая его "
                           "клетку, пауза"));
  EXPECT_EQ(PinLabel(), 1);
  // Mikami-Tabuchi's lines along the row, from both pins at level 0: each pin's line across, ten
  // cells, and its line down, the pin alone.
  EXPECT_EQ(Replayed(maze::Algorithm::MikamiTabuchi,
                     maze::test::AsciiGrid({".........."}, {"##########"}, 0, 0), 9),
            QStringLiteral("Поиск цепи 4: состояний 1 из 22 · метки: уровень линии от своего "
                           "вывода, пауза"));
  EXPECT_EQ(PinLabel(), 0);
}

// A board shaped like the course's primary1 on 500 x 400 cells, 830 nets.
lab::ImportedBoard PrimaryBoard() {
  // The shape is picked by its place in the table, so reordering the table would change the board.
  // The timing test checks the size and net count before relying on them.
  const maze::bench::CourseShape &S = maze::bench::CourseShapes[3];
  maze::bench::Generated B = maze::bench::GenerateShape(S);
  return {std::move(B.G), std::move(B.Nets)};
}

// A 5 ms timer on the GUI thread keeps ticking while the board routes: nearly every gap between
// ticks is within 50 ms, and none comes near the run's own length, as one would if the routing
// ran on the GUI thread. (A loaded machine can hold any thread back now and then, so the test
// asks that of 95% of the gaps; lab_view_bench measures the longest gap on a quiet one.)
TEST_F(LabWindowTest, TheWindowAnswersWithinFiftyMillisecondsWhileAPrimarySizedBoardRoutes) {
  lab::ImportedBoard B = PrimaryBoard();
  ASSERT_EQ(B.G.X, 500);
  ASSERT_EQ(B.Nets.size(), 830u);
  Doc().Replace(std::move(B.G), std::move(B.Nets), QStringLiteral("primary"));
  QSignalSpy Ended(Lab.get(), &lab::LabWindow::RoutingEnded);
  QElapsedTimer Clock;
  qint64 Last = 0;
  std::vector<qint64> Gaps;
  QTimer Tick;
  Tick.setInterval(5);
  QObject::connect(&Tick, &QTimer::timeout, [&] {
    const qint64 Now = Clock.elapsed();
    Gaps.push_back(Now - Last);
    Last = Now;
  });
  Press("F5");
  ASSERT_TRUE(Lab->Routing());
  Clock.start();
  Tick.start();
  ASSERT_TRUE(Ended.wait(240000));
  Tick.stop();
  const qint64 RunMs = Clock.elapsed();
  ASSERT_GT(Gaps.size(), 20u);
  const auto Short = std::count_if(Gaps.begin(), Gaps.end(), [](qint64 G) { return G <= 50; });
  EXPECT_GE(Short * 100, static_cast<long>(Gaps.size()) * 95)
      << Short << " of " << Gaps.size() << " gaps within 50 ms";
  const qint64 Longest = *std::max_element(Gaps.begin(), Gaps.end());
  EXPECT_LT(Longest * 4, RunMs) << "longest gap " << Longest << " ms of a " << RunMs << " ms run";
  EXPECT_GT(Doc().Rank().Routed, 700);
  EXPECT_FALSE(Part<QProgressBar>("progressBar").isVisible());
}

TEST_F(LabWindowTest, CancelStopsTheRunAndLeavesOnlyValidRoutes) {
  lab::ImportedBoard B = PrimaryBoard();
  Doc().Replace(std::move(B.G), std::move(B.Nets), QStringLiteral("primary"));
  QSignalSpy Ended(Lab.get(), &lab::LabWindow::RoutingEnded);
  Press("F5");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Part<QPushButton>("cancelButton").isVisible(); }, 10000));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Part<QProgressBar>("progressBar").value() >= 20; }, 60000));
  QTest::mouseClick(&Part<QPushButton>("cancelButton"), Qt::LeftButton);
  ASSERT_TRUE(Ended.wait(60000));
  EXPECT_FALSE(Lab->Routing());
  EXPECT_FALSE(Part<QProgressBar>("progressBar").isVisible());
  EXPECT_FALSE(Part<QPushButton>("cancelButton").isVisible());
  const int Routed = Doc().Rank().Routed;
  EXPECT_GE(Routed, 20);
  EXPECT_LT(Routed, 830);
  EXPECT_TRUE(Lab->statusBar()->currentMessage().startsWith(QStringLiteral("Трассировка прервана")))
      << Lab->statusBar()->currentMessage().toStdString();
  const maze::CheckReport R = Graded();
  EXPECT_EQ(R.Invalid, 0);
  EXPECT_EQ(R.Routed, Routed);
  // The cancelled run is one step of the history.
  Press("Ctrl+Z");
  EXPECT_EQ(Doc().Rank().Routed, 0);
}

TEST_F(LabWindowTest, ClosingTheWindowMidRunCancelsItAndKeepsWhatItFinished) {
  lab::ImportedBoard B = PrimaryBoard();
  Doc().Replace(std::move(B.G), std::move(B.Nets), QStringLiteral("primary"));
  Press("F5");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Part<QProgressBar>("progressBar").value() >= 10; }, 60000));
  // The routes it finished are not saved: the close asks, after the run has stopped.
  AnswerBoxWith(QMessageBox::Discard);
  Lab->close();
  EXPECT_FALSE(Lab->isVisible());
  EXPECT_FALSE(Lab->Routing());
  const int Routed = Doc().Rank().Routed;
  EXPECT_GE(Routed, 10);
  EXPECT_LT(Routed, 830);
  EXPECT_EQ(Graded().Invalid, 0);
  // A window destroyed mid-run waits for its worker and drops the result.
  Lab->show();
  Activate();
  Press("F5");
  ASSERT_TRUE(Lab->Routing());
  Lab.reset();
}

TEST_F(LabImport, CtrlLOpensOneLabWindowThatTakesTheMainBoard) {
  DrawBoard();
  QTemporaryDir Settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings.path());
  QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+L")));
  auto *Lab = Form->findChild<lab::LabWindow *>();
  ASSERT_NE(Lab, nullptr);
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Child<QAction>("LabItem")->text(), QStringLiteral("Лаборатория трассировки..."));
  // The lab's item ends the menu's commands; only "Выход", after a separator, follows it.
  const QList<QAction *> Items = Child<QMenu>("File1")->actions();
  ASSERT_GE(Items.size(), 3);
  EXPECT_EQ(Items[Items.size() - 3], Child<QAction>("LabItem"));
  EXPECT_TRUE(Items[Items.size() - 2]->isSeparator());
  EXPECT_EQ(Items.back(), Child<QAction>("QuitItem"));
  Child<QAction>("LabItem")->trigger();
  EXPECT_EQ(Form->findChildren<lab::LabWindow *>().size(), 1);

  ASSERT_TRUE(Lab->TakeMainBoard());
  const lab::LabDocument &Doc = Lab->Document();
  EXPECT_EQ(LayerRows(Doc.Grid(), 0), ImportedLayer1);
  EXPECT_EQ(LayerRows(Doc.Grid(), 1), (std::vector<std::string>(4, "....")));
  ASSERT_EQ(Doc.NetCount(), 1);
  EXPECT_EQ(Doc.Net(0).Net.Pin1, (maze::Cell{0, 0, 3}));
  EXPECT_EQ(Doc.Net(0).Net.Pin2, (maze::Cell{0, 3, 3}));
  // One step: undo brings the lab's earlier grid back.
  Named<QAction>(*Lab, "undoAction").trigger();
  EXPECT_EQ(Lab->Document().NetCount(), 0);
}

TEST_F(LabImport, WithoutABoardInTheMainWindowTheLabSaysSoAndKeepsItsGrid) {
  QTemporaryDir Settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings.path());
  lab::LabWindow *Lab = ShowLab(*Form);
  const std::uint64_t Generation = Lab->Document().Generation();
  SeenBox Seen;
  AnswerBox(Seen);
  EXPECT_FALSE(Lab->TakeMainBoard());
  EXPECT_EQ(Seen.Text, QStringLiteral("Не задан размер печатной платы!"));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(Lab->Document().Generation(), Generation);
}

} // namespace
} // namespace lee::test

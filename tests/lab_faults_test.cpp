// The lab's boxes for course files at fault: the engine's fault with its values, worded in the
// windows' language alone.
#include "modal.h"
#include "ui/lab/LabFaults.h"
#include "ui/lab/LabWindow.h"
#include "ui/services/Language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace lee::test {
namespace {

constexpr const char *Grid3x1 = "3 1 0 0\n1 1 1\n1 1 1\n";
// One net, ID 7, from (0, 0) to (2, 0), both pins on layer 1 of that board.
constexpr const char *Net7 = "1\n7 1 0 0 1 2 0\n";

// Cases name only the fields they change, and designated initializers must keep this declaration
// order. Where, Russian and English have no default, so each case has to give them.
struct FaultCase {
  const char *Name;
  const char *Grid = Grid3x1; // null: no such file
  const char *Nets = Net7;
  const char *Routes = nullptr;     // opened after the grid when given
  const char *SaveRoutes = nullptr; // the routes saved there after the grid is opened
  const char *Where;                // the file and line, after the directory
  const char *Russian;
  const char *English;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FaultCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase &C, std::ostream *Os) { *Os << C.Name; }

// Each case gets its own fixture, hence its own temporary directory; the test body calls Shown()
// once per language.
class LabFaultWords : public ::testing::TestWithParam<FaultCase> {
protected:
  // The language outlives the test, so it is put back even when an assertion ends the body early.
  void TearDown() override { ApplyLanguage(TLanguage::Russian); }
  QString Path(const char *Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  // WriteOnly truncates, so the second Shown() of a test rewrites the same files. A failed ASSERT
  // leaves only this function, and the caller goes on.
  void Write(const char *Name, const char *Text) {
    QFile F(Path(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Text);
  }
  // The box's text and details when the case's files are opened (or saved) in a new window.
  QString Shown() {
    const FaultCase &C = GetParam();
    if (C.Grid)
      Write("g.grid", C.Grid);
    Write("g.nets", C.Nets);
    if (C.Routes)
      Write("r.routes", C.Routes);
    lab::LabWindow Lab;
    Lab.show();
    // Routes need a board already open. This opening must succeed, and it comes before the box
    // handler is set, so that the box read below belongs to the routes step.
    if (C.Routes || C.SaveRoutes) {
      EXPECT_TRUE(Lab.OpenGrid(Path("g.grid"), Path("g.nets")));
    }
    SeenBox Seen;
    QString Details;
    // Set before the call that fails, because a modal box holds that call until it is closed. The
    // handler writes to locals by reference; if no box comes they stay empty and the caller's
    // search for Where fails.
    OnModal<QMessageBox>([&](QMessageBox *Box) {
      Seen.Text = Box->text();
      Details = Box->detailedText();
      Box->close();
    });
    if (C.SaveRoutes)
      Lab.SaveRoutes(Path(C.SaveRoutes));
    else if (C.Routes)
      Lab.OpenRoutes(Path("r.routes"));
    else
      Lab.OpenGrid(Path("g.grid"), Path("g.nets"));
    // Joined so that the checks hold whether a phrase stands in the box's text or in its details.
    return Seen.Text + QLatin1Char('\n') + Details;
  }
  QTemporaryDir Dir;
};

// Both languages: the fault at its place with its values; the Russian box has no Latin word but
// the file names and the values quoted from the file, the English one no Cyrillic.
TEST_P(LabFaultWords, FollowTheWindowsLanguage) {
  const FaultCase &C = GetParam();
  const QString Where = Path(C.Where) + QStringLiteral(": ");

  ApplyLanguage(TLanguage::Russian);
  QString Text = Shown();
  EXPECT_TRUE(Text.contains(Where)) << Text.toStdString();
  EXPECT_TRUE(Text.contains(QString::fromUtf8(C.Russian))) << Text.toStdString();
  // The directory goes first, since its path may hold characters the file name pattern does not
  // cover, which would leave Latin scraps behind. Quoted values go last: "\xff" inside «» would
  // otherwise count as a Latin word.
  Text.remove(Dir.path());
  Text.remove(QRegularExpression(QStringLiteral("[\\w/.]+\\.(grid|nets|routes)")));
  Text.remove(QRegularExpression(QStringLiteral("«[^»]*»")));
  // Two letters or more make a word, so the lone x in "3 x 1" passes.
  EXPECT_FALSE(Text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
      << Text.toStdString();

  ApplyLanguage(TLanguage::English);
  Text = Shown();
  EXPECT_TRUE(Text.contains(Where)) << Text.toStdString();
  EXPECT_TRUE(Text.contains(QString::fromUtf8(C.English))) << Text.toStdString();
  // File names and quoted values here are not Cyrillic, so nothing is stripped first.
  EXPECT_FALSE(Text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))))
      << Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabFaultWords,
    ::testing::Values(
        FaultCase{.Name = "GridMissing",
                  .Grid = nullptr,
                  .Where = "g.grid",
                  .Russian = "не удаётся открыть: нет такого файла или каталога",
                  .English = "cannot open: No such file or directory"},
        FaultCase{.Name = "NotAnInteger",
                  .Grid = "3 1 0 0\n1 x2 1\n1 1 1\n",
                  .Where = "g.grid:2",
                  .Russian = "«x2» — не целое число",
                  .English = "'x2' is not an integer"},
        // Bytes of the file that are not printable ASCII are shown escaped.
        FaultCase{.Name = "EscapeBytes",
                  .Grid = "3 1 0 0\n1 \x1b[2J\xff 1\n1 1 1\n",
                  .Where = "g.grid:2",
                  .Russian = "«\\x1b[2J\\xff» — не целое число",
                  .English = "'\\x1b[2J\\xff' is not an integer"},
        FaultCase{.Name = "ZeroCost",
                  .Grid = "3 1 0 0\n1 1 1\n1 0 1\n",
                  .Where = "g.grid:3",
                  .Russian = "стоимость 0 в клетке (1, 0) на слое 2: стоимость клетки от 1 до "
                             "1000000 или отрицательная (клетка заблокирована)",
                  .English = "cost 0 at (1, 0) on layer 2: a cost is 1..1000000 or negative "
                             "(blocked)"},
        FaultCase{.Name = "PinOffTheGrid",
                  .Nets = "1\n7 1 0 0 1 3 0\n",
                  .Where = "g.nets:2",
                  .Russian = "вывод (3, 0) на слое 1 цепи 7 вне сетки 3 x 1",
                  .English = "pin (3, 0) on layer 1 of net 7 is outside the 3 x 1 grid"},
        FaultCase{.Name = "NetlistEndsInAPin",
                  .Nets = "2\n7 1 0 0 1 2 0\n8 1 0\n",
                  .Where = "g.nets:3",
                  .Russian = "файл кончается там, где должен быть вывод 2-й цепи (всего цепей: 2)",
                  .English = "the file ends where a pin of net 2 of 2 should be"},
        FaultCase{.Name = "RouteOfAnUnknownNet",
                  .Routes = "1\n5\n0\n",
                  .Where = "r.routes:2",
                  .Russian = "цепи 5 нет в списке цепей",
                  .English = "NetID 5 is not in the netlist"},
        FaultCase{.Name = "LayerChangeWithoutAVia",
                  .Routes = "1\n7\n1 0 0\n2 0 0\n2 1 0\n2 2 0\n3 2 0\n1 2 0\n0\n",
                  .Where = "r.routes:4",
                  .Russian = "смена слоя в (0, 0) без строки перехода «3 0 0»",
                  .English = "layer change at (0, 0) without a via line (3 x y)"},
        FaultCase{.Name = "StepOverACell",
                  .Routes = "1\n7\n1 0 0\n1 2 0\n0\n",
                  .Where = "r.routes:4",
                  .Russian = "шаг из (0, 0) на слое 1 в (2, 0) на слое 1 — не в соседнюю клетку",
                  .English = "step from (0, 0) on layer 1 to (2, 0) on layer 1 is not to a "
                             "neighbouring cell"},
        FaultCase{.Name = "SaveIntoNoFolder",
                  .SaveRoutes = "no/such/g.routes",
                  .Where = "no/such/g.routes",
                  .Russian = "не удаётся создать рядом временный файл: нет такого файла или "
                             "каталога",
                  .English = "cannot create a temporary file beside it: No such file or "
                             "directory"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Every kind, whatever its values: Russian words alone (but the quoted value), or English alone.
TEST(LabFaultMessages, EveryKindSpeaksOneLanguage) {
  const QRegularExpression Latin(QStringLiteral("[A-Za-z]{2,}"));
  const QRegularExpression Cyrillic(QStringLiteral("\\p{Cyrillic}"));
  // Casting each number up to LastFaultKind brings a newly added kind under test without a case of
  // its own, as long as the values run on from 0 and LastFaultKind stays the last.
  for (int Kind = 0; Kind <= static_cast<int>(maze::LastFaultKind); ++Kind) {
    // Six distinct numbers and a token are given to every kind, whichever of them its message
    // uses.
    const maze::Fault F(static_cast<maze::FaultKind>(Kind), {101, 102, 103, 104, 105, 106}, "tok");
    ApplyLanguage(TLanguage::Russian);
    QString Russian = lab::FaultMessage(F);
    // The token is itself three Latin letters and would fail the check below.
    Russian.remove(QStringLiteral("tok"));
    EXPECT_FALSE(Russian.isEmpty()) << "kind " << Kind;
    EXPECT_FALSE(Russian.contains(Latin)) << Russian.toStdString();
    ApplyLanguage(TLanguage::English);
    const QString English = lab::FaultMessage(F);
    EXPECT_FALSE(English.isEmpty()) << "kind " << Kind;
    EXPECT_FALSE(English.contains(Cyrillic)) << English.toStdString();
  }
  // A plain TEST has no TearDown to restore the language; the EXPECTs above do not return, so a
  // failed one still leads here.
  ApplyLanguage(TLanguage::Russian);
}

} // namespace
} // namespace lee::test

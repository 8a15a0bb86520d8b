// lee-wave's command line: the parse of each form it takes, and what opening from it does to the
// main window and the lab.
#include "mainform.h"
#include "settings.h"

#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "ui/app/CommandLine.h"
#include "ui/lab/LabWindow.h"
#include "version/Version.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lee::test {
namespace {

using TAction = TCommandLine::TAction;

// One row of the table further down. The defaults describe a plain start, so a row names only the
// fields that differ, and a field it leaves out is still checked against its default. The
// initialisers must keep the order of the fields here.
struct ParseCase {
  const char *Name = "";
  QStringList Arguments = {}; // after the program's name
  TAction Action = TAction::Start;
  QString Board = {};
  bool Lab = false;
  QStringList Course = {}; // grid, nets, routes
  int ExitCode = 0;
  // Left empty it is found in every text, so such a row says nothing about the text.
  const char *Says = ""; // a part of the text
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

// The parser takes the whole argument list, program name first, so the name goes in front of the
// row's arguments. The full result is compared: the ShortHelp row passes a board file as well, yet
// expects Board to stay empty because help wins.
TEST_P(CommandLineParse, ReadsWhatItAsks) {
  const ParseCase &C = GetParam();
  const TCommandLine Line = ParseCommandLine(QStringList{QStringLiteral("lee-wave")} + C.Arguments);
  EXPECT_EQ(Line.Action, C.Action);
  EXPECT_EQ(Line.Board, C.Board);
  EXPECT_EQ(Line.Lab, C.Lab);
  // value() gives an empty string past the end of the list. With Course = {Grid, Nets} the third
  // check therefore demands empty Routes, and a row without Course demands that all three are
  // empty.
  EXPECT_EQ(Line.Grid, C.Course.value(0));
  EXPECT_EQ(Line.Nets, C.Course.value(1));
  EXPECT_EQ(Line.Routes, C.Course.value(2));
  EXPECT_EQ(Line.ExitCode, C.ExitCode);
  EXPECT_TRUE(Line.Text.contains(QString::fromUtf8(C.Says))) << Line.Text.toStdString();
  // The texts of help, version and errors must end their last line; a plain start is held to no
  // such rule.
  if (C.Action != TAction::Start) {
    EXPECT_TRUE(Line.Text.endsWith(QLatin1Char('\n')));
  }
}

// None of the parse rows creates these files, so a parse has to settle on the arguments alone. The
// Cyrillic name must come through unchanged.
const QString Png = QStringLiteral("плата.png");
const QString Grid = QStringLiteral("a.grid"), Nets = QStringLiteral("a.nets"),
              Routes = QStringLiteral("a.routes");

// With --lab the accepted counts of files are none, two and three; one and four are errors. An
// error carries exit code 2 and leaves Board, Lab and the course files at their defaults, even
// when the arguments held --lab or a file name. The option may also stand after the files. The
// last argument turns Name into the test's name, so each Name must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineParse,
    ::testing::Values(ParseCase{.Name = "Nothing"},
                      ParseCase{.Name = "Board", .Arguments = {Png}, .Board = Png},
                      ParseCase{
                          .Name = "LabAlone", .Arguments = {QStringLiteral("--lab")}, .Lab = true},
                      ParseCase{.Name = "LabGridNets",
                                .Arguments = {QStringLiteral("--lab"), Grid, Nets},
                                .Lab = true,
                                .Course = {Grid, Nets}},
                      ParseCase{.Name = "LabAfterFiles",
                                .Arguments = {Grid, Nets, Routes, QStringLiteral("--lab")},
                                .Lab = true,
                                .Course = {Grid, Nets, Routes}},
                      ParseCase{.Name = "Help",
                                .Arguments = {QStringLiteral("--help")},
                                .Action = TAction::Help,
                                .Says = "lee-wave --lab [GRID NETS [ROUTES]]"},
                      ParseCase{.Name = "ShortHelp",
                                .Arguments = {QStringLiteral("-h"), Png},
                                .Action = TAction::Help,
                                .Says = "--version"},
                      ParseCase{.Name = "Version",
                                .Arguments = {QStringLiteral("--version")},
                                .Action = TAction::Version,
                                .Says = "lee-wave 1."},
                      ParseCase{.Name = "UnknownOption",
                                .Arguments = {QStringLiteral("--frobnicate"), Png},
                                .Action = TAction::Error,
                                .ExitCode = 2,
                                .Says = "lee-wave: Unknown option 'frobnicate'."},
                      ParseCase{.Name = "TwoBoards",
                                .Arguments = {Png, Png},
                                .Action = TAction::Error,
                                .ExitCode = 2,
                                .Says = "one board at a time, not 2 files"},
                      ParseCase{.Name = "LabGridWithoutNets",
                                .Arguments = {QStringLiteral("--lab"), Grid},
                                .Action = TAction::Error,
                                .ExitCode = 2,
                                .Says = "--lab takes GRID and NETS"},
                      ParseCase{.Name = "LabFourFiles",
                                .Arguments = {QStringLiteral("--lab"), Grid, Nets, Routes, Routes},
                                .Action = TAction::Error,
                                .ExitCode = 2,
                                .Says = "Try 'lee-wave --help'"}),
    [](const ::testing::TestParamInfo<ParseCase> &I) { return std::string(I.param.Name); });

// The Version row checks only how the line begins; here the whole line is compared with the
// Version constant, with nothing before or after it.
TEST(CommandLineVersion, IsTheProjectsVersion) {
  const TCommandLine Line =
      ParseCommandLine({QStringLiteral("lee-wave"), QStringLiteral("--version")});
  EXPECT_EQ(Line.Text, QStringLiteral("lee-wave %1\n").arg(QString::fromLatin1(Version)));
}

// It returns void because ASSERT_TRUE needs that; a failed open leaves this function but not the
// test that called it. The file is closed when F goes out of scope, so its text is on disk for the
// next reader.
void Write(const QString &Path, const std::string &Text) {
  QFile F(Path);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write(Text.data(), static_cast<qint64>(Text.size()));
}

// Opening from the command line into a shown main window, its settings the test's own.
class CommandLineOpen : public MainFormTest {
protected:
  QString Path(const char *Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  TCommandLine Parsed(const QStringList &Arguments) {
    return ParseCommandLine(QStringList{QStringLiteral("lee-wave")} + Arguments);
  }
  TemporarySettings Settings;
  QTemporaryDir Dir;
};

// The 1 x 1 board made after saving takes the place of the saved one, so the start point seen at
// the end can only have come from the file.
TEST_F(CommandLineOpen, ABoardFileOpensAsOpenWouldAtItsSize) {
  New(QStringLiteral("3"), QStringLiteral("2"));
  ClickCell(Qt::LeftButton, 1, 1);
  ASSERT_TRUE(Form->SaveBoard(Path("board.png")));
  New(QStringLiteral("1"), QStringLiteral("1"));
  const std::vector<std::string> Small = Board();
  OpenFromCommandLine(Parsed({Path("board.png")}), *Form);
  ASSERT_TRUE(Plata);
  EXPECT_NE(Board(), Small);
  EXPECT_EQ(Board()[1][1], 'R');
  EXPECT_EQ(Form->findChild<lab::LabWindow *>(), nullptr);
}

// The answer is set up before opening, because the box appears during that call. Afterwards there
// must be no board at all, not an empty or half-read one.
TEST_F(CommandLineOpen, AFileThatIsNoBoardGetsItsBoxAndTheProgramStartsWithNone) {
  Write(Path("notes.png"), "not a picture");
  SeenBox Seen;
  AnswerBox(Seen);
  OpenFromCommandLine(Parsed({Path("notes.png")}), *Form);
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(Seen.Caption, QStringLiteral("Error"));
  EXPECT_FALSE(Seen.Text.isEmpty());
  EXPECT_FALSE(Plata);
  EXPECT_FALSE(Form->BoardCodes());
}

// The grid and nets of lee-route's own test: three nets, all routable.
const char *const CourseGrid = "5 3 1 3\n"
                               "1 1 1 1 1\n1 -1 -1 -1 1\n1 1 4 1 1\n"
                               "2 2 2 2 2\n2 2 2 2 2\n2 2 2 2 2\n";
// The first number is the count of nets. The last net names the same point twice, so a net whose
// ends coincide is among the three that must be routed.
const char *const CourseNets = "3\n7 1 0 1 1 4 1\n8 1 0 0 2 4 0\n9 2 2 2 2 2 2\n";

// The routes file is made here by routing the same grid and nets, so the three files agree. Its
// name, hand-in.txt, shows that the third file is known by its place, not by its ending.
TEST_F(CommandLineOpen, LabOpensTheCourseFilesAndTheRoutesNamed) {
  Write(Path("board.grid"), CourseGrid);
  Write(Path("board.nets"), CourseNets);
  // The nets are read against the grid, so the grid comes first.
  const maze::Grid G = maze::ReadGrid(Path("board.grid").toStdString());
  const std::vector<maze::Net> N = maze::ReadNetlist(Path("board.nets").toStdString(), G);
  Write(Path("hand-in.txt"), maze::FormatRoutes(N, maze::RoutesOf(maze::RouteAll(G, N, {}))));

  OpenFromCommandLine(Parsed({QStringLiteral("--lab"), Path("board.grid"), Path("board.nets"),
                              Path("hand-in.txt")}),
                      *Form);
  auto *Lab = Form->findChild<lab::LabWindow *>();
  ASSERT_NE(Lab, nullptr);
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Lab->Document().Grid().X, 5);
  EXPECT_EQ(Lab->Document().NetCount(), 3);
  EXPECT_EQ(Lab->Document().RoutedOrder().size(), 3u);
  EXPECT_FALSE(Plata) << "--lab opens no board in the main window";
}

// The lab must open and be visible although there is nothing to load, with no nets in it.
TEST_F(CommandLineOpen, LabWithoutFilesOpensItsOwnEmptyGrid) {
  OpenFromCommandLine(Parsed({QStringLiteral("--lab")}), *Form);
  auto *Lab = Form->findChild<lab::LabWindow *>();
  ASSERT_NE(Lab, nullptr);
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Lab->Document().NetCount(), 0);
}

// The grid's header stops after three of its four numbers and no cells follow, while the nets file
// is a good one. The message must therefore name board.grid. The lab window still opens, and no
// net may have been taken from the good file.
TEST_F(CommandLineOpen, LabWithAGridThatCannotBeReadSaysSoAndKeepsItsGrid) {
  Write(Path("board.grid"), "5 3 1\n");
  Write(Path("board.nets"), CourseNets);
  SeenBox Seen;
  AnswerBox(Seen);
  OpenFromCommandLine(Parsed({QStringLiteral("--lab"), Path("board.grid"), Path("board.nets")}),
                      *Form);
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Seen.Text.contains(QStringLiteral("board.grid"))) << Seen.Text.toStdString();
  auto *Lab = Form->findChild<lab::LabWindow *>();
  ASSERT_NE(Lab, nullptr);
  EXPECT_EQ(Lab->Document().NetCount(), 0);
}

} // namespace
} // namespace lee::test

// lee-wave's command line: parsing with QCommandLineParser, the help and version texts, and
// opening the board or the lab's course files it names.
#include "ui/app/CommandLine.h"

#include "ui/app/Windows.h"

#include "ui/lab/LabWindow.h"
#include "ui/mainwindow/Unit1.h"
#include "version/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <cstdio>
#include <vector>

namespace lee {

namespace {

// Turns the program's arguments into a TCommandLine and then acts on it: AnswerCommandLine prints
// its text, or OpenFromCommandLine opens the files it names. One option list feeds both the parser
// and the help text, so the two agree. ParseCommandLine itself neither prints nor exits; each
// refusal goes through Failed, which fills in the Error action, the message and the exit code.
constexpr int ExitDone = 0;
constexpr int ExitUsage = 2;

const QString ProgramName = QStringLiteral("lee-wave");
const QString DesktopId = QStringLiteral("io.github.leewave.LeeWave");

// The options, each with the line --help gives it.
struct TOptionText {
  QStringList Names;
  QString Description;
};
const std::vector<TOptionText> &Options() {
  static const std::vector<TOptionText> List = {
      {{QStringLiteral("lab")},
       QStringLiteral("open the routing lab, with GRID and NETS (and ROUTES) if given")},
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("print this help and exit")},
      {{QStringLiteral("v"), QStringLiteral("version")},
       QStringLiteral("print the version and exit")},
  };
  return List;
}

QString HelpText() {
  QString Text = QStringLiteral("Usage: lee-wave [FILE.png]\n"
                                "       lee-wave --lab [GRID NETS [ROUTES]]\n"
                                "Lee's wave routing on a printed circuit board, step by step.\n\n"
                                "  FILE.png         open this board picture\n");
  for (const TOptionText &O : Options()) {
    QStringList Names;
    // The length of a name picks its dashes: "h" becomes "-h" and "help" becomes "--help", joined
    // as "-h, --help".
    for (const QString &N : O.Names)
      Names << (N.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + N;
    // The negative width pads the names on the right to 16 columns, which lines the descriptions
    // up.
    Text +=
        QStringLiteral("  %1 %2\n").arg(Names.join(QStringLiteral(", ")), -16).arg(O.Description);
  }
  return Text;
}

TCommandLine Failed(const QString &Why) {
  TCommandLine Line;
  Line.Action = TCommandLine::TAction::Error;
  Line.Text =
      QStringLiteral("lee-wave: %1\nTry 'lee-wave --help' for more information.\n").arg(Why);
  Line.ExitCode = ExitUsage;
  return Line;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &Arguments) {
  QCommandLineParser Parser;
  for (const TOptionText &O : Options())
    Parser.addOption(QCommandLineOption(O.Names, O.Description));
  // parse() reports failure by its result, where process() would print and end the program itself.
  if (!Parser.parse(Arguments)) {
    // In English whatever translation Qt has loaded: the command line speaks English throughout.
    if (const QStringList Unknown = Parser.unknownOptionNames(); !Unknown.isEmpty())
      return Failed(QStringLiteral("Unknown option '%1'.").arg(Unknown.first()));
    return Failed(Parser.errorText());
  }
  TCommandLine Line;
  // Help, then version, is settled before the files are counted, so "--help a.png b.png" still
  // prints the help.
  if (Parser.isSet(QStringLiteral("help"))) {
    Line.Action = TCommandLine::TAction::Help;
    Line.Text = HelpText();
    return Line;
  }
  if (Parser.isSet(QStringLiteral("version"))) {
    Line.Action = TCommandLine::TAction::Version;
    Line.Text = QStringLiteral("lee-wave %1\n").arg(QString::fromLatin1(Version));
    return Line;
  }
  const QStringList Files = Parser.positionalArguments();
  Line.Lab = Parser.isSet(QStringLiteral("lab"));
  if (!Line.Lab) {
    if (Files.size() > 1)
      return Failed(QStringLiteral("one board at a time, not %1 files").arg(Files.size()));
    // value() yields an empty string past the end of the list, so no file means no board.
    Line.Board = Files.value(0);
    return Line;
  }
  // No files, two or three pass: the lab may open empty, but a grid without its nets is refused.
  if (Files.size() == 1 || Files.size() > 3)
    return Failed(QStringLiteral("--lab takes GRID and NETS, and ROUTES after them"));
  Line.Grid = Files.value(0);
  Line.Nets = Files.value(1);
  Line.Routes = Files.value(2);
  return Line;
}

int AnswerCommandLine(const TCommandLine &Line) {
  std::FILE *Out = Line.Action == TCommandLine::TAction::Error ? stderr : stdout;
  // fputs adds no line break, so Text has to end with its own.
  std::fputs(Line.Text.toLocal8Bit().constData(), Out);
  std::fflush(Out);
  return Line.Action == TCommandLine::TAction::Error ? Line.ExitCode : ExitDone;
}

void OpenFromCommandLine(const TCommandLine &Line, TMainForm &Form) {
  if (!Line.Board.isEmpty())
    Form.OpenBoard(Line.Board);
  if (!Line.Lab)
    return;
  lab::LabWindow *Lab = ShowLab(Form);
  // The chain stops at the first gap: the routes are opened only after OpenGrid has returned true
  // for the grid and nets.
  if (!Line.Grid.isEmpty() && Lab->OpenGrid(Line.Grid, Line.Nets) && !Line.Routes.isEmpty())
    Lab->OpenRoutes(Line.Routes);
}

void SetUpApplication() {
  QCoreApplication::setOrganizationName(ProgramName);
  QCoreApplication::setApplicationName(ProgramName);
  QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
  QGuiApplication::setDesktopFileName(DesktopId);
  // QSettings objects made without arguments, as in RememberGeometry, take this format and the
  // names set above, so this has to run before the first of them.
  QSettings::setDefaultFormat(QSettings::IniFormat);
}

} // namespace lee

// lee-wave's command line: what it asks for, read with QCommandLineParser, and how it is answered.
#pragma once

#include <QString>
#include <QStringList>

namespace lee {

class TMainForm;

struct TCommandLine {
  enum class TAction { Start, Help, Version, Error };
  TAction Action = TAction::Start;
  QString Board; // the board picture to open, "" for none
  bool Lab = false;
  QString Grid, Nets, Routes; // the lab's course files; Grid and Nets come together
  QString Text;               // the help or version text, or what is wrong, with its line break
  int ExitCode = 0;           // for Help, Version and Error
};

// Reads Arguments (the program's name first, as QCoreApplication::arguments() gives them). Needs
// no application object, so --help and --version can be answered before one exists.
TCommandLine ParseCommandLine(const QStringList &Arguments);
// Prints Line's text, help and version to standard output and an error to standard error, and
// returns the exit code to end with.
int AnswerCommandLine(const TCommandLine &Line);
// Opens what Line names in the shown main window Form, each file as its Open command would: a
// file that cannot be read gets its error box and is left out. With Lab, the lab window opens
// over Form.
void OpenFromCommandLine(const TCommandLine &Line, TMainForm &Form);

// The application's names, version and desktop entry, which settings and the desktop read; set
// once at start, after the application object.
void SetUpApplication();

} // namespace lee

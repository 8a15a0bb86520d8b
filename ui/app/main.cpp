// Program start: the command line, the application, its main window, the new-board dialog, the
// message loop.
#include "routing/DinamArray1.h"
#include "ui/app/CommandLine.h"
#include "ui/app/Windows.h"
#include "ui/mainwindow/Unit1.h"
#include "ui/mainwindow/Unit2.h"
#include "ui/services/Dialogs.h"
#include "ui/services/Language.h"
#include "ui/services/WindowHabits.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  // Help and version need no display: they are answered before the application starts.
  QStringList Raw;
  for (int i = 0; i < argc; ++i)
    Raw << QString::fromLocal8Bit(argv[i]);
  if (const lee::TCommandLine Early = lee::ParseCommandLine(Raw);
      Early.Action == lee::TCommandLine::TAction::Help ||
      Early.Action == lee::TCommandLine::TAction::Version)
    return lee::AnswerCommandLine(Early);

  QApplication Application(argc, argv);
  lee::SetUpApplication();
  // Parsed again without the options the application object took (-platform, -style...), and
  // before the windows' language is loaded: the command line speaks English, as its help does.
  const lee::TCommandLine Line = lee::ParseCommandLine(QApplication::arguments());
  if (Line.Action != lee::TCommandLine::TAction::Start)
    return lee::AnswerCommandLine(Line);
  lee::ApplyLanguage(lee::SettledLanguage());
  int Result = 0;
  {
    lee::TMainForm MainForm;
    lee::MainForm = &MainForm;
    lee::ConnectWindows(MainForm);
    lee::TNewForm NewForm(&MainForm);
    lee::NewForm = &NewForm;
    lee::RememberGeometry(&MainForm, lee::MainWindowGeometry);
    MainForm.show();
    lee::OpenFromCommandLine(Line, MainForm);
    Result = QApplication::exec();
    lee::NewForm = nullptr;
    lee::MainForm = nullptr;
  }
  lee::TArray().swap(lee::Cells);
  return Result;
}

// Program start: the application, its main window, the new-board dialog, the message loop.
#include "routing/DinamArray1.h"
#include "ui/Dialogs.h"
#include "ui/Language.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication Application(argc, argv);
  QApplication::setApplicationName(lee::ApplicationTitle);
  lee::ApplyLanguage(lee::SettledLanguage());
  int Result = 0;
  {
    // The inner block destroys both forms before Application goes and before Cells is emptied
    // below. NewForm, declared last, is destroyed first, ahead of the MainForm it was given.
    lee::TMainForm MainForm;
    lee::MainForm = &MainForm;
    lee::TNewForm NewForm(&MainForm);
    lee::NewForm = &NewForm;
    MainForm.show();
    Result = QApplication::exec();
    lee::NewForm = nullptr;
    lee::MainForm = nullptr;
  }
  // Swapping with an empty temporary releases the storage of Cells, which clearing alone might
  // keep.
  lee::TArray().swap(lee::Cells);
  return Result;
}

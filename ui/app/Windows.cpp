// The main window and the lab, made to know each other only through what they offer.
#include "ui/app/Windows.h"

#include "ui/lab/LabWindow.h"
#include "ui/mainwindow/Unit1.h"

namespace lee {

lab::LabWindow *ShowLab(TMainForm &Form) {
  return lab::ShowLabWindow(&Form, [&Form] { return Form.BoardCodes(); });
}

void ConnectWindows(TMainForm &Form) {
  QObject::connect(&Form, &TMainForm::LabAsked, &Form, [&Form] { ShowLab(Form); });
}

} // namespace lee

// The program's two windows connected: the main window's "Лаборатория трассировки..." opens the
// lab, whose "Взять плату из главного окна" reads the main window's board.
#pragma once

namespace lee {

class TMainForm;

namespace lab {
class LabWindow;
}

// Makes Form's lab item open the lab window over Form (one at a time), with Form's board as the
// board the lab takes. Call once, after Form is made.
void ConnectWindows(TMainForm &Form);
// Opens the lab window over Form, or brings the open one forward, as Form's lab item does.
lab::LabWindow *ShowLab(TMainForm &Form);

} // namespace lee

// Work not yet saved: the question a window asks before it closes with changes not saved, and
// the program's end ("Выход"), which asks every window in turn.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace lee {

class TTexts;

// What a window offers so that its changes are not lost, made as a child of the window: Unsaved
// says whether it holds changes not saved (finishing first whatever is under way), Save saves
// them and says whether it did, Question is the box's text in the windows' language.
class TUnsavedWork : public QObject {
  Q_OBJECT

public:
  TUnsavedWork(QWidget *Window, std::function<bool()> Unsaved, std::function<bool()> Save,
               std::function<QString()> Question);

  // Whether the window may close now: true when nothing is unsaved, or when the box that asks
  // is answered Discard, or Save and the save succeeded; false on Cancel (or a failed or
  // refused save). Always true while QuitProgram closes the windows, all of them asked before.
  bool MayClose();

private:
  QWidget *Window;
  std::function<bool()> Unsaved;
  std::function<bool()> Save;
  std::function<QString()> Question;
};

// Asks First's window (through its TUnsavedWork), then every other window shown, one after the
// other; false at the first that may not close, the rest not asked.
bool MayQuit(QWidget *First);
// Closes every window shown but Except, none of them asking again: for a window whose close
// ends the program, once MayQuit agreed.
void CloseOtherWindows(QWidget *Except);
// "Выход": when MayQuit(From), closes every window and ends the program's message loop.
void QuitProgram(QWidget *From);
// Adds "Выход" (Ctrl+Q), which quits from Window, as Menu's last item; its text follows Texts.
QAction *AddQuitItem(QMenu *Menu, QWidget *Window, TTexts *Texts);

} // namespace lee

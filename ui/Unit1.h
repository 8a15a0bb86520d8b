// The main window: the board picture, the New and Run commands, and the routing variables.
#pragma once

#include "routing/Plata.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace lee {

class TImage;

// The current board and its grid object: none until the first New.
extern std::unique_ptr<TPlata> Plata;
extern std::unique_ptr<TSetka> Setka;
// Set while a drag paints cells on the picture.
extern bool Painting;

class TMainForm : public QMainWindow {
  Q_OBJECT

public:
  explicit TMainForm(QWidget *Parent = nullptr);

  // New: asks for the board's size, then gives the picture a fresh board with its lattice.
  void NewFileClick();
  // Run: reads the picture, runs the wave, and traces the track or reports that it cannot.
  void ButtonRunClick();
  void Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void Image1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void Image1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  // Writes the current hint into the status bar.
  void DisplayHint(const QString &Hint);

  QMenu *File1;
  QAction *NewFile;
  QToolBar *ToolBar1;
  QToolButton *ButtonRun;
  QScrollArea *ScrollBox1;
  TImage *Image1;
  QStatusBar *StatusBar1;

protected:
  bool event(QEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void dragEnterEvent(QDragEnterEvent *Event) override;
  void dropEvent(QDropEvent *Event) override;

private:
  void FormCreate();
  void FormShow();
  void FormClose();
  // Lets the scroll box's contents reach to the picture's right and bottom edges.
  void FitScrollRange();

  QWidget *ScrollContents;
  bool HintHandler = false;
};

// The main window, the first form created.
extern TMainForm *MainForm;

} // namespace lee

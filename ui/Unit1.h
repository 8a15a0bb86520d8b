// The main window: the board picture, the New and Run commands, and the routing variables.
#pragma once

#include "routing/Plata.h"
#include "surface/History.h"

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

  // Undo and redo of the last step on the picture: a disc, an obstacle stroke, a Run.
  void UndoClick();
  void RedoClick();
  // Writes the board's picture to FileName as a PNG; false, after an error box, when it cannot.
  bool SaveBoard(const QString &FileName);
  // Makes the board in the PNG FileName the current board, as New would with its size. A file
  // that is not a board picture changes nothing and gets an error box; false then.
  bool OpenBoard(const QString &FileName);

  QMenu *File1;
  QAction *NewFile;
  QAction *OpenFile;
  QAction *SaveFile;
  QMenu *EditMenu1;
  QAction *UndoItem;
  QAction *RedoItem;
  QAction *ObstaclesItem;
  QToolBar *ToolBar1;
  QToolButton *ButtonRun;
  QToolButton *ButtonObstacles;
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
  // A fresh white picture of the board's size, with an empty history.
  void NewPicture(const TPlata &Board);
  void OpenFileClick();
  void SaveFileClick();
  // Fills, with the brush, every cell the pointer crossed from the last position to (X, Y).
  void PaintTo(int X, int Y);
  void EndStep();
  void UpdateEditItems();

  QWidget *ScrollContents;
  bool HintHandler = false;
  std::unique_ptr<TPictureHistory> History;
  QPoint LastPaint;
};

// The main window, the first form created.
extern TMainForm *MainForm;

} // namespace lee

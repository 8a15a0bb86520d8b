// The main window: the board picture, its commands, and the routing variables.
#pragma once

#include "routing/Plata.h"
#include "routing/RunRouting.h"
#include "routing/WaveView.h"
#include "surface/History.h"
#include "ui/mainwindow/RunReport.h"
#include "ui/services/WaveReplay.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSlider;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace lee {

class TExercisePanel;
class TImage;
class TTexts;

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

  // Undo and redo of the last step: a disc, an obstacle stroke, a Run, or a New or Open over an
  // earlier board (which comes back at its size).
  void UndoClick();
  void RedoClick();
  // Writes the board's picture to FileName as a PNG; false, after an error box, when it cannot.
  bool SaveBoard(const QString &FileName);
  // Makes the board in the PNG FileName the current board, as New would with its size. A file
  // that is not a board picture changes nothing and gets an error box; false then.
  bool OpenBoard(const QString &FileName);
  // Export... to FileName without asking: the board as Image1 shows it now, as the figure its
  // suffix names, and the status bar says where it went. Without a board, or when the file
  // cannot be written, an error box says why; false then.
  bool ExportViewTo(const QString &FileName);
  // Рабочий лист... to FileName without asking, the status bar saying where it went. Without a
  // board, without a start or an end point, or when the file cannot be written, an error box
  // says why; false then.
  bool SaveWorksheetTo(const QString &FileName);

  // The board's cells as Run reads their codes from the picture, or nothing without a board.
  std::optional<TArray> BoardCodes() const;

  // Replays the last Run's wave pass by pass, then its track, at the slider's speed.
  void ReplayClick();
  bool Replaying() const { return Replay->Active(); }
  // The last Run's wave, while it is still the board's: a click, New, Open, Undo or Redo ends it.
  const TWaveModel *LastWave() const { return Replay->Held<TWaveModel>(); }

signals:
  // "Лаборатория трассировки..." was chosen: whoever made the window opens the lab.
  void LabAsked();

protected:
  bool event(QEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void dragEnterEvent(QDragEnterEvent *Event) override;
  void dropEvent(QDropEvent *Event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateBoardView();
  // Gives each menu, action and widget below its member's name as its object name, by which
  // tests and scripts find it.
  void NameParts();
  // The zoom's and the palette's items of the "Вид" menu.
  void CreateViewActions();
  // Shows the picture at Factor (held within TBoardDisplay's range), the scroll box following.
  void ZoomTo(double Factor);
  void FormCreate();
  void FormShow();
  void FormClose();
  // Makes a board of WidthCm x LengthCm the current one: its board and grid objects and a fresh
  // white picture of its size, left for the caller to fill. Over an earlier board this opens a
  // step of the history, which the caller ends; the first board starts the history afresh.
  void StartBoard(int WidthCm, int LengthCm);
  // New board and grid objects of WidthCm x LengthCm.
  void MakeBoard(int WidthCm, int LengthCm);
  // After Undo or Redo: when the picture took another size, the board and the grid follow it.
  void FollowPictureSize();
  // Ends a stroke of obstacles that is under way, as one step of the history.
  void EndStroke();
  // Lets the scroll box's contents reach to the picture's right and bottom edges.
  void FitScrollRange();
  void OpenFileClick();
  // Save As...: asks for a name, then saves; true when the board was saved.
  bool SaveFileClick();
  void EndStep();
  // Keeps the wave of the Run just made and its figures, and shows them.
  void ShowRun(const TRunOutcome &Outcome);
  // The status bar's figures: those the history keeps with the latest Run still on the board,
  // none after New or Open.
  void ShowFigures();
  // Frames the last Run's shortest-path cells in the wave view while ShortestItem is checked.
  void ShowShortest();
  // Where a command says what it did (a figure or a worksheet saved): the status bar.
  std::function<void(const QString &)> StatusSay();

  // The window's menus, actions and widgets (NameParts names them).
  QMenu *File1;
  QAction *NewFile;
  QAction *OpenFile;
  QAction *SaveFile;
  QAction *ExportItem;
  QAction *WorksheetItem;
  QAction *LabItem;
  QAction *QuitItem;
  QMenu *EditMenu1;
  QAction *UndoItem;
  QAction *RedoItem;
  QAction *ObstaclesItem;
  QMenu *ViewMenu1;
  QAction *ShowWaveItem;
  QAction *ReplayItem;
  QAction *ExerciseItem;
  QAction *ZoomInItem;
  QAction *ZoomOutItem;
  QAction *ActualSizeItem;
  QAction *FitItem;
  QAction *PaletteItem;
  QAction *ShortestItem;
  QToolBar *ToolBar1;
  QToolButton *ButtonRun;
  QToolButton *ButtonObstacles;
  QToolButton *ButtonWave;
  QSlider *SpeedSlider;
  QLabel *StatsLabel;
  QScrollArea *ScrollBox1;
  TImage *Image1;
  QStatusBar *StatusBar1;
  TExercisePanel *Exercise;

  QWidget *ScrollContents;
  TTexts *Texts;
  bool HintHandler = false;
  std::unique_ptr<TPictureHistory> History;
  QPoint LastPaint;
  TWaveReplay *Replay;
  // The cells of every shortest path of the last Run's connection; none when it did not route.
  std::vector<TPoint> Shortest;
};

// The main window, the first form created.
extern TMainForm *MainForm;

} // namespace lee

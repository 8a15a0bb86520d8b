// The routing lab window: a two-layer grid, its nets and routes, the searches that made them,
// and the course files; opened from the main window's "Файл" menu.
#pragma once

#include "routing/DinamArray1.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabSaved.h"

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSettings>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QDockWidget;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableView;

namespace lee {
class TTexts;
class TUnsavedWork;
class TWaveReplay;
} // namespace lee

namespace lee::lab {

// The main window's board as its cells' codes, or nothing when it has no board.
using BoardSource = std::function<std::optional<TArray>()>;

class LabView;
class NetsModel;
class RoutingJob;
class SearchReplay;
class ShortestRoutes;

class LabWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit LabWindow(QWidget *Parent = nullptr);
  ~LabWindow() override;

  LabDocument &Document() { return *Doc; }

  // The files, without their dialogs. Each shows the error box and returns false when a file
  // cannot be read or written; a failed open changes nothing. OpenGrid takes NetsFile, or the
  // netlist beside GridFile, or asks for one; then the routes beside it, if there are any.
  bool OpenGrid(const QString &GridFile, QString NetsFile = {});
  bool OpenRoutes(const QString &RoutesFile);
  bool SaveRoutes(const QString &RoutesFile);
  // The grid to GridFile, its netlist beside it as GridFile's name with ".nets".
  bool SaveGrid(const QString &GridFile);
  // "Экспорт...": the board as the view draws it to File, a PNG, SVG or PDF by its suffix.
  bool ExportFigure(const QString &File);
  // "Взять плату из главного окна": the board MainBoard gives as the lab's grid and nets.
  bool TakeMainBoard();
  // Where TakeMainBoard takes its board from: set by the window that opens the lab.
  void SetMainBoard(BoardSource Board) { MainBoard = std::move(Board); }

  // A routing runs on its worker thread.
  bool Routing() const;
  // The rows selected in the nets table, in table order.
  std::vector<int> SelectedRows() const;
  // The brush cost that painting with the left button sets: 1..9, or -1 blocked.
  std::int32_t BrushCost() const;

signals:
  // A routing run ended and its result was taken in or dropped.
  void RoutingEnded();

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;

private:
  // The window's parts, each found by callers under the object name NameParts gives it.
  QMenu *FileMenu;
  QAction *NewGridItem;
  QAction *OpenItem;
  QAction *OpenRoutesItem;
  QAction *SaveRoutesItem;
  QAction *SaveGridItem;
  QAction *ExportItem;
  QAction *TakeBoardItem;
  QAction *CloseItem;
  QAction *QuitItem;
  QMenu *EditMenu;
  QAction *UndoItem;
  QAction *RedoItem;
  QAction *DeleteNetsItem;
  QAction *ShortFirstItem;
  QMenu *ViewMenu;
  QAction *LayerItem; // checked: layer 2
  QAction *ZoomInItem;
  QAction *ZoomOutItem;
  QAction *FitItem;
  QAction *ActualSizeItem;
  QAction *PaletteItem;
  QAction *ShowSearchItem;
  QAction *ReplayItem;
  QAction *ShortestItem; // "Все кратчайшие пути"
  QMenu *RouteMenu;
  QAction *RouteAllItem;
  QAction *RouteSelectedItem;
  QAction *RipUpItem;
  QAction *RerouteItem;
  QAction *CompareItem; // opens the comparison window
  QMenu *ToolsMenu;
  QAction *BrushTool;
  QAction *AddNetTool;
  QAction *InspectTool;
  QAction *FreeBrush;
  QAction *DearBrush;
  QAction *BlockedBrush;
  QSpinBox *DearCost; // 2..9, the dear brush's cost
  QSpinBox *BendBox;
  QSpinBox *ViaBox;
  QComboBox *SearchBox; // the eight searches, in maze::Algorithm's order
  QSlider *SpeedSlider;
  LabView *View;
  QDockWidget *NetsDock;
  QTableView *NetsTable;
  NetsModel *Nets;
  QLabel *Summary;
  QPushButton *RouteAllButton;
  QPushButton *RouteSelectedButton;
  QPushButton *RipUpButton;
  QPushButton *RerouteButton;
  QPushButton *ShortFirstButton;
  QPushButton *DeleteButton;
  QProgressBar *Progress;
  QPushButton *CancelButton;
  QLabel *RunLabel; // the last run's figures and notes
  TWaveReplay *Replay;
  ShortestRoutes *Shortest;

  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateNetsDock();
  void CreateStatusBar();
  // Gives the widgets and actions their object names, by which tests and scripts find them.
  void NameParts();
  void ReadSettings();
  void UpdateActions();
  // A net just added (the one row an undo step inserted) becomes the row selected, ready to
  // route or replay.
  void SelectNewNet();
  void ShowPenalties();

  void NewGridClick();
  void OpenClick();
  void OpenRoutesClick();
  // The save commands with their dialogs; true when the file was saved.
  bool SaveRoutesClick();
  bool SaveGridClick();
  // Saves what the files do not hold yet, the grid and its nets, the routes or both, each
  // through its save command; true when all of it was saved.
  bool SaveChanges();
  // Cancels a run in progress and waits for it; what it finished is taken in.
  void StopRun();
  void ExportClick();
  void ChooseBrush(std::int32_t Cost);
  // Replays the search recorded for the one net selected, wave front by wave front.
  void ReplayClick();
  // Starts a routing of the document on the worker thread.
  void StartRun(std::vector<int> Rows, bool Reroute);
  void ShowProgress(const maze::RoutingProgress &P);
  void RunFinished(RoutingRun Run, const QString &Error);
  void ShowHover(const maze::Cell &C, bool Inside);
  // The one net selected highlighted and brought into view; none highlighted otherwise.
  void ShowSelectedNet();
  // The folder the file dialogs start in, and the one to remember after a choice.
  QString Folder() const;
  void RememberFolder(const QString &File);
  // Grid, just opened or saved, is the lab's grid file: its folder and the recent grids follow.
  void TakeGridFile(const QString &Grid);
  BoardSource MainBoard;
  QString GridFile; // the grid last opened or saved, "" for none
  SavedFiles Saved;
  TUnsavedWork *Work = nullptr; // asks before the window closes with changes not saved
  bool Shown_ = false;
  TTexts *Texts = nullptr;
  QPersistentModelIndex NewRow; // the row the step going on inserted last
  int RowsInserted = 0;         // the rows it inserted

  std::unique_ptr<LabDocument> Doc;
  RoutingJob *Job;
  QSettings Settings;
  // The replay's search on the view.
  std::unique_ptr<SearchReplay> Searches;
};

// Opens the lab window over Parent, or raises the one already open; MainBoard is where it takes
// the main window's board from.
LabWindow *ShowLabWindow(QWidget *Parent, BoardSource MainBoard);

} // namespace lee::lab

// The lab's comparison window: two to four panes of the same board, each routed with its own
// search and net order, one replay driving them all in step, and the figures' table.
#pragma once

#include "ui/lab/Comparison.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;

namespace lee {
class TTexts;
class TWaveReplay;
} // namespace lee

namespace lee::lab {

class LabDocument;
class LabView;
class SearchReplay;

// One pane: its search and order above a view of the board showing the pane's routing.
struct ComparePane {
  QWidget *Box = nullptr;
  QComboBox *SearchBox = nullptr; // in maze::Algorithm's order
  QComboBox *OrderBox = nullptr;  // in PaneOrder's order
  LabView *View = nullptr;
};

// The panes are views of Model; the mouse on a pane goes to the window, which picks the net a
// click lands on (its pin or, in that pane, its route) as the one every pane replays.
class CompareWindow : public QMainWindow {
  Q_OBJECT

public:
  // Compares Document's board, as it is now and as it changes; every pane is routed at once.
  explicit CompareWindow(LabDocument &Document, QWidget *Parent = nullptr);
  ~CompareWindow() override;

  Comparison &Model() { return *Model_; }

  // Copies the table to the clipboard as tab-separated lines with the header first.
  void CopyTable();

protected:
  void closeEvent(QCloseEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // The window's parts, each found by callers under the object name NameParts gives it. The
  // names begin with "compare": a search from the lab window, which holds this one, tells them
  // from its own.
  QSpinBox *PaneCountBox;
  QAction *RouteAgainItem;
  QComboBox *NetBox; // the nets in table order: the one every pane replays
  QAction *ReplayItem;
  QAction *PauseItem;
  QAction *StepBackItem;
  QAction *StepItem;
  QAction *LayerItem;
  QAction *CopyItem;
  QAction *CloseItem; // Ctrl+W
  QSlider *SpeedSlider;
  QSlider *PositionSlider; // the replay's step, 0 .. the longest replayed search's states
  QLabel *PositionLabel;
  QTableWidget *Table;
  QPushButton *CopyButton;
  TWaveReplay *Replay;
  std::vector<ComparePane> Panes; // MaxPanes of them; the first Model().PaneCount() shown

  void CreateActions();
  void CreateToolBar();
  // Gives the widgets and actions their object names, by which tests and scripts find them.
  void NameParts();
  ComparePane MakePane(int P);
  void LayOutPanes();
  void ShowPane(int P);
  void FillNets();
  void FillTable();
  // Keeps for the replay the replayed net's search of every pane shown.
  void HoldSearches();
  // Frame Frame, just shown on the panes (-1: none), on the position slider and its label.
  void ShowFrame(int Frame);
  // "5 из 120": the step shown, of the last one held.
  void ShowPosition();
  void ShowHover(int P, const maze::Cell &C, bool Inside);
  // View's zoom and scroll, as it moves, given to every other pane.
  void FollowPane(LabView *View);
  // The net replayed highlighted in every pane and brought into view.
  void ShowNet();
  void Press(int P, const QPointF &At);

  LabDocument &Doc;
  TTexts *Texts;
  std::unique_ptr<Comparison> Model_;
  QWidget *PaneArea;
  // The replay's searches on the panes, a state a frame.
  std::unique_ptr<SearchReplay> Searches;
  int ShownStep = 0;    // the replay's step shown
  bool Syncing = false; // a pane's zoom or scroll is being given to the others
};

// What a comparison is opened from: the window it belongs to and closes with, the document whose
// board it compares, and the table row of the one net chosen there (-1 for none).
struct CompareSource {
  QWidget &Owner;
  LabDocument &Document;
  int ChosenRow = -1;
};

// Opens the comparison of Source's document, or raises the one its owner has open; the net
// chosen, if one is, is the one replayed.
CompareWindow *ShowCompareWindow(const CompareSource &Source);

} // namespace lee::lab

// The routing lab's document: a two-layer grid, its nets in table order and their routes, each
// edit one step of its undo stack (the steps are in LabCommands).
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"
#include "maze/RecordBudget.h"
#include "maze/Reroute.h"
#include "maze/Search.h"
#include "maze/SearchRecord.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lee::lab {

// One net of the lab: the course's net, and what routing it gave. Outcome.Status is NotTried
// until the net is routed (or after a rip-up); Record is the last search made for it, kept for
// a replay under the document's record budget (searched again when the budget dropped it), or
// null.
struct LabNet {
  maze::Net Net;
  maze::NetOutcome Outcome;
  std::shared_ptr<const maze::KeptRecord> Record;
};

// What a run said of the routing it laid, beside its figures: kept with that routing, so that
// undo and redo bring it back with the routes, and worded when shown (LabTexts' RunNoteOf).
struct RunSaid {
  enum Kind {
    Routing,        // net by net: all nets or the rows chosen
    Reroute,        // rip-up and reroute, kept
    RerouteStopped, // rip-up and reroute cancelled, the best routing it had found kept
  };
  Kind What = Routing;
  bool Stopped = false;   // Routing: cancelled, with the routes it had finished
  QStringList Cut;        // NetIDs of the nets whose replays were cut
  std::size_t States = 0; // where they were cut
};

// A routing that ran off the document (on a worker thread, say), ready to be taken back in as
// one undo step: the grid and nets it started from must still be the document's.
struct RoutingRun {
  std::uint64_t Generation = 0; // the document's Generation() when the run was made
  std::vector<LabNet> Nets;     // in table order
  std::vector<int> RoutedOrder; // rows in the order their routes were laid
  bool Cancelled = false;
  bool Reroute = false; // rip-up and reroute, whose note says itself that it was cancelled
  QString Note;         // a line for the status bar: figures, "replay cut at N states", ...
  QString What;         // the name of its undo step
  std::shared_ptr<const RunSaid> Said; // kept with the routing it lays
};

// What one change did to the table of nets, so that a table view follows it row by row (and
// keeps its selection) rather than starting again.
struct NetsChange {
  enum Kind {
    Rows,      // rows First..Last show another routing; none when First > Last
    Inserted,  // rows First..Last are new
    Removed,   // rows First..Last are gone
    Moved,     // the net at row First now stands at row Last, the rows between shifted by one
    Reordered, // the nets in a new order: Order[k] is the row that row k stood at
    Reset      // another grid and table altogether
  };
  Kind What = Reset;
  int First = 0;
  int Last = -1;
  std::vector<int> Order;
};

struct NetsPart;

// The grid, the nets and their routes. Every change goes through the methods below, each pushed
// on History() as one undo step; the signals say what changed so that the views repaint only
// that.
class LabDocument : public QObject {
  Q_OBJECT

public:
  explicit LabDocument(QObject *Parent = nullptr);
  ~LabDocument() override;

  const maze::Grid &Grid() const;
  // The grid as it is now, one object shared until the grid changes: what the runs made on it,
  // their records and a comparison hold, so that they keep the board once.
  std::shared_ptr<const maze::Grid> SharedGrid() const;
  int NetCount() const;
  const LabNet &Net(int Row) const;
  // Rows in the order their routes were laid: the order a routes file records.
  const std::vector<int> &RoutedOrder() const;
  // Nets routed and their total cost.
  maze::Ranking Rank() const;
  // What the run that laid the routing shown said of it, or null when no run laid it (an edit
  // or a routes file opened changed it since).
  const RunSaid *LastRun() const;
  // The row whose route holds C, or -1; the row whose pin C is, -1, or maze::Board::SharedPin.
  int RouteOwner(const maze::Cell &C) const;
  int PinOwner(const maze::Cell &C) const;
  // Bumped by every change of the grid or the nets, so that a run made on an older state is
  // refused.
  std::uint64_t Generation() const;
  QUndoStack &History();

  maze::Algorithm Search() const;
  void SetSearch(maze::Algorithm A); // a setting, not an undo step
  // The most states a search record keeps (maze::SearchRecord's cap); a setting.
  std::size_t RecordCap() const;
  void SetRecordCap(std::size_t States);
  // The one budget of bytes that the search records of the document, its undo steps and its
  // comparison are kept under (maze::RecordBudget::DefaultBytes at first); a setting.
  const std::shared_ptr<maze::RecordBudget> &Budget() const;
  void SetRecordBudget(std::size_t Bytes);

  // An all-free grid X x Y (1..maze::MaxEditedSide each), penalties 0..maze::MaxPenalty; no nets.
  void NewGrid(int X, int Y, std::int32_t Bend, std::int32_t Via);
  void SetPenalties(std::int32_t Bend, std::int32_t Via);
  // Sets the cells of one layer to Cost (1..9, or -1 for blocked). Calls with the same Stroke
  // id in a row are one undo step (one drag), a negative Stroke a step of its own; a route
  // through a painted cell is ripped up in the same step.
  void Paint(int Layer, const std::vector<QPoint> &Cells, std::int32_t Cost, int Stroke);
  // Adds a net between two cells with the next free NetID; false (nothing changes) when a pin
  // is already a pin of another net.
  bool AddNet(const maze::Cell &Pin1, const maze::Cell &Pin2);
  // Adds Pin to the net at Row, whose route is ripped up with any route over Pin; false (nothing
  // changes) when Pin is a pin already or the net has MaxNetPins.
  bool AddPin(int Row, const maze::Cell &Pin);
  void DeleteNets(std::vector<int> Rows);
  // Moves the net at row From to row To (the others shift).
  void MoveNet(int From, int To);
  // "Короткие сначала": the nets by pin distance, ties in their current order.
  void SortShortFirst();

  // Routing in place, each one undo step; the window runs big ones through MakeRun / TakeRun.
  void RouteAll();
  void RouteRows(std::vector<int> Rows); // the rows not routed yet, in table order
  void RipUp(std::vector<int> Rows);
  void RipUpAndReroute();
  // A routing of the current document, made without touching it (safe to run on another thread
  // on a copy of the document's state taken by the call): Rows empty for all nets; Reroute for
  // rip-up and reroute. Cancel and Progress are passed to the engine.
  struct RunRequest {
    std::vector<int> Rows;
    bool Reroute = false;
    const std::atomic<bool> *Cancel = nullptr;
    maze::ProgressReport Progress;
  };
  std::function<RoutingRun()> MakeRun(RunRequest Request) const;
  // Takes a finished run in as one undo step; false when the document changed since.
  bool TakeRun(RoutingRun Run);

  // Course files. Each reads everything first; an error changes nothing and returns the
  // engine's "FILE:LINE: message". A routes file must match the current grid and nets; its
  // routes are checked with maze::Check and only valid ones are laid: then the routes not laid
  // are returned, one "FILE:LINE: трасса цепи N не проложена: why" a line, and the rest is
  // still one undo step.
  // An empty NetsFile opens or saves the grid alone.
  QString Open(const QString &GridFile, const QString &NetsFile);
  QString OpenRoutes(const QString &RoutesFile);
  // Atomic saves; an error returns the message and leaves the file as it was.
  QString SaveGrid(const QString &GridFile, const QString &NetsFile) const;
  QString SaveRoutes(const QString &RoutesFile) const;
  // Replaces the document with this grid and nets (the main window's board, say) as one step.
  void Replace(maze::Grid G, std::vector<maze::Net> Nets, const QString &What);

signals:
  // Cells of Layer within Rect (cell coordinates) changed look: cost, pin or route.
  void CellsChanged(const QRect &Rect, int Layer);
  // The grid was replaced or took another size: everything changed.
  void GridReset();
  // The nets are about to change as Change says, and have changed so: rows were added,
  // removed, moved, or their status or figures changed. A change of several blocks of rows comes
  // as one pair of signals a block.
  void NetsAboutToChange(const NetsChange &Change);
  void NetsChanged(const NetsChange &Change);
  // The bend or via penalty changed.
  void PenaltiesChanged();

private:
  // The undo steps change the state through the calls below, and nothing else does.
  friend class LabTask;
  const std::shared_ptr<const NetsPart> &Nets() const;
  // Makes To the nets; Change says how the table goes from the nets before to To.
  void ApplyNets(std::shared_ptr<const NetsPart> To, const NetsChange &Change);
  // Sets cell Index (a grid cell number) to Cost, for each pair.
  void ApplyCells(const std::vector<std::pair<int, std::int32_t>> &Cells);
  void ApplyPenalties(std::int32_t Bend, std::int32_t Via);
  // Another grid and nets altogether.
  void ApplyBoard(std::shared_ptr<const maze::Grid> G, std::shared_ptr<const NetsPart> Nets);
  // Pushes Step on History(); false, and nothing changes, when it is null.
  bool Push(std::unique_ptr<QUndoCommand> Step);

  struct State;
  std::unique_ptr<State> S;
  QUndoStack Undo;
};

} // namespace lee::lab

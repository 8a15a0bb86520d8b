// One lab board routed several ways side by side: per pane a search and a net order, the
// routing each gives with every net's search record, the figures of each, and their table.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"
#include "maze/SearchRecord.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lee::lab {

class RoutingJob;

constexpr int MinPanes = 2;
constexpr int MaxPanes = 4;

// How a pane orders the nets: by NetID (the order a netlist numbers them), shortest pin
// distance first (ties in table order, as "Короткие сначала" sorts), or the lab's table order
// as the user left it.
enum class PaneOrder { Ids, ShortFirst, Table };
constexpr int PaneOrderCount = 3;
// "По номерам цепей", "Короткие сначала", "Как в таблице", in the windows' language.
QString OrderTitle(PaneOrder Order);

struct PaneSettings {
  maze::Algorithm Search = maze::Algorithm::AStar;
  PaneOrder Order = PaneOrder::Table;
  friend bool operator==(const PaneSettings &, const PaneSettings &) = default;
};

// A routing's figures as the comparison table gives them: nets routed of all, and over the
// routed nets their total cost, length, bends and vias; states expanded by every search made,
// routed or not (a line probe's cells on its lines, and the lines); the wall-clock time of the
// whole run.
struct PaneFigures {
  int Routed = 0;
  int Nets = 0;
  std::int64_t TotalCost = 0;
  std::int64_t Length = 0;
  std::int64_t Bends = 0;
  std::int64_t Vias = 0;
  std::int64_t Expanded = 0;
  std::int64_t Lines = 0;
  double Milliseconds = 0;
};

// Sums Outcomes into the table's figures (Milliseconds left 0); Nets is the netlist's size.
PaneFigures FiguresOf(const std::vector<maze::NetOutcome> &Outcomes, int Nets);

// Routes Nets (table order) on G with Options, each net's search recorded up to Cap states and
// kept under Budget with G itself: the nets in table order with their outcomes and records, as a
// lab run gives them. Touches only what it is given, so it runs on any thread.
RoutingRun RoutePane(const std::shared_ptr<const maze::Grid> &G, const std::vector<maze::Net> &Nets,
                     const maze::RoutingOptions &Options, std::size_t Cap,
                     const std::shared_ptr<maze::RecordBudget> &Budget);

// One pane's routing of the board.
struct PaneResult {
  RoutingRun Run;
  PaneFigures Figures;
  // Per grid cell of a route, the row whose route holds it: only the routes' cells, so that four
  // panes of a big board do not hold four maps of all its cells.
  std::unordered_map<int, int> Owner;
  QString Error; // the run failed (out of memory, say): nothing routed
};

// The comparison's one document: the lab board (its grid and nets in table order, followed as
// the lab edits them), and per pane its settings and its routing, made on a worker thread per
// pane. The panes' views only show what it holds. Its search records are kept under the
// document's record budget, and go with it.
class Comparison : public QObject {
  Q_OBJECT

public:
  // After the board changes, the panes are routed again once it has been still this long, so
  // that a brush drag in the lab does not start a run per cell.
  static constexpr int SettleMs = 250;

  // Takes Document's board now, and again whenever its grid, penalties or nets change.
  explicit Comparison(const LabDocument &Document, QObject *Parent = nullptr);
  // Runs still going are cancelled and waited for.
  ~Comparison() override;

  const maze::Grid &Grid() const { return *G; }
  const std::vector<maze::Net> &Nets() const { return NetList; }

  int PaneCount() const { return Count; }
  // Shows N panes, within MinPanes..MaxPanes; a pane shown anew is routed if it has no result.
  void SetPaneCount(int N);
  const PaneSettings &Settings(int Pane) const;
  // A pane given other settings drops its routing and is routed again.
  void SetSettings(int Pane, const PaneSettings &S);
  // What the engine is told for Pane's settings on this board (no progress, cancel or observer).
  maze::RoutingOptions OptionsOf(int Pane) const;
  // The most states a net's search record keeps; a setting for the next runs.
  void SetRecordCap(std::size_t States);

  // Pane's routing, or null while it has none (being routed, say).
  const PaneResult *Result(int Pane) const;
  // Whether a pane shown is being routed.
  bool Routing() const;
  // Routes again every pane shown that has no routing, each on its own worker thread.
  void RouteMissing();
  // Drops every pane's routing and routes the panes shown again.
  void RouteAgain();

  // The table: its header, then a row per pane shown, the board's figures and then those of the
  // net replayed (its NetID, cost and states expanded); a pane without a routing has its
  // settings and empty figures. TableText is the same as tab-separated lines. In the windows'
  // language.
  QStringList Header() const;
  std::vector<QStringList> Rows() const;
  QString TableText() const;

  // The net (a table row) whose search every pane replays, or -1 when the board has no nets.
  int ReplayRow() const { return Row; }
  void SetReplayRow(int TableRow);
  // Pane's search record of the replayed net, or null; kept under the document's record budget.
  std::shared_ptr<const maze::KeptRecord> ReplayRecord(int Pane) const;

  // Pane's routing as a board view shows it in place of the document's.
  const LabRoutes &Routes(int Pane) const;

signals:
  // The board changed: every routing was dropped.
  void BoardTaken();
  // Pane's settings or routing changed.
  void PaneChanged(int Pane);
  void PaneCountChanged(int N);
  void ReplayRowChanged(int TableRow);

private:
  struct PaneState;
  // Takes the document's board if it differs from the one held.
  void Follow();
  void Start(int P);
  void Finished(int P, RoutingRun Run, const QString &Error);
  // Drops Pane's routing; a run still going for it is cancelled and its result will be dropped.
  void Drop(int P);

  const LabDocument &Doc;
  std::uint64_t SeenGeneration = 0;
  std::shared_ptr<const maze::Grid> G; // the document's, shared with it and the panes' runs
  std::vector<maze::Net> NetList;
  std::size_t Cap = maze::SearchRecord::DefaultCap;
  int Count = MinPanes;
  int Row = -1;
  std::vector<PaneState> Panes;
  QTimer Settle;
};

} // namespace lee::lab

// The routing lab's document: its state, the changes its undo steps make to it and the signals
// that tell the views.
#include "ui/lab/LabDocument.h"

#include "render/CourseDrawing.h"
#include "ui/lab/LabCommands.h"
#include "ui/lab/LabCourseFiles.h"
#include "ui/lab/LabMemory.h"
#include "ui/lab/LabNets.h"
#include "ui/lab/LabRuns.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace lee::lab {

namespace {

// The grid a new document starts with.
constexpr int StartX = 24;
constexpr int StartY = 16;
constexpr std::int32_t StartBend = 1;
constexpr std::int32_t StartVia = 5;

// What a cell of the grid holds besides its cost, whose route and whose pin it is, and the look
// the views draw it in (render::look::CellLook). Either changing is a change of the cell, even
// where the picture stays the same (a pin whose own route came or went). Cells that are neither
// a pin nor on a route are left out.
struct Look {
  // -1 stands for no route or no pin.
  int Route = -1;
  // The id is compared along with the row, because after a deletion or a move another net may
  // stand in the same row and cover the same cell.
  int RouteId = 0;
  int Pin = -1;
  int PinId = 0;
  std::uint16_t Drawn = 0;
  friend bool operator==(const Look &, const Look &) = default;
};

// Routes are entered first, then pins, and the drawn look last, since it depends on both and on
// the complete set of vias.
std::unordered_map<int, Look> LooksOf(const NetsPart &P, const maze::Grid &G) {
  std::unordered_map<int, Look> Looks;
  // The key has no layer, so a via marks its cell on both layers: on a grid 24 wide, x 3 and y 2
  // give 51.
  std::unordered_set<int> Vias; // y * X + x where a route changes layer
  for (int Row = 0; Row < static_cast<int>(P.Nets.size()); ++Row) {
    const LabNet &N = P.Nets[Row];
    const std::vector<maze::Cell> &Path = N.Outcome.Path.Cells;
    for (std::size_t i = 0; i < Path.size(); ++i) {
      Look &L = Looks[G.Index(Path[i])];
      L.Route = Row;
      L.RouteId = N.Net.Id;
      if (i > 0 && maze::IsVia(Path[i - 1], Path[i]))
        Vias.insert(Path[i].Y * G.X + Path[i].X);
    }
    for (const maze::Cell &C : N.Net.Pins()) {
      Look &L = Looks[G.Index(C)];
      // A cell that one net lists twice stays that net's pin; a second net's claim makes it shared
      // and clears the id.
      if (L.Pin != -1 && L.Pin != Row) {
        L.Pin = maze::Board::SharedPin;
        L.PinId = 0;
      } else {
        L.Pin = Row;
        L.PinId = N.Net.Id;
      }
    }
  }
  for (auto &[Index, L] : Looks) {
    const maze::Cell C = G.CellOf(Index);
    L.Drawn =
        render::look::CellLook(G.Costs[Index], L.Pin, L.Route, Vias.count(C.Y * G.X + C.X) > 0);
  }
  return Looks;
}

// The smallest rectangle of each layer that holds every cell added.
struct Dirty {
  QRect Rect[2];
  // A default QRect is null, and uniting it with another gives that other, so the first cell needs
  // no special case.
  void Add(const maze::Cell &C) { Rect[C.Layer] = Rect[C.Layer].united(QRect(C.X, C.Y, 1, 1)); }
};

// The cells whose look differs between two routings.
void AddChangedLooks(Dirty &D, const NetsPart &From, const NetsPart &To, const maze::Grid &G) {
  // Both sides are looked up with the same costs, so only routes and pins can differ. The first
  // loop finds cells that changed or lost their entry, the second those that gained one.
  const auto A = LooksOf(From, G), B = LooksOf(To, G);
  for (const auto &[Index, L] : A)
    if (const auto It = B.find(Index); It == B.end() || !(It->second == L))
      D.Add(G.CellOf(Index));
  for (const auto &[Index, L] : B)
    if (!A.count(Index))
      D.Add(G.CellOf(Index));
}

} // namespace

struct LabDocument::State {
  maze::Grid G;
  // G shared as SharedGrid gives it, or null until it is asked for after a change.
  std::shared_ptr<const maze::Grid> Shared;
  // Starts as an empty set of nets, so N can be read without a null check from the outset.
  NetsPtr N = std::make_shared<NetsPart>();
  // Who owns each cell, laid as the nets' routes are; rebuilt when the netlist changes.
  std::optional<maze::Board> Owners;
  // Goes up with each change applied, undo and redo included; a run remembers it, so that TakeRun
  // can tell whether the document has moved on.
  std::uint64_t Generation = 0;
  maze::Algorithm Search = maze::Algorithm::AStar;
  std::size_t RecordCap = maze::SearchRecord::DefaultCap;
  std::shared_ptr<maze::RecordBudget> Budget = std::make_shared<maze::RecordBudget>();

  // Built on first use and kept until something resets Owners, which also ends the life of the
  // reference returned. The routes are laid in the order they were routed.
  const maze::Board &Board() {
    if (!Owners) {
      Owners.emplace(G, NetsOf(*N));
      for (const int Row : N->Routed)
        Owners->Lay(Row, N->Nets[Row].Outcome.Path);
    }
    return *Owners;
  }
  void Tell(LabDocument &Doc, const Dirty &D) {
    for (int Layer = 0; Layer < 2; ++Layer)
      if (!D.Rect[Layer].isEmpty())
        emit Doc.CellsChanged(D.Rect[Layer], Layer);
  }
};

LabDocument::LabDocument(QObject *Parent) : QObject(Parent), S(std::make_unique<State>()) {
  S->G = maze::Grid(StartX, StartY, StartBend, StartVia);
  GiveBackAsFreed(*S->Budget);
}

LabDocument::~LabDocument() = default;

const maze::Grid &LabDocument::Grid() const { return S->G; }

std::shared_ptr<const maze::Grid> LabDocument::SharedGrid() const {
  // One copy serves all callers until the grid changes. A change drops the pointer and leaves the
  // copy alone, so a run still holding it keeps the grid it began with.
  if (!S->Shared)
    S->Shared = std::make_shared<const maze::Grid>(S->G);
  return S->Shared;
}
int LabDocument::NetCount() const { return static_cast<int>(S->N->Nets.size()); }
// Row is not checked and must lie in 0..NetCount() - 1.
const LabNet &LabDocument::Net(int Row) const { return S->N->Nets[Row]; }
const std::vector<int> &LabDocument::RoutedOrder() const { return S->N->Routed; }

maze::Ranking LabDocument::Rank() const {
  maze::Ranking R;
  for (const int Row : S->N->Routed)
    R.Add(S->N->Nets[Row].Outcome.Figures);
  return R;
}

const RunSaid *LabDocument::LastRun() const { return S->N->Said.get(); }

int LabDocument::RouteOwner(const maze::Cell &C) const {
  // A cell off the grid answers -1, and the bounds check comes before the board is asked or built.
  return S->G.Contains(C) ? S->Board().RouteOwner(C) : -1;
}

int LabDocument::PinOwner(const maze::Cell &C) const {
  return S->G.Contains(C) ? S->Board().PinOwner(C) : -1;
}

std::uint64_t LabDocument::Generation() const { return S->Generation; }
QUndoStack &LabDocument::History() { return Undo; }
maze::Algorithm LabDocument::Search() const { return S->Search; }
void LabDocument::SetSearch(maze::Algorithm A) { S->Search = A; }
std::size_t LabDocument::RecordCap() const { return S->RecordCap; }
void LabDocument::SetRecordCap(std::size_t States) {
  // A cap of 0 becomes 1.
  S->RecordCap = std::max<std::size_t>(States, 1);
}

const std::shared_ptr<maze::RecordBudget> &LabDocument::Budget() const { return S->Budget; }
void LabDocument::SetRecordBudget(std::size_t Bytes) { S->Budget->SetLimit(Bytes); }

const NetsPtr &LabDocument::Nets() const { return S->N; }

void LabDocument::ApplyNets(NetsPtr To, const NetsChange &Change) {
  // Sent while the old nets are still in place; NetsChanged follows once the new ones are. From
  // keeps the old nets alive for the comparisons in between.
  emit NetsAboutToChange(Change);
  const NetsPtr From = std::exchange(S->N, std::move(To));
  const NetsPart &Now = *S->N;
  // The owners follow a new routing of the same nets route by route; rows moved or nets come
  // and gone, they are built again when asked.
  if (S->Owners && SameNetlist(*From, Now)) {
    // All the old paths are lifted before any new one is laid. If row 0 now runs through cells
    // that row 1 gives up, a single pass would lay row 0 and then clear those cells while lifting
    // row 1.
    for (std::size_t Row = 0; Row < Now.Nets.size(); ++Row)
      if (From->Nets[Row].Outcome.Path.Cells != Now.Nets[Row].Outcome.Path.Cells)
        S->Owners->Lift(From->Nets[Row].Outcome.Path);
    for (std::size_t Row = 0; Row < Now.Nets.size(); ++Row)
      if (From->Nets[Row].Outcome.Path.Cells != Now.Nets[Row].Outcome.Path.Cells)
        S->Owners->Lay(static_cast<int>(Row), Now.Nets[Row].Outcome.Path);
  } else {
    S->Owners.reset();
  }
  // Raised before the signals below, so a view that reacts by asking for a run gets the new
  // number.
  ++S->Generation;
  Dirty D;
  AddChangedLooks(D, *From, Now, S->G);
  S->Tell(*this, D);
  emit NetsChanged(Change);
}

void LabDocument::ApplyCells(const std::vector<std::pair<int, std::int32_t>> &Cells) {
  Dirty D;
  for (const auto &[Index, Cost] : Cells) {
    const maze::Cell C = S->G.CellOf(Index);
    S->G.Costs[Index] = Cost;
    // The grid is changed in place, so the shared copy is out of date. The owners, if built, take
    // the new cost directly and need no rebuilding.
    S->Shared.reset();
    if (S->Owners)
      S->Owners->SetCost(C, Cost);
    D.Add(C);
  }
  ++S->Generation;
  S->Tell(*this, D);
}

void LabDocument::ApplyPenalties(std::int32_t Bend, std::int32_t Via) {
  S->G.BendPenalty = Bend;
  S->G.ViaPenalty = Via;
  S->Shared.reset();
  // The board's searches would price bends and vias as it was made.
  S->Owners.reset();
  ++S->Generation;
  emit PenaltiesChanged();
}

void LabDocument::ApplyBoard(std::shared_ptr<const maze::Grid> G, NetsPtr Nets) {
  emit NetsAboutToChange({});
  S->G = *G;
  // The pointer is kept as the shared copy, since it equals G now; it can be moved from only after
  // *G has been read above.
  S->Shared = std::move(G);
  S->N = std::move(Nets);
  S->Owners.reset();
  ++S->Generation;
  // The signals wait until grid, nets and owners all belong to the new board, so a slot does not
  // meet nets of one board on the grid of another.
  emit GridReset();
  emit PenaltiesChanged();
  emit NetsChanged({});
}

bool LabDocument::Push(std::unique_ptr<QUndoCommand> Step) {
  if (!Step)
    return false;
  // The stack takes ownership and calls redo at once, which is when the document really changes.
  // It may also delete the command after merging it, so the step must not be used after this.
  Undo.push(Step.release());
  return true;
}

void LabDocument::NewGrid(int X, int Y, std::int32_t Bend, std::int32_t Via) {
  // The penalties are checked here because steps::Replace looks only at the size, the costs and
  // the pins.
  if (!maze::Editable(X, Y) || Bend < 0 || Bend > maze::MaxPenalty || Via < 0 ||
      Via > maze::MaxPenalty)
    return;
  Replace(maze::Grid(X, Y, Bend, Via), {},
          QCoreApplication::translate("lee::lab::LabDocument", "Новая сетка"));
}

void LabDocument::Replace(maze::Grid G, std::vector<maze::Net> Nets, const QString &What) {
  Push(steps::Replace(*this, std::move(G), std::move(Nets), What));
}

void LabDocument::SetPenalties(std::int32_t Bend, std::int32_t Via) {
  Push(steps::SetPenalties(*this, Bend, Via));
}

void LabDocument::Paint(int Layer, const std::vector<QPoint> &Cells, std::int32_t Cost,
                        int Stroke) {
  Push(steps::Paint(*this, Layer, Cells, Cost, Stroke));
}

bool LabDocument::AddNet(const maze::Cell &Pin1, const maze::Cell &Pin2) {
  return Push(steps::AddNet(*this, Pin1, Pin2));
}

bool LabDocument::AddPin(int Row, const maze::Cell &Pin) {
  return Push(steps::AddPin(*this, Row, Pin));
}

void LabDocument::DeleteNets(std::vector<int> Rows) {
  Push(steps::DeleteNets(*this, std::move(Rows)));
}

void LabDocument::MoveNet(int From, int To) { Push(steps::MoveNet(*this, From, To)); }

void LabDocument::SortShortFirst() { Push(steps::SortShortFirst(*this)); }

void LabDocument::RouteAll() { TakeRun(MakeRun({})()); }

void LabDocument::RouteRows(std::vector<int> Rows) {
  // A request with no rows is what RouteAll sends, so an empty selection has to stop here.
  if (Rows.empty())
    return;
  RunRequest Q;
  Q.Rows = std::move(Rows);
  TakeRun(MakeRun(std::move(Q))());
}

void LabDocument::RipUp(std::vector<int> Rows) { Push(steps::RipUp(*this, Rows)); }

void LabDocument::RipUpAndReroute() {
  RunRequest Q;
  Q.Reroute = true;
  TakeRun(MakeRun(std::move(Q))());
}

std::function<RoutingRun()> LabDocument::MakeRun(RunRequest Request) const {
  // The grid and the routing shared: neither changes once made.
  return [G = SharedGrid(), N = S->N, Generation = S->Generation, Search = S->Search,
          Cap = S->RecordCap, Budget = S->Budget, Request = std::move(Request)] {
    return ComputeRun(G, *N, Generation, Search, Cap, Budget, Request);
  };
}

bool LabDocument::TakeRun(RoutingRun Run) {
  // A run made at generation 7 is refused once a paint step has raised the document to 8, even if
  // that step touched no net.
  if (Run.Generation != S->Generation || Run.Nets.size() != S->N->Nets.size())
    return false;
  auto New = std::make_shared<NetsPart>();
  New->Nets = std::move(Run.Nets);
  New->Routed = std::move(Run.RoutedOrder);
  New->Said = std::move(Run.Said);
  if (!SameNetlist(*New, *S->N))
    return false;
  // A run that changes nothing counts as taken but leaves no undo step.
  if (SameRouting(*New, *S->N))
    return true;
  Push(steps::Route(*this, std::move(New),
                    Run.What.isEmpty()
                        ? QCoreApplication::translate("lee::lab::LabDocument", "Трассировка")
                        : Run.What));
  return true;
}

QString LabDocument::Open(const QString &GridFile, const QString &NetsFile) {
  CourseBoard Board;
  if (QString Error = ReadBoard(GridFile, NetsFile, Board); !Error.isEmpty())
    return Error;
  // Reached only when both files were read, so a failed open leaves the document and its history
  // alone. Opening is itself a step that can be undone.
  Replace(std::move(Board.G), std::move(Board.Nets),
          QCoreApplication::translate("lee::lab::LabDocument", "Открыть"));
  return {};
}

QString LabDocument::OpenRoutes(const QString &RoutesFile) {
  std::shared_ptr<NetsPart> Laid;
  QString NotLaid;
  if (QString Error = ReadRoutes(RoutesFile, S->G, *S->N, Laid, NotLaid); !Error.isEmpty())
    return Error;
  Push(steps::Route(*this, std::move(Laid),
                    QCoreApplication::translate("lee::lab::LabDocument", "Открыть трассы")));
  // Text returned here does not mean that the opening failed: the valid routes are in place, and
  // the lines name those left out.
  return NotLaid;
}

QString LabDocument::SaveGrid(const QString &GridFile, const QString &NetsFile) const {
  return WriteBoard(GridFile, NetsFile, S->G, *S->N);
}

QString LabDocument::SaveRoutes(const QString &RoutesFile) const {
  return WriteRoutes(RoutesFile, *S->N);
}

} // namespace lee::lab

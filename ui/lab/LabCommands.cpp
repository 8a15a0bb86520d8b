// The lab document's undo steps: its tasks, and each edit's step made of them.
#include "ui/lab/LabCommands.h"

#include "maze/CourseFiles.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <unordered_set>

namespace lee::lab {

namespace {

// The undo id of a paint step; steps of one stroke merge.
constexpr int PaintId = 1;

// Rows First..Last inserted, removed or moved (from First to Last).
NetsChange Span(NetsChange::Kind What, int First, int Last) {
  NetsChange C;
  C.What = What;
  C.First = First;
  C.Last = Last;
  return C;
}

// The change that undoes C.
NetsChange Reverse(const NetsChange &C) {
  // Back starts as a copy, so Rows and Reset, which read the same both ways, need no work, and
  // Back.Order already has the right size for the Reordered case to fill.
  NetsChange Back = C;
  switch (C.What) {
  case NetsChange::Inserted:
    Back.What = NetsChange::Removed;
    break;
  case NetsChange::Removed:
    Back.What = NetsChange::Inserted;
    break;
  case NetsChange::Moved:
    // A row moved from 1 to 4 goes back by a move from 4 to 1.
    std::swap(Back.First, Back.Last);
    break;
  case NetsChange::Reordered:
    // Order[new row] is the old row, so the way back is the inverse permutation: {2, 0, 1} gives
    // {1, 2, 0}, since old row 2 now stands at 0, old row 0 at 1 and old row 1 at 2.
    for (int Row = 0; Row < static_cast<int>(C.Order.size()); ++Row)
      Back.Order[C.Order[Row]] = Row;
    break;
  case NetsChange::Rows:
  case NetsChange::Reset:
    break;
  }
  return Back;
}

// The rows that show another routing in To than in From, two pieces of the same nets.
NetsChange ChangedRows(const NetsPart &From, const NetsPart &To) {
  NetsChange C;
  C.What = NetsChange::Rows;
  // The range starts empty, First past Last, and stays so when no row differs. Otherwise it spans
  // the outermost differences: of 5 nets with rows 1 and 3 changed it is 1..3, the unchanged row 2
  // included. To must have a row for each row of From.
  C.First = static_cast<int>(From.Nets.size());
  C.Last = -1;
  for (int Row = 0; Row < static_cast<int>(From.Nets.size()); ++Row)
    if (!SameRow(From.Nets[Row], To.Nets[Row])) {
      C.First = std::min(C.First, Row);
      C.Last = Row;
    }
  return C;
}

} // namespace

LabTask::LabTask(LabDocument &Doc, const QString &Text, QUndoCommand *Parent)
    : QUndoCommand(Text, Parent), Doc(Doc) {}

// Back is made from the member Forward, after Change has been moved into it; this relies on
// Forward being declared before Back in the class.
NetsTask::NetsTask(LabDocument &Doc, NetsPtr From, NetsPtr To, NetsChange Change,
                   const QString &Text, QUndoCommand *Parent)
    : LabTask(Doc, Text, Parent), From(std::move(From)), To(std::move(To)),
      Forward(std::move(Change)), Back(Reverse(Forward)) {}

void NetsTask::redo() { ApplyNets(To, Forward); }
void NetsTask::undo() { ApplyNets(From, Back); }

DeleteRowsTask::DeleteRowsTask(LabDocument &Doc, NetsPtr Nets, const std::vector<int> &Rows,
                               QUndoCommand *Parent)
    : LabTask(Doc, QString(), Parent), From(std::move(Nets)) {
  // Neighbouring rows join into one block: {1, 2, 5} becomes (1, 2) and (5, 5). A row given twice
  // would open a second block on the same row, so Rows must be free of duplicates as well as
  // sorted; DeleteNets sees to both.
  for (const int Row : Rows)
    if (!Blocks.empty() && Blocks.back().second == Row - 1)
      Blocks.back().second = Row;
    else
      Blocks.emplace_back(Row, Row);
  // Without reads both From and Blocks, so this waits until the blocks are complete.
  To = Without(0);
}

// The blocks before Block stay in and the rest are left out. With 7 nets and the blocks (1, 2) and
// (5, 5), Without(1) keeps rows 0..4 and 6, and Without(0) keeps 0, 3, 4 and 6.
NetsPtr DeleteRowsTask::Without(std::size_t Block) const {
  // No block is left out, so the original snapshot itself comes back, not a copy; the last step of
  // undo therefore ends on exactly the nets the task started from.
  if (Block == Blocks.size())
    return From;
  std::vector<int> Order;
  int Row = 0;
  for (std::size_t B = Block; B < Blocks.size(); ++B) {
    for (; Row < Blocks[B].first; ++Row)
      Order.push_back(Row);
    Row = Blocks[B].second + 1;
  }
  for (; Row < static_cast<int>(From->Nets.size()); ++Row)
    Order.push_back(Row);
  return Reordered(*From, Order);
}

void DeleteRowsTask::redo() {
  // From the bottom, the rows above each block stand where they stood.
  for (std::size_t B = Blocks.size(); B-- > 0;)
    ApplyNets(B == 0 ? To : Without(B),
              Span(NetsChange::Removed, Blocks[B].first, Blocks[B].second));
}

void DeleteRowsTask::undo() {
  // From the top, each block returns to its old row numbers because all rows above it are back
  // already. For (1, 2) and (5, 5) of 7 nets, rows 1..2 enter a table of 4 rows, then row 5 enters
  // one of 6.
  for (std::size_t B = 0; B < Blocks.size(); ++B)
    ApplyNets(Without(B + 1), Span(NetsChange::Inserted, Blocks[B].first, Blocks[B].second));
}

// All negative strokes become -1, the value for which id() turns merging off.
PaintTask::PaintTask(LabDocument &Doc, int Stroke, const QString &Text)
    : LabTask(Doc, Text, nullptr), Stroke(std::max(Stroke, -1)) {}

// A cell edited twice keeps its first Old and takes the last New: cost 1 painted 5 and then 9 is
// one edit from 1 to 9, so undo returns to 1. CellAt gives the cell's place in Edits.
void PaintTask::Edit(int Index, std::int32_t Old, std::int32_t Cost) {
  if (const auto It = CellAt.find(Index); It != CellAt.end()) {
    Edits[It->second].New = Cost;
    return;
  }
  CellAt.emplace(Index, Edits.size());
  Edits.push_back({Index, Old, Cost});
}

void PaintTask::RipUp(NetsPtr From, NetsPtr To, NetsChange Change) {
  OldNets = std::move(From);
  NewNets = std::move(To);
  Ripped = std::move(Change);
}

void PaintTask::redo() {
  // The routes go first: a painted cell is never under a route.
  if (NewNets)
    ApplyNets(NewNets, Ripped);
  std::vector<std::pair<int, std::int32_t>> Cells;
  Cells.reserve(Edits.size());
  for (const CellEdit &E : Edits)
    Cells.emplace_back(E.Index, E.New);
  ApplyCells(Cells);
}

void PaintTask::undo() {
  // The reverse of redo: the costs return first, so that the routes come back onto cells priced as
  // they were when laid. Ripped serves both directions because it is a Rows change.
  std::vector<std::pair<int, std::int32_t>> Cells;
  Cells.reserve(Edits.size());
  for (const CellEdit &E : Edits)
    Cells.emplace_back(E.Index, E.Old);
  ApplyCells(Cells);
  if (OldNets)
    ApplyNets(OldNets, Ripped);
}

// QUndoStack tries to merge only commands whose ids are equal and not -1.
int PaintTask::id() const { return Stroke >= 0 ? PaintId : -1; }

// Other has already been done when the stack asks for a merge, so this only takes over its data
// and applies nothing. A different stroke is refused and stays a step of its own.
bool PaintTask::mergeWith(const QUndoCommand *Other) {
  const auto *O = dynamic_cast<const PaintTask *>(Other);
  if (!O || O->Stroke != Stroke)
    return false;
  // Going through Edit keeps this step's older Old for the cells both have painted.
  for (const CellEdit &E : O->Edits)
    Edit(E.Index, E.Old, E.New);
  // The merged step runs from the earliest nets before to the latest nets after. Painting neither
  // adds nor moves rows, so the two ranges can be joined: 2..2 and 5..6 give 2..6.
  if (O->NewNets) {
    if (!NewNets) {
      OldNets = O->OldNets;
      Ripped = O->Ripped;
    } else {
      Ripped.First = std::min(Ripped.First, O->Ripped.First);
      Ripped.Last = std::max(Ripped.Last, O->Ripped.Last);
    }
    NewNets = O->NewNets;
  }
  return true;
}

// The old penalties are read from the document here, so the task must be made while the document
// is in the state it will be pushed on.
PenaltiesTask::PenaltiesTask(LabDocument &Doc, std::int32_t Bend, std::int32_t Via,
                             const QString &Text)
    : LabTask(Doc, Text, nullptr), OldBend(Doc.Grid().BendPenalty), OldVia(Doc.Grid().ViaPenalty),
      NewBend(Bend), NewVia(Via) {}

void PenaltiesTask::redo() {
  ApplyPenalties(NewBend, NewVia);
  // The base class runs the child tasks, which bring in the repriced nets. undo calls its base
  // first, so the children are undone before the penalties.
  QUndoCommand::redo();
}

void PenaltiesTask::undo() {
  QUndoCommand::undo();
  ApplyPenalties(OldBend, OldVia);
}

// The parameter Nets hides the static function of that name, hence LabTask::Nets. Both grids are
// held as shared constants, so undo and redo hand over a pointer and the task keeps its own
// boards.
BoardTask::BoardTask(LabDocument &Doc, maze::Grid G, NetsPtr Nets, const QString &Text)
    : LabTask(Doc, Text, nullptr), OldGrid(std::make_shared<const maze::Grid>(Doc.Grid())),
      NewGrid(std::make_shared<const maze::Grid>(std::move(G))), OldNets(LabTask::Nets(Doc)),
      NewNets(std::move(Nets)) {}

void BoardTask::redo() { ApplyBoard(NewGrid, NewNets); }
void BoardTask::undo() { ApplyBoard(OldGrid, OldNets); }

namespace steps {

std::unique_ptr<QUndoCommand> Paint(LabDocument &Doc, int Layer, const std::vector<QPoint> &Cells,
                                    std::int32_t Cost, int Stroke) {
  // A negative cost passes; zero and costs above MaxCellCost are refused.
  if (Layer < 0 || Layer > 1 || Cost == 0 || Cost > maze::MaxCellCost)
    return nullptr;
  const maze::Grid &G = Doc.Grid();
  auto Step = std::make_unique<PaintTask>(
      Doc, Stroke, QCoreApplication::translate("lee::lab::LabDocument", "Рисование"));
  std::set<int> Rip;
  for (const QPoint &P : Cells) {
    const maze::Cell C{Layer, P.x(), P.y()};
    if (!G.Contains(C))
      continue;
    const int Index = G.Index(C);
    // Cells that already have the cost make no edit, so painting over them again yields no step.
    // HasEdit drops a cell listed twice in Cells.
    if (G.Costs[Index] == Cost || Step->HasEdit(Index))
      continue;
    Step->Edit(Index, G.Costs[Index], Cost);
    // Nothing has been applied yet, so the document still tells whose route crosses the cell. The
    // set keeps one entry for a route crossed at several cells.
    if (const int Row = Doc.RouteOwner(C); Row >= 0)
      Rip.insert(Row);
  }
  if (Step->Empty())
    return nullptr;
  if (!Rip.empty()) {
    const NetsPtr &Was = LabTask::Nets(Doc);
    NetsPtr Now = RippedUp(*Was, Rip);
    NetsChange Change = ChangedRows(*Was, *Now);
    Step->RipUp(Was, std::move(Now), std::move(Change));
  }
  return Step;
}

std::unique_ptr<QUndoCommand> SetPenalties(LabDocument &Doc, std::int32_t Bend, std::int32_t Via) {
  const maze::Grid &G = Doc.Grid();
  if (Bend < 0 || Bend > maze::MaxPenalty || Via < 0 || Via > maze::MaxPenalty ||
      (Bend == G.BendPenalty && Via == G.ViaPenalty))
    return nullptr;
  auto Step = std::make_unique<PenaltiesTask>(
      Doc, Bend, Via, QCoreApplication::translate("lee::lab::LabDocument", "Штрафы"));
  const NetsPtr &Was = LabTask::Nets(Doc);
  if (!Was->Routed.empty()) {
    // The routes stay, priced anew; whether each is still the cheapest is no longer known.
    auto Now = std::make_shared<NetsPart>(*Was);
    Now->Said.reset();
    for (const int Row : Now->Routed) {
      maze::NetOutcome &O = Now->Nets[Row].Outcome;
      // G still has the old penalties at this point, so the new ones are passed in; the path
      // itself is kept.
      O.Figures = maze::MeasureWith(O.Path, Bend, Via,
                                    [&G](const maze::Cell &C) { return maze::PinCost(G.Cost(C)); });
      O.Proved = false;
      O.LowerBound = 0;
    }
    NetsChange Change = ChangedRows(*Was, *Now);
    // The parent given to a QUndoCommand owns it and runs its children in the order they were
    // made, which is why the tasks of a step are created with a bare new.
    new NetsTask(Doc, Was, std::move(Now), std::move(Change), QString(), Step.get());
  }
  return Step;
}

std::unique_ptr<QUndoCommand> Replace(LabDocument &Doc, maze::Grid G, std::vector<maze::Net> Nets,
                                      const QString &What) {
  // The product is taken in 64 bits: two sides of 65536 would overflow an int. The cost count must
  // match as well, because cells are looked up in Costs by index.
  if (G.X < 1 || G.Y < 1 || static_cast<std::int64_t>(G.X) * G.Y > maze::MaxGridCells ||
      G.Costs.size() != static_cast<std::size_t>(G.CellCount()))
    return nullptr;
  // A net with even one pin off the grid is dropped whole, before its pins are looked up on G.
  std::erase_if(Nets, [&G](const maze::Net &N) {
    for (const maze::Cell &P : N.Pins())
      if (!G.Contains(P))
        return true;
    return false;
  });
  // This has to come before the next statement, which moves G away.
  NetsPtr New = Unrouted(Nets, G);
  return std::make_unique<BoardTask>(Doc, std::move(G), std::move(New), What);
}

std::unique_ptr<QUndoCommand> AddNet(LabDocument &Doc, const maze::Cell &Pin1,
                                     const maze::Cell &Pin2) {
  const maze::Grid &G = Doc.Grid();
  if (!G.Contains(Pin1) || !G.Contains(Pin2) || Doc.NetCount() >= maze::MaxNets)
    return nullptr;
  // Both pins must be free of any net's pin, a shared one included.
  if (Doc.PinOwner(Pin1) != -1 || Doc.PinOwner(Pin2) != -1)
    return nullptr;
  // A pin is shut to every other net from the start: a route laid over it goes.
  std::set<int> Rip;
  for (const maze::Cell &Pin : {Pin1, Pin2})
    if (const int Row = Doc.RouteOwner(Pin); Row >= 0)
      Rip.insert(Row);
  const NetsPtr &Was = LabTask::Nets(Doc);
  // One past the largest NetID; past INT_MAX, the smallest positive one free.
  int Id = 0;
  std::unordered_set<int> Used;
  for (const LabNet &N : Was->Nets) {
    Used.insert(N.Net.Id);
    Id = std::max(Id, N.Net.Id);
  }
  // The ids 3 and 7 give 8, and a document without nets gives 1. With 1, 2 and INT_MAX in use the
  // search below settles on 3.
  if (Id < INT_MAX) {
    Id = std::max(Id, 0) + 1;
  } else {
    Id = 1;
    while (Used.count(Id))
      ++Id;
  }
  auto Step = std::make_unique<QUndoCommand>(
      QCoreApplication::translate("lee::lab::LabDocument", "Новая цепь"));
  NetsPtr Open = Was;
  if (!Rip.empty()) {
    NetsPtr Ripped = RippedUp(*Was, Rip);
    // Ripped is copied here, not moved: the same argument list reads *Ripped, and the second task
    // starts from it. One task's To being the next one's From is what lets the step undo in
    // reverse.
    new NetsTask(Doc, Was, Ripped, ChangedRows(*Was, *Ripped), QString(), Step.get());
    Open = std::move(Ripped);
  }
  auto Added = std::make_shared<NetsPart>(*Open);
  Added->Said.reset();
  // The net goes in at the end, so the other rows keep their numbers.
  const int Row = static_cast<int>(Added->Nets.size());
  Added->Nets.push_back({{Id, Pin1, Pin2}, NotTried(Row), nullptr});
  new NetsTask(Doc, std::move(Open), std::move(Added), Span(NetsChange::Inserted, Row, Row),
               QString(), Step.get());
  return Step;
}

std::unique_ptr<QUndoCommand> AddPin(LabDocument &Doc, int Row, const maze::Cell &Pin) {
  if (Row < 0 || Row >= Doc.NetCount() || !Doc.Grid().Contains(Pin) || Doc.PinOwner(Pin) != -1 ||
      Doc.Net(Row).Net.PinCount() >= maze::MaxNetPins)
    return nullptr;
  // The net's route no longer reaches all its pins, and a route laid over the pin goes.
  std::set<int> Rip{Row};
  if (const int Owner = Doc.RouteOwner(Pin); Owner >= 0)
    Rip.insert(Owner);
  const NetsPtr &Was = LabTask::Nets(Doc);
  std::shared_ptr<NetsPart> Added = RippedUp(*Was, Rip);
  Added->Nets[Row].Net.MorePins.push_back(Pin);
  auto Step = std::make_unique<QUndoCommand>(
      QCoreApplication::translate("lee::lab::LabDocument", "Новый вывод цепи"));
  // Compared only after the pin is in, so that the row is judged as it will finally stand, and
  // before Added is moved away.
  const NetsChange Change = ChangedRows(*Was, *Added);
  new NetsTask(Doc, Was, std::move(Added), Change, QString(), Step.get());
  return Step;
}

std::unique_ptr<QUndoCommand> DeleteNets(LabDocument &Doc, std::vector<int> Rows) {
  // Rows {5, 2, 2, 9} of 8 nets become {2, 5}, the sorted, distinct and valid rows that
  // DeleteRowsTask needs.
  std::erase_if(Rows, [&Doc](int Row) { return Row < 0 || Row >= Doc.NetCount(); });
  std::sort(Rows.begin(), Rows.end());
  Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
  if (Rows.empty())
    return nullptr;
  auto Step = std::make_unique<QUndoCommand>(
      QCoreApplication::translate("lee::lab::LabDocument", "Удалить цепи"));
  auto *Delete = new DeleteRowsTask(Doc, LabTask::Nets(Doc), Rows, Step.get());
  // A pin shared with a net deleted is the other net's own now: it may be routed again.
  const NetsPtr Left = Delete->Result();
  // Taken is worked out for the nets that remain and is indexed by their new rows, as Left is.
  const std::vector<bool> Taken = PinsTaken(NetsOf(*Left), Doc.Grid());
  std::shared_ptr<NetsPart> Freed;
  for (int Row = 0; Row < static_cast<int>(Left->Nets.size()); ++Row)
    if (Left->Nets[Row].Outcome.Status == maze::NetStatus::PinTaken && !Taken[Row]) {
      // The copy is made at the first net freed; if none is, Freed stays null and the deletion is
      // the step's one task.
      if (!Freed)
        Freed = std::make_shared<NetsPart>(*Left);
      Freed->Said.reset();
      Freed->Nets[Row].Outcome = NotTried(Row);
    }
  if (Freed) {
    NetsChange Change = ChangedRows(*Left, *Freed);
    new NetsTask(Doc, Left, std::move(Freed), std::move(Change), QString(), Step.get());
  }
  return Step;
}

std::unique_ptr<QUndoCommand> MoveNet(LabDocument &Doc, int From, int To) {
  const int N = Doc.NetCount();
  if (From < 0 || From >= N || To < 0 || To >= N || From == To)
    return nullptr;
  std::vector<int> Order(N);
  std::iota(Order.begin(), Order.end(), 0);
  // To is the row where the net ends up. Moving 1 to 3 among five takes 0 1 2 3 4 to 0 2 3 4 and
  // then to 0 2 3 1 4.
  Order.erase(Order.begin() + From);
  Order.insert(Order.begin() + To, From);
  const NetsPtr &Was = LabTask::Nets(Doc);
  return std::make_unique<NetsTask>(
      Doc, Was, Reordered(*Was, Order), Span(NetsChange::Moved, From, To),
      QCoreApplication::translate("lee::lab::LabDocument", "Переместить цепь"));
}

std::unique_ptr<QUndoCommand> SortShortFirst(LabDocument &Doc) {
  const NetsPtr &Was = LabTask::Nets(Doc);
  std::vector<int> Order(Was->Nets.size());
  std::iota(Order.begin(), Order.end(), 0);
  // Stability keeps nets of equal distance in their present order, so a list already in order
  // leaves Order at 0, 1, 2 and so on, which the next check takes as nothing to do. Distances 9,
  // 4, 4 give {1, 2, 0}.
  std::stable_sort(Order.begin(), Order.end(), [&Was](int A, int B) {
    return maze::PinDistance(Was->Nets[A].Net) < maze::PinDistance(Was->Nets[B].Net);
  });
  if (std::is_sorted(Order.begin(), Order.end()))
    return nullptr;
  NetsChange Change;
  Change.What = NetsChange::Reordered;
  // Copied, because Reordered still reads Order below.
  Change.Order = Order;
  return std::make_unique<NetsTask>(
      Doc, Was, Reordered(*Was, Order), std::move(Change),
      QCoreApplication::translate("lee::lab::LabDocument", "Короткие сначала"));
}

std::unique_ptr<QUndoCommand> RipUp(LabDocument &Doc, const std::vector<int> &Rows) {
  const NetsPtr &Was = LabTask::Nets(Doc);
  std::set<int> Rip;
  // Rows out of range or not routed are passed over, and repeats fold into the set.
  for (const int Row : Rows)
    if (Row >= 0 && Row < Doc.NetCount() &&
        Was->Nets[Row].Outcome.Status == maze::NetStatus::Routed)
      Rip.insert(Row);
  if (Rip.empty())
    return nullptr;
  return Route(Doc, RippedUp(*Was, Rip),
               QCoreApplication::translate("lee::lab::LabDocument", "Снять трассы"));
}

std::unique_ptr<QUndoCommand> Route(LabDocument &Doc, NetsPtr To, const QString &What) {
  const NetsPtr &Was = LabTask::Nets(Doc);
  // The rows are compared one by one, so To must hold the same nets in the same order.
  NetsChange Change = ChangedRows(*Was, *To);
  return std::make_unique<NetsTask>(Doc, Was, std::move(To), std::move(Change), What);
}

} // namespace steps

} // namespace lee::lab

// The routing lab's document: its state, the undo steps that change it, routing runs and the
// course files.
#include "ui/lab/LabDocument.h"

#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/RecordedRouting.h"
#include "render/CourseDrawing.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QUndoCommand>

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>
#include <set>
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
// The undo id of a paint step; steps of one stroke merge.
constexpr int PaintId = 1;

// The nets in table order and the rows in the order their routes were laid. Shared between the
// document and its undo steps and never changed once made, so that a step costs a pointer and a
// run on another thread can read it while the document moves on.
struct NetsPart {
  std::vector<LabNet> Nets;
  std::vector<int> Routed;
};
using NetsPtr = std::shared_ptr<const NetsPart>;

std::vector<maze::Net> NetsOf(const NetsPart &P) {
  std::vector<maze::Net> Nets;
  Nets.reserve(P.Nets.size());
  for (const LabNet &N : P.Nets)
    Nets.push_back(N.Net);
  return Nets;
}

// For each net, whether a pin of it is a pin of another net too (maze::Board::PinTaken) without
// building a board.
std::vector<bool> PinsTaken(const std::vector<maze::Net> &Nets, const maze::Grid &G) {
  std::unordered_map<int, int> Owner; // grid cell -> net, or -2 when shared
  for (int I = 0; I < static_cast<int>(Nets.size()); ++I)
    for (const maze::Cell &Pin : {Nets[I].Pin1, Nets[I].Pin2})
      if (const auto [It, New] = Owner.emplace(G.Index(Pin), I); !New && It->second != I)
        It->second = -2;
  std::vector<bool> Taken(Nets.size());
  for (int I = 0; I < static_cast<int>(Nets.size()); ++I)
    Taken[I] = Owner[G.Index(Nets[I].Pin1)] != I || Owner[G.Index(Nets[I].Pin2)] != I;
  return Taken;
}

maze::NetOutcome NotTried(int Row) {
  maze::NetOutcome O;
  O.Net = Row;
  O.Status = maze::NetStatus::NotTried;
  return O;
}

bool SameNetlist(const NetsPart &A, const NetsPart &B) {
  return std::equal(A.Nets.begin(), A.Nets.end(), B.Nets.begin(), B.Nets.end(),
                    [](const LabNet &X, const LabNet &Y) { return X.Net == Y.Net; });
}

// The same routing: statuses, routes, figures, records and routed order.
bool SameRouting(const NetsPart &A, const NetsPart &B) {
  if (!SameNetlist(A, B) || A.Routed != B.Routed)
    return false;
  for (std::size_t i = 0; i < A.Nets.size(); ++i) {
    const maze::NetOutcome &X = A.Nets[i].Outcome, &Y = B.Nets[i].Outcome;
    if (X.Status != Y.Status || X.Path.Cells != Y.Path.Cells || X.Figures.Cost != Y.Figures.Cost ||
        X.Expanded != Y.Expanded || A.Nets[i].Record != B.Nets[i].Record)
      return false;
  }
  return true;
}

// P with the routes of Rows taken up: those nets not tried, their last search kept.
std::shared_ptr<NetsPart> RippedUp(const NetsPart &P, const std::set<int> &Rows) {
  auto Out = std::make_shared<NetsPart>(P);
  for (const int R : Rows)
    Out->Nets[R].Outcome = NotTried(R);
  std::erase_if(Out->Routed, [&Rows](int R) { return Rows.count(R) > 0; });
  return Out;
}

// P's nets in a new order: Order[k] is the old row of new row k; rows left out are deleted.
std::shared_ptr<NetsPart> Reordered(const NetsPart &P, const std::vector<int> &Order) {
  auto Out = std::make_shared<NetsPart>();
  std::vector<int> NewRow(P.Nets.size(), -1);
  Out->Nets.reserve(Order.size());
  for (const int Old : Order) {
    NewRow[Old] = static_cast<int>(Out->Nets.size());
    Out->Nets.push_back(P.Nets[Old]);
    Out->Nets.back().Outcome.Net = NewRow[Old];
  }
  for (const int Old : P.Routed)
    if (NewRow[Old] >= 0)
      Out->Routed.push_back(NewRow[Old]);
  return Out;
}

// What a cell of the grid holds besides its cost, whose route and whose pin it is, and the look
// the views draw it in (render::look::CellLook). Either changing is a change of the cell, even
// where the picture stays the same (a pin whose own route came or went). Cells that are neither
// a pin nor on a route are left out.
struct Look {
  int Route = -1;
  int RouteId = 0;
  int Pin = -1;
  int PinId = 0;
  std::uint16_t Drawn = 0;
  friend bool operator==(const Look &, const Look &) = default;
};

std::unordered_map<int, Look> LooksOf(const NetsPart &P, const maze::Grid &G) {
  std::unordered_map<int, Look> Looks;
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
    for (const maze::Cell &C : {N.Net.Pin1, N.Net.Pin2}) {
      Look &L = Looks[G.Index(C)];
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
  void Add(const maze::Cell &C) { Rect[C.Layer] = Rect[C.Layer].united(QRect(C.X, C.Y, 1, 1)); }
};

// The cells whose look differs between two routings.
void AddChangedLooks(Dirty &D, const NetsPart &From, const NetsPart &To, const maze::Grid &G) {
  const auto A = LooksOf(From, G), B = LooksOf(To, G);
  for (const auto &[Index, L] : A)
    if (const auto It = B.find(Index); It == B.end() || !(It->second == L))
      D.Add(G.CellOf(Index));
  for (const auto &[Index, L] : B)
    if (!A.count(Index))
      D.Add(G.CellOf(Index));
}

std::string LocalPath(const QString &Path) { return QFile::encodeName(Path).toStdString(); }

QString MessageOf(const maze::FileError &E) {
  return QStringLiteral("%1:%2: %3")
      .arg(QFile::decodeName(E.File.c_str()))
      .arg(E.Line)
      .arg(QString::fromUtf8(E.what()));
}

QString MessageOf(const QString &File, const std::exception &E) {
  return QStringLiteral("%1:0: %2").arg(File, QString::fromUtf8(E.what()));
}

// "1 состояния", "5 состояний": the genitive after "после".
QString StatesAfter(std::size_t N) {
  // The Russian form is chosen here; the translation picks its own by N.
  const std::size_t Last = N % 10, LastTwo = N % 100;
  const char *Words = Last == 1 && LastTwo != 11
                          ? QT_TRANSLATE_N_NOOP("lee::lab::LabDocument", "%n состояния")
                          : QT_TRANSLATE_N_NOOP("lee::lab::LabDocument", "%n состояний");
  return QCoreApplication::translate("lee::lab::LabDocument", Words, nullptr, static_cast<int>(N));
}

// The run's line for the status bar: its figures, then what stopped it or cut its replays.
QString NoteOf(const RoutingRun &Run, const QString &Lead, const std::vector<int> &Recorded) {
  maze::Ranking Rank;
  for (const LabNet &N : Run.Nets)
    if (N.Outcome.Status == maze::NetStatus::Routed)
      Rank.Add(N.Outcome.Figures);
  QString Note = Lead + RoutingSummary(Rank, static_cast<int>(Run.Nets.size()));
  if (Run.Cancelled)
    Note += QCoreApplication::translate("lee::lab::LabDocument", "; остановлено");
  QStringList Cut;
  std::size_t At = 0;
  for (const int Row : Recorded)
    if (const auto &R = Run.Nets[Row].Record; R && R->Cut()) {
      Cut << QString::number(Run.Nets[Row].Net.Id);
      At = R->Size();
    }
  if (Cut.size() == 1)
    Note += QCoreApplication::translate("lee::lab::LabDocument",
                                        "; повтор поиска сети %1 обрезан после %2")
                .arg(Cut[0], StatesAfter(At));
  else if (Cut.size() > 1)
    Note += QCoreApplication::translate("lee::lab::LabDocument",
                                        "; повторы поиска обрезаны после %1 у сетей %2")
                .arg(StatesAfter(At), Cut.join(QStringLiteral(", ")));
  return Note;
}

// A routing of Was on G, as LabDocument::MakeRun promises: runs on any thread, touching only
// what it was given.
RoutingRun Compute(const maze::Grid &G, const NetsPart &Was, std::uint64_t Generation,
                   maze::Algorithm Search, std::size_t Cap, const LabDocument::RunRequest &Q) {
  RoutingRun Run;
  Run.Generation = Generation;
  Run.Nets = Was.Nets;
  Run.RoutedOrder = Was.Routed;
  const std::vector<maze::Net> Nets = NetsOf(Was);
  const int N = static_cast<int>(Nets.size());
  // Takes the engine's outcomes in the order it routed them; a net it gave no record keeps its
  // last one.
  const auto Take = [&Run](maze::RecordedRouting &R) {
    for (maze::NetOutcome &Out : R.Result.Outcomes) {
      const int Row = Out.Net;
      LabNet &L = Run.Nets[Row];
      if (R.Records[Row])
        L.Record = R.Records[Row];
      L.Outcome = std::move(Out);
      if (L.Outcome.Status == maze::NetStatus::Routed)
        Run.RoutedOrder.push_back(Row);
    }
  };

  if (Q.Reroute) {
    Run.What = QCoreApplication::translate("lee::lab::LabDocument", "Перетрассировка");
    maze::RoutingResult Start;
    for (const int Row : Was.Routed)
      Start.Outcomes.push_back(Was.Nets[Row].Outcome);
    for (int Row = 0; Row < N; ++Row)
      if (Was.Nets[Row].Outcome.Status != maze::NetStatus::Routed)
        Start.Outcomes.push_back(Was.Nets[Row].Outcome);
    maze::RerouteOptions RO;
    RO.Search = Search;
    RO.Progress = Q.Progress;
    RO.Cancel = Q.Cancel;
    maze::RecordedReroute R = maze::RerouteRecorded(G, Nets, std::move(Start), RO, Cap);
    Run.Cancelled = R.Report.Cancelled;
    if (!R.Report.Kept) {
      Run.Note =
          NoteOf(Run,
                 QCoreApplication::translate("lee::lab::LabDocument",
                                             "перетрассировка не нашла лучшей трассировки: "),
                 {});
      return Run;
    }
    Run.RoutedOrder.clear();
    Take(R.Routing);
    Run.Note =
        NoteOf(Run, QCoreApplication::translate("lee::lab::LabDocument", "перетрассировка: "),
               R.Routing.Recorded);
    return Run;
  }

  maze::RoutingOptions O;
  O.Search = Search;
  O.Progress = Q.Progress;
  O.Cancel = Q.Cancel;
  maze::RecordedRouting R;
  if (Q.Rows.empty()) {
    Run.What = QCoreApplication::translate("lee::lab::LabDocument", "Трассировать все");
    Run.RoutedOrder.clear();
    R = maze::RouteRecorded(G, Nets, O, Cap);
  } else {
    Run.What = QCoreApplication::translate("lee::lab::LabDocument", "Трассировать выбранные");
    std::vector<int> Order;
    for (const int Row : Q.Rows)
      if (Row >= 0 && Row < N && Was.Nets[Row].Outcome.Status != maze::NetStatus::Routed)
        Order.push_back(Row);
    std::sort(Order.begin(), Order.end());
    Order.erase(std::unique(Order.begin(), Order.end()), Order.end());
    maze::Board B(G, Nets);
    for (const int Row : Was.Routed)
      B.Lay(Row, Was.Nets[Row].Outcome.Path);
    R = maze::RouteRecorded(B, Order, O, Cap);
  }
  Take(R);
  Run.Cancelled = R.Result.Cancelled;
  Run.Note = NoteOf(Run, QString(), R.Recorded);
  return Run;
}

} // namespace

struct LabDocument::State {
  maze::Grid G;
  NetsPtr N = std::make_shared<NetsPart>();
  // Who owns each cell, laid as the nets' routes are; rebuilt when the netlist changes.
  std::optional<maze::Board> Owners;
  std::uint64_t Generation = 0;
  maze::Algorithm Search = maze::Algorithm::AStar;
  std::size_t RecordCap = maze::SearchRecord::DefaultCap;

  const maze::Board &Board() {
    if (!Owners) {
      Owners.emplace(G, NetsOf(*N));
      for (const int Row : N->Routed)
        Owners->Lay(Row, N->Nets[Row].Outcome.Path);
    }
    return *Owners;
  }
};

// One undo step: a whole grid replaced, or cells and penalties changed, and the routing before
// and after.
class LabDocument::Step : public QUndoCommand {
public:
  Step(LabDocument *Doc, const QString &Text) : QUndoCommand(Text), Doc(Doc) {}

  void redo() override { Apply(true); }
  void undo() override { Apply(false); }
  int id() const override { return Stroke >= 0 ? PaintId : -1; }
  bool mergeWith(const QUndoCommand *Other) override {
    const auto *O = dynamic_cast<const Step *>(Other);
    if (!O || O->Stroke != Stroke || O->OldGrid || O->Penalties)
      return false;
    for (const CellEdit &E : O->Cells)
      Edit(E.Index, E.Old, E.New);
    if (O->NewNets) {
      if (!NewNets)
        OldNets = O->OldNets;
      NewNets = O->NewNets;
    }
    return true;
  }

  // Changes cell Index from Old to New, or the cell's later value when it is already edited.
  void Edit(int Index, std::int32_t Old, std::int32_t New) {
    if (const auto It = CellAt.find(Index); It != CellAt.end()) {
      Cells[It->second].New = New;
      return;
    }
    CellAt.emplace(Index, Cells.size());
    Cells.push_back({Index, Old, New});
  }
  bool HasEdit(int Index) const { return CellAt.count(Index) > 0; }

  struct CellEdit {
    int Index;
    std::int32_t Old;
    std::int32_t New;
  };

  LabDocument *Doc;
  int Stroke = -1; // a paint step's stroke, which later calls of the same stroke merge into
  std::shared_ptr<const maze::Grid> OldGrid, NewGrid;
  bool Penalties = false;
  std::int32_t OldBend = 0, OldVia = 0, NewBend = 0, NewVia = 0;
  std::vector<CellEdit> Cells;
  std::unordered_map<int, std::size_t> CellAt;
  NetsPtr OldNets, NewNets; // both set or neither

private:
  void Apply(bool Forward) {
    State &St = *Doc->S;
    const NetsPtr &From = Forward ? OldNets : NewNets;
    const NetsPtr &To = Forward ? NewNets : OldNets;
    const auto &Grid = Forward ? NewGrid : OldGrid;
    Dirty D;
    if (Grid) {
      St.G = *Grid;
      St.Owners.reset();
    } else {
      const bool Lay = To && St.Owners && SameNetlist(*From, *To);
      if (To && !Lay)
        St.Owners.reset(); // rows moved or nets came and went: built again when asked
      if (Lay)
        for (std::size_t Row = 0; Row < To->Nets.size(); ++Row)
          if (From->Nets[Row].Outcome.Path.Cells != To->Nets[Row].Outcome.Path.Cells)
            St.Owners->Lift(From->Nets[Row].Outcome.Path);
      for (const CellEdit &E : Cells) {
        const std::int32_t Cost = Forward ? E.New : E.Old;
        const maze::Cell C = St.G.CellOf(E.Index);
        St.G.Costs[E.Index] = Cost;
        if (St.Owners)
          St.Owners->SetCost(C, Cost);
        D.Add(C);
      }
      if (Lay)
        for (std::size_t Row = 0; Row < To->Nets.size(); ++Row)
          if (From->Nets[Row].Outcome.Path.Cells != To->Nets[Row].Outcome.Path.Cells)
            St.Owners->Lay(static_cast<int>(Row), To->Nets[Row].Outcome.Path);
      if (To)
        AddChangedLooks(D, *From, *To, St.G);
      if (Penalties) {
        St.G.BendPenalty = Forward ? NewBend : OldBend;
        St.G.ViaPenalty = Forward ? NewVia : OldVia;
        // The board's searches would price bends and vias as it was made.
        St.Owners.reset();
      }
    }
    if (To)
      St.N = To;
    ++St.Generation;
    if (Grid) {
      emit Doc->GridReset();
    } else {
      for (int Layer = 0; Layer < 2; ++Layer)
        if (!D.Rect[Layer].isEmpty())
          emit Doc->CellsChanged(D.Rect[Layer], Layer);
    }
    if (Penalties || Grid)
      emit Doc->PenaltiesChanged();
    if (To)
      emit Doc->NetsChanged();
  }
};

LabDocument::LabDocument(QObject *Parent) : QObject(Parent), S(std::make_unique<State>()) {
  S->G = maze::Grid(StartX, StartY, StartBend, StartVia);
}

LabDocument::~LabDocument() = default;

const maze::Grid &LabDocument::Grid() const { return S->G; }
int LabDocument::NetCount() const { return static_cast<int>(S->N->Nets.size()); }
const LabNet &LabDocument::Net(int Row) const { return S->N->Nets[Row]; }
const std::vector<int> &LabDocument::RoutedOrder() const { return S->N->Routed; }

maze::Ranking LabDocument::Rank() const {
  maze::Ranking R;
  for (const int Row : S->N->Routed)
    R.Add(S->N->Nets[Row].Outcome.Figures);
  return R;
}

int LabDocument::RouteOwner(const maze::Cell &C) const {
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
  S->RecordCap = std::max<std::size_t>(States, 1);
}

void LabDocument::NewGrid(int X, int Y, std::int32_t Bend, std::int32_t Via) {
  if (X < 1 || X > maze::MaxEditedSide || Y < 1 || Y > maze::MaxEditedSide || Bend < 0 ||
      Bend > maze::MaxPenalty || Via < 0 || Via > maze::MaxPenalty)
    return;
  Replace(maze::Grid(X, Y, Bend, Via), {},
          QCoreApplication::translate("lee::lab::LabDocument", "Новая сетка"));
}

void LabDocument::Replace(maze::Grid G, std::vector<maze::Net> Nets, const QString &What) {
  if (G.X < 1 || G.Y < 1 || static_cast<std::int64_t>(G.X) * G.Y > maze::MaxGridCells ||
      G.Costs.size() != static_cast<std::size_t>(G.CellCount()))
    return;
  std::erase_if(Nets,
                [&G](const maze::Net &N) { return !G.Contains(N.Pin1) || !G.Contains(N.Pin2); });
  auto Cmd = std::make_unique<Step>(this, What);
  Cmd->OldGrid = std::make_shared<const maze::Grid>(S->G);
  Cmd->NewGrid = std::make_shared<const maze::Grid>(std::move(G));
  auto New = std::make_shared<NetsPart>();
  for (int Row = 0; Row < static_cast<int>(Nets.size()); ++Row)
    New->Nets.push_back({Nets[Row], NotTried(Row), nullptr});
  // Pins another net shares can never be routed: the table says so from the start.
  const std::vector<bool> Taken = PinsTaken(Nets, *Cmd->NewGrid);
  for (int Row = 0; Row < static_cast<int>(Nets.size()); ++Row)
    if (Taken[Row])
      New->Nets[Row].Outcome.Status = maze::NetStatus::PinTaken;
  Cmd->OldNets = S->N;
  Cmd->NewNets = std::move(New);
  Undo.push(Cmd.release());
}

void LabDocument::SetPenalties(std::int32_t Bend, std::int32_t Via) {
  if (Bend < 0 || Bend > maze::MaxPenalty || Via < 0 || Via > maze::MaxPenalty ||
      (Bend == S->G.BendPenalty && Via == S->G.ViaPenalty))
    return;
  auto Cmd =
      std::make_unique<Step>(this, QCoreApplication::translate("lee::lab::LabDocument", "Штрафы"));
  Cmd->Penalties = true;
  Cmd->OldBend = S->G.BendPenalty;
  Cmd->OldVia = S->G.ViaPenalty;
  Cmd->NewBend = Bend;
  Cmd->NewVia = Via;
  if (!S->N->Routed.empty()) {
    // The routes stay, priced anew; whether each is still the cheapest is no longer known.
    auto New = std::make_shared<NetsPart>(*S->N);
    for (const int Row : New->Routed) {
      maze::NetOutcome &O = New->Nets[Row].Outcome;
      O.Figures = maze::MeasureWith(
          O.Path, Bend, Via, [this](const maze::Cell &C) { return maze::PinCost(S->G.Cost(C)); });
      O.Proved = false;
      O.LowerBound = 0;
    }
    Cmd->OldNets = S->N;
    Cmd->NewNets = std::move(New);
  }
  Undo.push(Cmd.release());
}

void LabDocument::Paint(int Layer, const std::vector<QPoint> &Cells, std::int32_t Cost,
                        int Stroke) {
  if (Layer < 0 || Layer > 1 || Cost == 0 || Cost > maze::MaxCellCost)
    return;
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Рисование"));
  Cmd->Stroke = std::max(Stroke, -1);
  std::set<int> Rip;
  for (const QPoint &P : Cells) {
    const maze::Cell C{Layer, P.x(), P.y()};
    if (!S->G.Contains(C))
      continue;
    const int Index = S->G.Index(C);
    if (S->G.Costs[Index] == Cost || Cmd->HasEdit(Index))
      continue;
    Cmd->Edit(Index, S->G.Costs[Index], Cost);
    if (const int Row = S->Board().RouteOwner(C); Row >= 0)
      Rip.insert(Row);
  }
  if (Cmd->Cells.empty())
    return;
  if (!Rip.empty()) {
    Cmd->OldNets = S->N;
    Cmd->NewNets = RippedUp(*S->N, Rip);
  }
  Undo.push(Cmd.release());
}

bool LabDocument::AddNet(const maze::Cell &Pin1, const maze::Cell &Pin2) {
  if (!S->G.Contains(Pin1) || !S->G.Contains(Pin2) ||
      static_cast<int>(S->N->Nets.size()) >= maze::MaxNets)
    return false;
  const maze::Board &B = S->Board();
  if (B.PinOwner(Pin1) != -1 || B.PinOwner(Pin2) != -1)
    return false;
  // A pin is shut to every other net from the start: a route laid over it goes.
  std::set<int> Rip;
  for (const maze::Cell &Pin : {Pin1, Pin2})
    if (const int Row = B.RouteOwner(Pin); Row >= 0)
      Rip.insert(Row);
  // One past the largest NetID; past INT_MAX, the smallest positive one free.
  int Id = 0;
  std::unordered_set<int> Used;
  for (const LabNet &N : S->N->Nets) {
    Used.insert(N.Net.Id);
    Id = std::max(Id, N.Net.Id);
  }
  if (Id < INT_MAX) {
    Id = std::max(Id, 0) + 1;
  } else {
    Id = 1;
    while (Used.count(Id))
      ++Id;
  }
  auto New = RippedUp(*S->N, Rip);
  const int Row = static_cast<int>(New->Nets.size());
  New->Nets.push_back({{Id, Pin1, Pin2}, NotTried(Row), nullptr});
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Новая сеть"));
  Cmd->OldNets = S->N;
  Cmd->NewNets = std::move(New);
  Undo.push(Cmd.release());
  return true;
}

void LabDocument::DeleteNets(std::vector<int> Rows) {
  std::vector<bool> Gone(S->N->Nets.size());
  bool Any = false;
  for (const int Row : Rows)
    if (Row >= 0 && Row < NetCount())
      Any = Gone[Row] = true;
  if (!Any)
    return;
  std::vector<int> Order;
  for (int Row = 0; Row < NetCount(); ++Row)
    if (!Gone[Row])
      Order.push_back(Row);
  auto New = Reordered(*S->N, Order);
  // A pin shared with a net deleted is the other net's own now: it may be routed again.
  const std::vector<bool> Taken = PinsTaken(NetsOf(*New), S->G);
  for (int Row = 0; Row < static_cast<int>(New->Nets.size()); ++Row)
    if (New->Nets[Row].Outcome.Status == maze::NetStatus::PinTaken && !Taken[Row])
      New->Nets[Row].Outcome = NotTried(Row);
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Удалить сети"));
  Cmd->OldNets = S->N;
  Cmd->NewNets = std::move(New);
  Undo.push(Cmd.release());
}

void LabDocument::MoveNet(int From, int To) {
  const int N = NetCount();
  if (From < 0 || From >= N || To < 0 || To >= N || From == To)
    return;
  std::vector<int> Order(N);
  std::iota(Order.begin(), Order.end(), 0);
  Order.erase(Order.begin() + From);
  Order.insert(Order.begin() + To, From);
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Переместить сеть"));
  Cmd->OldNets = S->N;
  Cmd->NewNets = Reordered(*S->N, Order);
  Undo.push(Cmd.release());
}

void LabDocument::SortShortFirst() {
  std::vector<int> Order(S->N->Nets.size());
  std::iota(Order.begin(), Order.end(), 0);
  std::stable_sort(Order.begin(), Order.end(), [this](int A, int B) {
    return maze::PinDistance(S->N->Nets[A].Net) < maze::PinDistance(S->N->Nets[B].Net);
  });
  if (std::is_sorted(Order.begin(), Order.end()))
    return;
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Короткие сначала"));
  Cmd->OldNets = S->N;
  Cmd->NewNets = Reordered(*S->N, Order);
  Undo.push(Cmd.release());
}

void LabDocument::RouteAll() { TakeRun(MakeRun({})()); }

void LabDocument::RouteRows(std::vector<int> Rows) {
  if (Rows.empty())
    return;
  RunRequest Q;
  Q.Rows = std::move(Rows);
  TakeRun(MakeRun(std::move(Q))());
}

void LabDocument::RipUp(std::vector<int> Rows) {
  std::set<int> Rip;
  for (const int Row : Rows)
    if (Row >= 0 && Row < NetCount() && S->N->Nets[Row].Outcome.Status == maze::NetStatus::Routed)
      Rip.insert(Row);
  if (Rip.empty())
    return;
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Снять трассы"));
  Cmd->OldNets = S->N;
  Cmd->NewNets = RippedUp(*S->N, Rip);
  Undo.push(Cmd.release());
}

void LabDocument::RipUpAndReroute() {
  RunRequest Q;
  Q.Reroute = true;
  TakeRun(MakeRun(std::move(Q))());
}

std::function<RoutingRun()> LabDocument::MakeRun(RunRequest Request) const {
  // The grid is copied, the routing shared: NetsPart never changes once made.
  auto G = std::make_shared<const maze::Grid>(S->G);
  return
      [G, N = S->N, Generation = S->Generation, Search = S->Search, Cap = S->RecordCap,
       Request = std::move(Request)] { return Compute(*G, *N, Generation, Search, Cap, Request); };
}

bool LabDocument::TakeRun(RoutingRun Run) {
  if (Run.Generation != S->Generation || Run.Nets.size() != S->N->Nets.size())
    return false;
  auto New = std::make_shared<NetsPart>();
  New->Nets = std::move(Run.Nets);
  New->Routed = std::move(Run.RoutedOrder);
  if (!SameNetlist(*New, *S->N))
    return false;
  if (SameRouting(*New, *S->N))
    return true;
  auto Cmd = std::make_unique<Step>(
      this, Run.What.isEmpty() ? QCoreApplication::translate("lee::lab::LabDocument", "Трассировка")
                               : Run.What);
  Cmd->OldNets = S->N;
  Cmd->NewNets = std::move(New);
  Undo.push(Cmd.release());
  return true;
}

QString LabDocument::Open(const QString &GridFile, const QString &NetsFile) {
  maze::Grid G;
  std::vector<maze::Net> Nets;
  QString Reading = GridFile;
  try {
    G = maze::ReadGrid(LocalPath(GridFile));
    Reading = NetsFile;
    if (!NetsFile.isEmpty())
      Nets = maze::ReadNetlist(LocalPath(NetsFile), G);
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(Reading, E);
  }
  Replace(std::move(G), std::move(Nets),
          QCoreApplication::translate("lee::lab::LabDocument", "Открыть"));
  return {};
}

QString LabDocument::OpenRoutes(const QString &RoutesFile) {
  const std::vector<maze::Net> Nets = NetsOf(*S->N);
  std::vector<maze::RouteBlock> Blocks;
  maze::CheckReport Report;
  try {
    Blocks = maze::ReadRoutes(LocalPath(RoutesFile), S->G, Nets);
    Report = maze::Check(S->G, Nets, Blocks, maze::OptimalityScope::None);
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(RoutesFile, E);
  }
  // The file is the whole routing: every net as it says, no search behind any route.
  auto New = std::make_shared<NetsPart>();
  const std::vector<bool> Taken = PinsTaken(Nets, S->G);
  for (int Row = 0; Row < static_cast<int>(Nets.size()); ++Row) {
    New->Nets.push_back({Nets[Row], NotTried(Row), nullptr});
    if (Taken[Row])
      New->Nets[Row].Outcome.Status = maze::NetStatus::PinTaken;
  }
  QStringList NotLaid;
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    const maze::NetCheck &Nc = Report.Nets[i];
    if (!Nc.Valid) {
      NotLaid << QCoreApplication::translate("lee::lab::LabDocument",
                                             "%1:%2: трасса сети %3 не проложена: %4")
                     .arg(RoutesFile)
                     .arg(Nc.ReasonLine)
                     .arg(Nets[Nc.Net].Id)
                     .arg(QString::fromStdString(Nc.Reason));
      continue;
    }
    if (!Nc.Routed)
      continue;
    maze::NetOutcome &O = New->Nets[Nc.Net].Outcome;
    O.Status = maze::NetStatus::Routed;
    O.Path = maze::PathOf(Blocks[i]);
    O.Figures = Nc.Figures;
    O.Proved = false;
    New->Routed.push_back(Nc.Net);
  }
  auto Cmd = std::make_unique<Step>(
      this, QCoreApplication::translate("lee::lab::LabDocument", "Открыть трассы"));
  Cmd->OldNets = S->N;
  Cmd->NewNets = std::move(New);
  Undo.push(Cmd.release());
  return NotLaid.join(QLatin1Char('\n'));
}

QString LabDocument::SaveGrid(const QString &GridFile, const QString &NetsFile) const {
  try {
    maze::WriteFileAtomically(LocalPath(GridFile), maze::FormatGrid(S->G));
    if (!NetsFile.isEmpty())
      maze::WriteFileAtomically(LocalPath(NetsFile), maze::FormatNetlist(NetsOf(*S->N)));
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(GridFile, E);
  }
  return {};
}

QString LabDocument::SaveRoutes(const QString &RoutesFile) const {
  // Routed nets in the order they were laid, so that the checker sees each on the board it was
  // routed on; the others after them, unroutable.
  std::vector<maze::NetRoute> Routes;
  for (const int Row : S->N->Routed)
    Routes.push_back({Row, S->N->Nets[Row].Outcome.Path});
  for (int Row = 0; Row < NetCount(); ++Row)
    if (S->N->Nets[Row].Outcome.Status != maze::NetStatus::Routed)
      Routes.push_back({Row, {}});
  try {
    maze::WriteFileAtomically(LocalPath(RoutesFile), maze::FormatRoutes(NetsOf(*S->N), Routes));
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(RoutesFile, E);
  }
  return {};
}

QString RoutingSummary(const maze::Ranking &Rank, int Nets) {
  return QCoreApplication::translate("lee::lab::LabDocument",
                                     "трассировано %1 из %2, общая стоимость %3")
      .arg(Rank.Routed)
      .arg(Nets)
      .arg(Rank.TotalCost);
}

QString RoutingSummary(const LabDocument &Doc) {
  return RoutingSummary(Doc.Rank(), Doc.NetCount());
}

} // namespace lee::lab

// The comparison's document: the lab board it follows, each pane's routing on its own worker
// thread, and the figures' table.
#include "ui/lab/Comparison.h"

#include "maze/LineProbe.h"
#include "maze/RecordedRouting.h"
#include "ui/lab/RoutingJob.h"
#include "ui/lab/SearchNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace lee::lab {

namespace {

// The searches the panes start with: the wave and the goal-directed cost search side by side
// first, then the other two.
constexpr maze::Algorithm FirstSearches[MaxPanes] = {maze::Algorithm::Lee, maze::Algorithm::AStar,
                                                     maze::Algorithm::Hadlock,
                                                     maze::Algorithm::Dijkstra};

// A pane's routing as its view reads it.
class PaneRoutes : public LabRoutes {
public:
  PaneRoutes(const Comparison &Model, int Pane) : Model(Model), Pane(Pane) {}
  // Rows are checked against the run's own net list, so every row gives null while the pane has no
  // result.
  const LabNet *Net(int Row) const override {
    const PaneResult *R = Model.Result(Pane);
    if (!R || Row < 0 || Row >= static_cast<int>(R->Run.Nets.size()))
      return nullptr;
    return &R->Run.Nets[Row];
  }
  // Contains is tested before Index, so a cell off the grid gives -1. A cell absent from the
  // sparse Owner map is on no route and gives -1 as well.
  int RouteOwner(const maze::Cell &C) const override {
    const PaneResult *R = Model.Result(Pane);
    if (!R || !Model.Grid().Contains(C))
      return -1;
    const auto At = R->Owner.find(Model.Grid().Index(C));
    return At == R->Owner.end() ? -1 : At->second;
  }

private:
  const Comparison &Model;
  // The pane's number is kept, not a pointer to its result, so this object stays usable while
  // results are dropped and replaced.
  int Pane;
};

} // namespace

QString OrderTitle(PaneOrder Order) {
  switch (Order) {
  case PaneOrder::Ids:
    return QCoreApplication::translate("lee::lab::Comparison", "По номерам цепей");
  case PaneOrder::ShortFirst:
    return QCoreApplication::translate("lee::lab::Comparison", "Короткие сначала");
  // Table leaves the switch for the last return, which also serves any value outside the enum.
  case PaneOrder::Table:
    break;
  }
  return QCoreApplication::translate("lee::lab::Comparison", "Как в таблице");
}

namespace {

// What a search expanded as the table shows it: states, or a line probe's cells and lines.
QString ExpandedText(maze::Algorithm Search, std::int64_t Expanded, std::int64_t Lines) {
  if (!maze::ProbesLines(Search))
    return QString::number(Expanded);
  return QCoreApplication::translate("lee::lab::Comparison", "%1 (линий: %2)")
      .arg(Expanded)
      .arg(Lines);
}

} // namespace

// Search effort is summed before the status test, the route's figures after it. With one net
// routed at cost 12 after 40 states and another failed after 100, Routed is 1, TotalCost 12 and
// Expanded 140.
PaneFigures FiguresOf(const std::vector<maze::NetOutcome> &Outcomes, int Nets) {
  PaneFigures F;
  F.Nets = Nets;
  for (const maze::NetOutcome &O : Outcomes) {
    F.Expanded += O.Expanded;
    F.Lines += O.Lines;
    if (O.Status != maze::NetStatus::Routed)
      continue;
    ++F.Routed;
    F.TotalCost += O.Figures.Cost;
    F.Length += O.Figures.Length;
    F.Bends += O.Figures.Bends;
    F.Vias += O.Figures.Vias;
  }
  return F;
}

RoutingRun RoutePane(const std::shared_ptr<const maze::Grid> &G, const std::vector<maze::Net> &Nets,
                     const maze::RoutingOptions &Options, std::size_t Cap,
                     const std::shared_ptr<maze::RecordBudget> &Budget) {
  // G goes in twice: as the grid to route on, and as the shared pointer that the records keep.
  maze::RecordedRouting R = maze::RouteRecorded(*G, Nets, Options, Cap, Budget, G);
  RoutingRun Run;
  Run.Cancelled = R.Result.Cancelled;
  Run.Nets.resize(Nets.size());
  // Every row is filled as NotTried first, so a net with no outcome, as after a cancelled run,
  // still has its net and row number.
  for (std::size_t Row = 0; Row < Nets.size(); ++Row) {
    Run.Nets[Row].Net = Nets[Row];
    Run.Nets[Row].Outcome.Net = static_cast<int>(Row);
    Run.Nets[Row].Outcome.Status = maze::NetStatus::NotTried;
    Run.Nets[Row].Record = std::move(R.Records[Row]);
  }
  // Out.Net is a table row. RoutedOrder takes the order of Outcomes while Nets stays in table
  // order: routed outcomes for rows 2 and 0 give RoutedOrder {2, 0}.
  for (maze::NetOutcome &Out : R.Result.Outcomes) {
    if (Out.Status == maze::NetStatus::Routed)
      Run.RoutedOrder.push_back(Out.Net);
    Run.Nets[Out.Net].Outcome = std::move(Out);
  }
  return Run;
}

struct Comparison::PaneState {
  PaneSettings Settings;
  std::unique_ptr<PaneResult> Result;
  RoutingJob *Job = nullptr;
  std::uint64_t Generation = 0; // bumped by every drop; a run made before is not taken
  // Generation as it was when the latest run started. If the two differ, that run was made for
  // settings or a board since dropped.
  std::uint64_t RunGeneration = 0;
  std::shared_ptr<double> Milliseconds; // written by the run's worker before it ends
  std::unique_ptr<PaneRoutes> Routes;
};

// All MaxPanes states are made here and the vector is never resized, so hidden panes keep their
// settings and results. No run starts here; the first ones begin with a later call such as
// RouteMissing or SetPaneCount.
Comparison::Comparison(const LabDocument &Document, QObject *Parent)
    : QObject(Parent), Doc(Document), Panes(MaxPanes) {
  for (int P = 0; P < MaxPanes; ++P) {
    PaneState &S = Panes[P];
    S.Settings.Search = FirstSearches[P];
    S.Job = new RoutingJob(this);
    S.Routes = std::make_unique<PaneRoutes>(*this, P);
    connect(S.Job, &RoutingJob::Finished, this, [this, P](RoutingRun Run, const QString &Error) {
      Finished(P, std::move(Run), Error);
    });
  }
  Cap = Doc.RecordCap();
  // Each start() begins the wait anew, so changes at 0, 100 and 200 ms lead to one routing at
  // about 450 ms.
  Settle.setSingleShot(true);
  Settle.setInterval(SettleMs);
  connect(&Settle, &QTimer::timeout, this, &Comparison::RouteMissing);
  for (auto Signal : {&LabDocument::GridReset, &LabDocument::PenaltiesChanged})
    connect(&Doc, Signal, this, &Comparison::Follow);
  connect(&Doc, &LabDocument::NetsChanged, this, &Comparison::Follow);
  connect(&Doc, &LabDocument::CellsChanged, this, &Comparison::Follow);
  SeenGeneration = Doc.Generation();
  G = Doc.SharedGrid();
  for (int R = 0; R < Doc.NetCount(); ++R)
    NetList.push_back(Doc.Net(R).Net);
  Row = NetList.empty() ? -1 : 0;
}

Comparison::~Comparison() {
  // The jobs wait for their runs; their results, which would come to a model gone, are dropped.
  for (PaneState &S : Panes) {
    S.Job->disconnect(this);
    delete S.Job;
  }
}

const PaneSettings &Comparison::Settings(int Pane) const { return Panes[Pane].Settings; }

// The pane owns the result, and Drop or the next finished run destroys it. Fetch it again after
// BoardTaken or PaneChanged instead of keeping the pointer.
const PaneResult *Comparison::Result(int Pane) const { return Panes[Pane].Result.get(); }

const LabRoutes &Comparison::Routes(int Pane) const { return *Panes[Pane].Routes; }

// A cap of 0 becomes 1. Results already held are not touched.
void Comparison::SetRecordCap(std::size_t States) { Cap = std::max<std::size_t>(States, 1); }

void Comparison::Follow() {
  // Several signals can follow one edit; those that arrive with the generation already seen end
  // here, before the nets are copied and the grids compared.
  if (Doc.Generation() == SeenGeneration)
    return;
  SeenGeneration = Doc.Generation();
  std::vector<maze::Net> Now;
  for (int R = 0; R < Doc.NetCount(); ++R)
    Now.push_back(Doc.Net(R).Net);
  // The lab's own routing changes its nets' outcomes, not the board.
  if (*G == Doc.Grid() && NetList == Now)
    return;
  // Read before NetList is replaced, since Row means nothing in the new list.
  const int ReplayedId = Row >= 0 && Row < static_cast<int>(NetList.size()) ? NetList[Row].Id : 0;
  // Runs still going hold their own pointer to the old grid, so replacing G here does not free it
  // under them.
  G = Doc.SharedGrid();
  NetList = std::move(Now);
  for (int P = 0; P < MaxPanes; ++P)
    Drop(P);
  // The net replayed stays so by its NetID while it is on the board.
  Row = NetList.empty() ? -1 : 0;
  // With the net of ID 7 at row 3 and row 0 deleted, Row becomes 2. If the net is gone, the first
  // row stays chosen.
  for (int R = 0; R < static_cast<int>(NetList.size()); ++R)
    if (NetList[R].Id == ReplayedId)
      Row = R;
  // Emitted once the grid, nets, results and Row all agree, so that listeners can read any of
  // them.
  emit BoardTaken();
  emit ReplayRowChanged(Row);
  Settle.start();
}

// The new generation makes Finished refuse a run that completes before it notices the cancel.
// Nothing is started here; that is left to the caller.
void Comparison::Drop(int P) {
  PaneState &S = Panes[P];
  ++S.Generation;
  S.Result.reset();
  S.Job->Cancel();
}

void Comparison::SetPaneCount(int N) {
  // A request for 9 panes gives 4, and for 1 gives 2.
  N = std::clamp(N, MinPanes, MaxPanes);
  if (N == Count)
    return;
  Count = N;
  emit PaneCountChanged(Count);
  // Panes hidden by a smaller count keep their results, so showing them again starts a run only
  // where one is missing.
  RouteMissing();
}

void Comparison::SetSettings(int P, const PaneSettings &Settings) {
  if (Panes[P].Settings == Settings)
    return;
  Panes[P].Settings = Settings;
  // The old routing goes before the signal, so listeners see the pane empty. A hidden pane is not
  // started; it is routed when it is next shown.
  Drop(P);
  emit PaneChanged(P);
  if (P < Count)
    Start(P);
}

maze::RoutingOptions Comparison::OptionsOf(int P) const {
  maze::RoutingOptions O;
  O.Search = Panes[P].Settings.Search;
  switch (Panes[P].Settings.Order) {
  case PaneOrder::Ids:
    O.Order = maze::NetOrder::Given;
    // Given lists table rows in routing order. For IDs 30, 10, 20 the rows 0, 1, 2 become 1, 2, 0;
    // the stable sort leaves equal IDs in table order.
    O.Given.resize(NetList.size());
    std::iota(O.Given.begin(), O.Given.end(), 0);
    std::stable_sort(O.Given.begin(), O.Given.end(),
                     [this](int A, int B) { return NetList[A].Id < NetList[B].Id; });
    break;
  case PaneOrder::ShortFirst:
    O.Order = maze::NetOrder::ShortFirst;
    break;
  case PaneOrder::Table:
    O.Order = maze::NetOrder::File;
    break;
  }
  return O;
}

bool Comparison::Routing() const {
  for (int P = 0; P < Count; ++P)
    if (Panes[P].Job->Running())
      return true;
  return false;
}

void Comparison::RouteMissing() {
  // The panes are started now, so a pending timeout has nothing left to do.
  Settle.stop();
  // A failed run also counts as a result, so its pane is not tried again until something drops it.
  for (int P = 0; P < Count; ++P)
    if (!Panes[P].Result)
      Start(P);
}

void Comparison::RouteAgain() {
  for (int P = 0; P < MaxPanes; ++P) {
    Drop(P);
    emit PaneChanged(P);
  }
  RouteMissing();
}

void Comparison::Start(int P) {
  PaneState &S = Panes[P];
  // A run still going is cancelled (or was made for this generation); the one that follows it
  // starts when it ends.
  if (S.Job->Running()) {
    // With equal generations the run going is already the one wanted and is left alone. Otherwise
    // Finished starts the pane again once the cancelled run ends.
    if (S.RunGeneration != S.Generation)
      S.Job->Cancel();
    return;
  }
  // The worker reads its own copy of the nets, since Follow may replace NetList during the run.
  auto Nets = std::make_shared<const std::vector<maze::Net>>(NetList);
  maze::RoutingOptions Options = OptionsOf(P);
  // OptionsOf leaves Cancel unset; without this flag Drop could not stop the search.
  Options.Cancel = S.Job->CancelFlag();
  S.RunGeneration = S.Generation;
  S.Milliseconds = std::make_shared<double>(0);
  // Everything is captured by value and this is not, so the worker touches no member of the model.
  S.Job->Start([Board = G, Nets, Options, Cap = Cap, Budget = Doc.Budget(), Ms = S.Milliseconds] {
    const auto Began = std::chrono::steady_clock::now();
    RoutingRun Run = RoutePane(Board, *Nets, Options, Cap, Budget);
    *Ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Began).count();
    return Run;
  });
}

void Comparison::Finished(int P, RoutingRun Run, const QString &Error) {
  PaneState &S = Panes[P];
  // While Settle is waiting, the restart is left to its timeout, so a board still being edited
  // starts no run early.
  if (S.RunGeneration != S.Generation || Run.Cancelled) {
    // Made for settings or a board gone: the pane's next run starts now, if it is shown.
    if (P < Count && !S.Result && !Settle.isActive())
      Start(P);
    return;
  }
  // A failure is stored too, with its error and no nets, so that the table can show the reason.
  auto R = std::make_unique<PaneResult>();
  R->Error = Error;
  if (Error.isEmpty()) {
    R->Figures = FiguresOf(
        [&Run] {
          std::vector<maze::NetOutcome> Outcomes;
          for (const LabNet &N : Run.Nets)
            Outcomes.push_back(N.Outcome);
          return Outcomes;
        }(),
        static_cast<int>(NetList.size()));
    R->Figures.Milliseconds = *S.Milliseconds;
    // G is still the grid this run used, because Follow raises every pane's generation when it
    // replaces G. If two routes hold a cell, the later in RoutedOrder owns it.
    for (const int Routed : Run.RoutedOrder)
      for (const maze::Cell &C : Run.Nets[Routed].Outcome.Path.Cells)
        if (G->Contains(C))
          R->Owner[G->Index(C)] = Routed;
    // Moved last, as the figures and the owner map above read from Run.
    R->Run = std::move(Run);
  }
  S.Result = std::move(R);
  emit PaneChanged(P);
}

void Comparison::SetReplayRow(int TableRow) {
  // An unchanged row emits nothing, so a control that both sets the row and follows the signal
  // does not loop.
  if (TableRow < -1 || TableRow >= static_cast<int>(NetList.size()) || TableRow == Row)
    return;
  Row = TableRow;
  emit ReplayRowChanged(Row);
}

// The shared pointer lets a caller hold the record after the pane's result is dropped.
std::shared_ptr<const maze::KeptRecord> Comparison::ReplayRecord(int P) const {
  const PaneResult *R = Result(P);
  if (!R || Row < 0 || Row >= static_cast<int>(R->Run.Nets.size()))
    return nullptr;
  return R->Run.Nets[Row].Record;
}

QStringList Comparison::Header() const {
  // The titles are only marked for translation here and are translated on each call. Their order
  // must match the order in which Rows adds its cells.
  static constexpr const char *Columns[] = {
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Панель"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Поиск"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Порядок"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Трассировано"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Стоимость"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Длина"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Изгибы"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Переходы"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Состояний"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Время, мс"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Цепь"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Стоимость цепи"),
      QT_TRANSLATE_NOOP("lee::lab::Comparison", "Состояний цепи"),
  };
  QStringList Header;
  for (const char *Column : Columns)
    Header << QCoreApplication::translate("lee::lab::Comparison", Column);
  return Header;
}

std::vector<QStringList> Comparison::Rows() const {
  std::vector<QStringList> Rows;
  for (int P = 0; P < Count; ++P) {
    const PaneState &S = Panes[P];
    QStringList Cells{QString::number(P + 1), SearchTitle(S.Settings.Search),
                      OrderTitle(S.Settings.Order)};
    // Three cells are set already and the board's figures add seven; the replayed net's three make
    // up the 13 columns, or blanks do when no net is replayed.
    if (const PaneResult *R = S.Result.get(); R && R->Error.isEmpty()) {
      const PaneFigures &F = R->Figures;
      Cells << QCoreApplication::translate("lee::lab::Comparison", "%1 из %2")
                   .arg(F.Routed)
                   .arg(F.Nets)
            << QString::number(F.TotalCost) << QString::number(F.Length) << QString::number(F.Bends)
            << QString::number(F.Vias) << ExpandedText(S.Settings.Search, F.Expanded, F.Lines)
            << QString::number(F.Milliseconds, 'f', 2);
      // The net replayed: its own figures beside the board's, which may point the other way.
      if (Row >= 0 && Row < static_cast<int>(R->Run.Nets.size())) {
        const LabNet &N = R->Run.Nets[Row];
        // An unrouted net has a dash for its cost but still shows what its search expanded.
        Cells << QString::number(N.Net.Id)
              << (N.Outcome.Status == maze::NetStatus::Routed
                      ? QString::number(N.Outcome.Figures.Cost)
                      : QStringLiteral("—"))
              << ExpandedText(S.Settings.Search, N.Outcome.Expanded, N.Outcome.Lines);
      }
      while (Cells.size() < Header().size())
        Cells << QString();
    } else {
      // The error stands in the fourth column, under the routed count; a pane still without a
      // result leaves it blank.
      const QString Why = R ? R->Error : QString();
      Cells << Why;
      while (Cells.size() < Header().size())
        Cells << QString();
    }
    Rows.push_back(Cells);
  }
  return Rows;
}

QString Comparison::TableText() const {
  QString Text = Header().join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (const QStringList &Cells : Rows())
    Text += Cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  return Text;
}

} // namespace lee::lab

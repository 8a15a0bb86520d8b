// The lab's routing runs: the engine's recorded routing of a copy of the document, as a run
// with its step's name and its note.
#include "ui/lab/LabRuns.h"

#include "maze/RecordedRouting.h"
#include "maze/StartRouting.h"
#include "ui/lab/LabTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace lee::lab {

namespace {

// What the run says of the routing it lays: Kind, whether it Stopped net-by-net routing, and
// where the replays of the nets Recorded were cut.
std::shared_ptr<const RunSaid> SaidOf(const RoutingRun &Run, RunSaid::Kind Kind, bool Stopped,
                                      const std::vector<int> &Recorded) {
  auto Said = std::make_shared<RunSaid>();
  Said->What = Kind;
  Said->Stopped = Stopped;
  for (const int Row : Recorded)
    if (const auto &R = Run.Nets[Row].Record; R && R->Cut()) {
      Said->Cut << QString::number(Run.Nets[Row].Net.Id);
      Said->States = R->Size();
    }
  return Said;
}

// The run's line for the status bar: Lead, its figures, then what stopped it or cut its replays.
QString NoteOf(const RoutingRun &Run, const QString &Lead, const RunSaid &Said) {
  maze::Ranking Rank;
  for (const LabNet &N : Run.Nets)
    if (N.Outcome.Status == maze::NetStatus::Routed)
      Rank.Add(N.Outcome.Figures);
  return RunNote(Lead, Rank, static_cast<int>(Run.Nets.size()), Said.Stopped, Said.Cut,
                 Said.States);
}

} // namespace

RoutingRun ComputeRun(const std::shared_ptr<const maze::Grid> &Shared, const NetsPart &Was,
                      std::uint64_t Generation, maze::Algorithm Search, std::size_t Cap,
                      const std::shared_ptr<maze::RecordBudget> &Budget,
                      const LabDocument::RunRequest &Q) {
  const maze::Grid &G = *Shared;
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
    Run.Reroute = true;
    // Every row in table order, as the command starts from the routing of file order: the
    // negotiation takes the nets in this order.
    maze::RoutingResult Laid;
    for (int Row = 0; Row < N; ++Row)
      Laid.Outcomes.push_back(Was.Nets[Row].Outcome);
    maze::RoutingResult Start = maze::RerouteStart(Laid, Nets.size());
    maze::RerouteOptions RO;
    RO.Search = Search;
    RO.Progress = Q.Progress;
    RO.Cancel = Q.Cancel;
    maze::RecordedReroute R =
        maze::RerouteRecorded(G, Nets, std::move(Start), RO, Cap, Budget, Shared);
    Run.Cancelled = R.Report.Cancelled;
    if (!R.Report.Kept) {
      // Nothing changes, so nothing is said of the routing: the note is the run's alone.
      Run.Note =
          NoteOf(Run, Run.Cancelled ? RerouteCancelledLead(false) : RerouteLead(false), RunSaid{});
      return Run;
    }
    Run.RoutedOrder.clear();
    Take(R.Routing);
    Run.Said = SaidOf(Run, Run.Cancelled ? RunSaid::RerouteStopped : RunSaid::Reroute, false,
                      R.Routing.Recorded);
    Run.Note = NoteOf(Run, RunLead(*Run.Said), *Run.Said);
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
    R = maze::RouteRecorded(G, Nets, O, Cap, Budget, Shared);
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
    R = maze::RouteRecorded(B, Order, O, Cap, Budget, Shared);
  }
  Take(R);
  Run.Cancelled = R.Result.Cancelled;
  Run.Said = SaidOf(Run, RunSaid::Routing, Run.Cancelled, R.Recorded);
  Run.Note = NoteOf(Run, RunLead(*Run.Said), *Run.Said);
  return Run;
}

} // namespace lee::lab

// Recorded routing: a record made for each net's search, kept under a budget as each search ends
// for the searches that ran to their end, and the records of a rerouted routing's searches.
#include "maze/RecordedRouting.h"

#include <limits>
#include <utility>

namespace lee::maze {

namespace {

std::shared_ptr<RecordBudget> BudgetOr(std::shared_ptr<RecordBudget> Budget) {
  return Budget ? std::move(Budget)
                : std::make_shared<RecordBudget>(std::numeric_limits<std::size_t>::max());
}

// The routes laid on B, each as the set of its cells (laying a route needs no more).
std::vector<NetRoute> RoutesOn(const Board &B) {
  std::vector<NetRoute> Routes(B.Nets().size());
  for (int I = 0; I < B.G().CellCount(); ++I)
    if (const Cell C = B.G().CellOf(I); B.RouteOwner(C) >= 0)
      Routes[static_cast<std::size_t>(B.RouteOwner(C))].Path.Cells.push_back(C);
  std::vector<NetRoute> Laid;
  for (std::size_t N = 0; N < Routes.size(); ++N)
    if (!Routes[N].Path.Empty())
      Laid.push_back({static_cast<int>(N), std::move(Routes[N].Path)});
  return Laid;
}

// Same, the caller's grid equal to G, or else a copy of G: the grid the records keep.
std::shared_ptr<const Grid> KeptGrid(const Grid &G, std::shared_ptr<const Grid> Same) {
  return Same ? std::move(Same) : std::make_shared<const Grid>(G);
}

// Routes B's nets in Order, a record made for each net searched and kept under Budget as its
// search ends; keeps the records of the searches that ran to their end. Searched is filled with
// the routes laid, so that each record can be made again.
RecordedRouting Recording(Board &B, const std::vector<int> &Order, RoutingOptions Options,
                          std::size_t Cap, const std::shared_ptr<RecordBudget> &Budget,
                          std::shared_ptr<const Grid> Same) {
  auto Searched = std::make_shared<SearchedBoard>();
  Searched->G = KeptGrid(B.G(), std::move(Same));
  Searched->Nets = B.Nets();
  Searched->Search = Options.Search;
  Searched->Cap = Cap;
  Searched->Laid = RoutesOn(B);
  const std::size_t Nets = B.Nets().size();
  std::vector<std::shared_ptr<SearchRecord>> Making(Nets);
  std::vector<std::shared_ptr<const KeptRecord>> Made(Nets);
  int Searching = -1;
  const int GridX = B.G().X;
  Options.ObserverFor = [&](int I) {
    Making[I] = std::make_shared<SearchRecord>(GridX, Cap);
    Searching = I;
    return Making[I].get();
  };
  // Told after each net: the search of the net just tried has ended, and its record goes under
  // the budget at once, so that a long routing never holds more than the budget and one search.
  // A search that a cancel may have stopped waits for the routing's end to be judged.
  Options.Progress = [&, Told = std::move(Options.Progress)](const RoutingProgress &P) {
    const bool Stopped = Options.Cancel && Options.Cancel->load();
    if (Searching >= 0 && Making[Searching] && !Stopped)
      Made[Searching] = Budget->Keep(std::move(Making[Searching]), {Searched, Searching});
    Searching = -1;
    if (Told)
      Told(P);
  };
  RecordedRouting R;
  R.Result = RouteOnBoard(B, Order, Options);
  R.Records.resize(Nets);
  Searched->LaidBefore.assign(Nets, 0);
  for (const NetOutcome &O : R.Result.Outcomes) {
    Searched->LaidBefore[O.Net] = Searched->Laid.size();
    const bool Ended = O.Status == NetStatus::Routed || O.Status == NetStatus::WalledOff ||
                       O.Status == NetStatus::NotFound;
    if (Ended && !Made[O.Net] && Making[O.Net])
      Made[O.Net] = Budget->Keep(std::move(Making[O.Net]), {Searched, O.Net});
    if (Ended && Made[O.Net]) {
      R.Records[O.Net] = std::move(Made[O.Net]);
      R.Recorded.push_back(O.Net);
    }
    if (O.Status == NetStatus::Routed)
      Searched->Laid.push_back({O.Net, O.Path});
  }
  return R;
}

} // namespace

RecordedRouting RouteRecorded(const Grid &G, const std::vector<Net> &Nets,
                              const RoutingOptions &Options, std::size_t Cap,
                              std::shared_ptr<RecordBudget> Budget,
                              std::shared_ptr<const Grid> Same) {
  Board B(G, Nets);
  return Recording(B, NetOrderOf(Nets, Options), Options, Cap, BudgetOr(std::move(Budget)),
                   std::move(Same));
}

RecordedRouting RouteRecorded(Board &B, const std::vector<int> &Order,
                              const RoutingOptions &Options, std::size_t Cap,
                              std::shared_ptr<RecordBudget> Budget,
                              std::shared_ptr<const Grid> Same) {
  return Recording(B, Order, Options, Cap, BudgetOr(std::move(Budget)), std::move(Same));
}

RecordedReroute RerouteRecorded(const Grid &G, const std::vector<Net> &Nets, RoutingResult Start,
                                const RerouteOptions &Options, std::size_t Cap,
                                std::shared_ptr<RecordBudget> Budget,
                                std::shared_ptr<const Grid> Same) {
  RecordedReroute Out;
  Out.Report = RipUpAndReroute(G, Nets, Start, Options);
  RecordedRouting &R = Out.Routing;
  R.Result = std::move(Start);
  R.Records.resize(Nets.size());
  if (!Out.Report.Kept)
    return Out;
  Budget = BudgetOr(std::move(Budget));
  const Algorithm Search = CostSearchOf(Options.Search);
  // Each search is made with every other route laid.
  auto Searched = std::make_shared<SearchedBoard>();
  Searched->G = KeptGrid(G, std::move(Same));
  Searched->Nets = Nets;
  Searched->Search = Search;
  Searched->Cap = Cap;
  Board B(G, Nets);
  for (const NetOutcome &O : R.Result.Outcomes)
    if (O.Status == NetStatus::Routed) {
      B.Lay(O.Net, O.Path);
      Searched->Laid.push_back({O.Net, O.Path});
    }
  Searched->LaidBefore.assign(Nets.size(), Searched->Laid.size());
  SearchWorkspace Work;
  for (const NetOutcome &O : R.Result.Outcomes) {
    if (O.Status != NetStatus::Routed)
      continue;
    if (Options.Cancel && Options.Cancel->load())
      break;
    B.Lift(O.Path);
    auto Record = std::make_shared<SearchRecord>(G.X, Cap);
    const SearchResult S = B.Search(Work, O.Net, Search, {Record.get(), Options.Cancel});
    B.Lay(O.Net, O.Path);
    if (!S.Cancelled) {
      R.Records[O.Net] = Budget->Keep(std::move(Record), {Searched, O.Net});
      R.Recorded.push_back(O.Net);
    }
  }
  return Out;
}

} // namespace lee::maze

// Recorded routing: a record made for each net's search, kept for the searches that ran to
// their end, and the records of a rerouted routing's searches.
#include "maze/RecordedRouting.h"

#include <utility>

namespace lee::maze {

namespace {

// Routes with Route (given the options to route with), a record made for each net searched,
// and keeps the records of the searches that ran to their end.
template <class RouteWith>
RecordedRouting Recording(std::size_t Nets, int GridX, RoutingOptions Options, std::size_t Cap,
                          RouteWith &&Route) {
  std::vector<std::shared_ptr<SearchRecord>> Made(Nets);
  Options.ObserverFor = [&Made, GridX, Cap](int I) {
    Made[I] = std::make_shared<SearchRecord>(GridX, Cap);
    return Made[I].get();
  };
  RecordedRouting R;
  R.Result = Route(Options);
  R.Records.resize(Nets);
  for (const NetOutcome &O : R.Result.Outcomes)
    if ((O.Status == NetStatus::Routed || O.Status == NetStatus::WalledOff) && Made[O.Net]) {
      R.Records[O.Net] = std::move(Made[O.Net]);
      R.Recorded.push_back(O.Net);
    }
  return R;
}

} // namespace

RecordedRouting RouteRecorded(const Grid &G, const std::vector<Net> &Nets,
                              const RoutingOptions &Options, std::size_t Cap) {
  return Recording(Nets.size(), G.X, Options, Cap,
                   [&](const RoutingOptions &O) { return RouteAll(G, Nets, O); });
}

RecordedRouting RouteRecorded(Board &B, const std::vector<int> &Order,
                              const RoutingOptions &Options, std::size_t Cap) {
  return Recording(B.Nets().size(), B.G().X, Options, Cap,
                   [&](const RoutingOptions &O) { return RouteOnBoard(B, Order, O); });
}

RecordedReroute RerouteRecorded(const Grid &G, const std::vector<Net> &Nets, RoutingResult Start,
                                const RerouteOptions &Options, std::size_t Cap) {
  RecordedReroute Out;
  Out.Report = RipUpAndReroute(G, Nets, Start, Options);
  RecordedRouting &R = Out.Routing;
  R.Result = std::move(Start);
  R.Records.resize(Nets.size());
  if (!Out.Report.Kept)
    return Out;
  Board B(G, Nets);
  for (const NetOutcome &O : R.Result.Outcomes)
    if (O.Status == NetStatus::Routed)
      B.Lay(O.Net, O.Path);
  SearchWorkspace Work;
  const Algorithm Search = CostSearchOf(Options.Search);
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
      R.Records[O.Net] = std::move(Record);
      R.Recorded.push_back(O.Net);
    }
  }
  return Out;
}

} // namespace lee::maze

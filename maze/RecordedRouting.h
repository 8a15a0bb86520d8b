// Routing with each net's search recorded for a replay: net by net over a netlist or over the
// rest of a partly routed board, and rip-up and reroute with a record of each route's search.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"
#include "maze/RecordBudget.h"
#include "maze/Reroute.h"
#include "maze/SearchRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace lee::maze {

// A routing and the searches behind it. Result is the routing as RouteAll gives it (outcomes in
// the order the nets were routed); Records has one entry per net of the netlist, the record of
// its search or null; Recorded lists the nets that have one, in the order they were routed.
// Each record is kept under the budget the routing was given, entered as its search ends, and
// knows how to make its search again once the budget has dropped it.
struct RecordedRouting {
  RoutingResult Result;
  std::vector<std::shared_ptr<const KeptRecord>> Records;
  std::vector<int> Recorded;
};

// Routes Nets on G as RouteAll(G, Nets, Options) does: in Options' order with its search, told
// its Progress and stopped by its Cancel, each net's search recorded up to Cap states (past them
// the record is cut) and kept under Budget (null: a budget of the routing's own, without limit).
// A net keeps its record only when its search ran to its end, routed, walled off or not found: a
// net whose pin is taken, or that a cancel stopped, has none. Options.ObserverFor is not used; the
// records take its place. The records keep the grid to search again on: Same when given, which
// must equal G (so that the routings of one board hold it once, shared), else a copy of G.
RecordedRouting RouteRecorded(const Grid &G, const std::vector<Net> &Nets,
                              const RoutingOptions &Options, std::size_t Cap,
                              std::shared_ptr<RecordBudget> Budget = nullptr,
                              std::shared_ptr<const Grid> Same = nullptr);

// The same for the nets of Order on B, as RouteOnBoard(B, Order, Options) does: the routes
// already laid on B stay and shut their cells, each route found is laid on B, and only the nets
// of Order are in Result and can have a record. Records has one entry per net of B.Nets().
// Same, when given, must equal B.G().
RecordedRouting RouteRecorded(Board &B, const std::vector<int> &Order,
                              const RoutingOptions &Options, std::size_t Cap,
                              std::shared_ptr<RecordBudget> Budget = nullptr,
                              std::shared_ptr<const Grid> Same = nullptr);

// What rip-up and reroute made of a routing, and a record of each route's search.
struct RecordedReroute {
  RerouteReport Report;
  RecordedRouting Routing;
};

// Improves Start, a routing of Nets on G (every net's outcome, routed ones in the order they were
// laid), as RipUpAndReroute(G, Nets, Start, Options) does; Routing.Result is what it leaves of
// Start. Negotiation has no single search to replay: when the result is kept, each routed net
// gets the record, up to Cap states, of the search for its route with every other route laid,
// as the refinement's last pass runs it (CostSearchOf(Options.Search)), in the order of
// Result's outcomes. Options' Cancel stops these searches too: the nets not reached, and the net
// whose search it stopped, have no record. When the result is not kept no net has one. The
// records are kept under Budget, with Same or a copy of G, as RouteRecorded keeps them.
RecordedReroute RerouteRecorded(const Grid &G, const std::vector<Net> &Nets, RoutingResult Start,
                                const RerouteOptions &Options, std::size_t Cap,
                                std::shared_ptr<RecordBudget> Budget = nullptr,
                                std::shared_ptr<const Grid> Same = nullptr);

} // namespace lee::maze

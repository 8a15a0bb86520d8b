// Rip-up and reroute: nets left unroutable by net-by-net routing take their cheapest route
// through other nets' cells, the nets crossed are ripped up and queued again.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace lee::maze {

struct RerouteOptions {
  Algorithm Search = Algorithm::AStar;
  int MaxPasses = 5000;  // rounds over the queue of failed nets
  int Patience = 500;    // rounds in a row without a better result before giving up
  double Seconds = 50.0; // stops starting new rounds after this long
  ProgressReport Progress;
};

// What rip-up and reroute changed: the figures before and after, and whether the new result
// was kept (only when more nets ended routed, or as many at a lower total cost).
struct RerouteReport {
  int RoutedBefore = 0;
  int RoutedAfter = 0;
  std::int64_t CostBefore = 0;
  std::int64_t CostAfter = 0;
  int RipUps = 0; // routes taken out to make room
  int Passes = 0;
  bool Kept = false;
};

// Improves R, a RouteAll result for Nets on G, in place: the outcome order stays the routed
// order that a routes file records.
RerouteReport RipUpAndReroute(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                              const RerouteOptions &Options);

} // namespace lee::maze

// GreedyRipUp: the greedy rip-up and reroute that lee-route used before negotiated congestion,
// kept in the benchmarks as the baseline the newer rerouter is measured against.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"

#include <cstdint>
#include <vector>

namespace lee::maze::bench {

// The limits it ran with in lee-route.
struct GreedyOptions {
  Algorithm Search = Algorithm::AStar;
  int MaxPasses = 5000;  // rounds over the queue of failed nets
  int Patience = 500;    // rounds in a row without a better result before giving up
  double Seconds = 50.0; // stops starting new rounds after this long
};

// The figures before and after, and whether the new result was kept (only when more nets ended
// routed, or as many at a lower total cost).
struct GreedyReport {
  int RoutedBefore = 0;
  int RoutedAfter = 0;
  std::int64_t CostBefore = 0;
  std::int64_t CostAfter = 0;
  int RipUps = 0; // routes taken out to make room
  int Passes = 0;
  bool Kept = false;
};

// Improves R, a RouteAll result for Nets on G, in place: nets left walled off take their cheapest
// route through other nets' cells at a high extra cost, the nets crossed are ripped up and queued
// again, and the best result is polished by routing each net again among all the others. The
// outcome order stays the routed order that a routes file records.
GreedyReport GreedyRipUp(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                         const GreedyOptions &Options);

} // namespace lee::maze::bench

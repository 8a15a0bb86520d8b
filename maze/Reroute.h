// Rip-up and reroute by negotiated congestion: every net routed while cells may be shared, the
// shared cells priced up until the nets settle apart, then each net made as cheap as it can be
// alone given all the others, and nets that cross parted the cheaper way.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace lee::maze {

struct RerouteOptions {
  // Dijkstra or A* (the default); Lee and Hadlock, which do not weigh costs, negotiate with A*.
  Algorithm Search = Algorithm::AStar;
  // Seconds after which the run stops, whatever it is doing (negotiating, routing the nets that
  // fell back, refining; a search under way too), and keeps the best valid routing it has, which
  // need not be refined; 0 for none. Negotiation ends early enough, at its searches' pace, for the
  // nets still shared to be routed net by net before the limit. It is the only clock: without it
  // the same files give the same routes on every machine.
  double TimeLimit = 0;
  ProgressReport Progress; // told after each net
  // Polled between nets and inside each search; once set, the run returns at once with the best
  // valid routing it had finished (the input when negotiation was under way), marked cancelled.
  const std::atomic<bool> *Cancel = nullptr;
};

// The cost search the rerouter runs for A: A itself when it weighs costs, A* for Lee and Hadlock,
// which do not.
inline Algorithm CostSearchOf(Algorithm A) { return MinimisesCost(A) ? A : Algorithm::AStar; }

// What rip-up and reroute did: the ranking before and after, how negotiation ended and what the
// refinement changed.
struct RerouteReport {
  Ranking Before;
  Ranking After;
  int Iterations = 0;  // negotiation iterations run
  int SharedCells = 0; // cells still used by more than one net when negotiation ended
  int FellBack = 0;    // nets taken off shared cells at the end and routed net by net instead
  int RefinePasses = 0;
  int Refined = 0;   // routes the refinement made cheaper, or nets it brought in
  int Displaced = 0; // moves that rerouted a net and the nets in its way (or a group around it)
                     // for a lower total
  bool Kept = false; // the result beats the input in the course's ranking (else R is unchanged)
  bool Cancelled = false;
  bool TimedOut = false; // cut short by the time limit
};

// Improves R, a RouteAll result for Nets on G, in place, never to a worse ranking: negotiated
// congestion, then refinement passes until no single net can be made cheaper alone, with moves
// between them that reroute a net and the nets in its way together, and joint moves of a small
// group around the dearest nets (GroupMoves). It runs this under two negotiation schedules at
// once, the second on a thread of its own, and keeps the cheaper result; the report is that run's.
// The routed nets are written in netlist order (they share no cell, so any order is valid), the
// others after them. Nets is of two-pin nets only (Net::IsTree false for each): lee-route and the
// lab refuse a netlist with a tree before they call it.
RerouteReport RipUpAndReroute(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                              const RerouteOptions &Options);

// Lowers the cost of R, a valid routing for Nets on G, in place and without negotiating, never to
// a worse ranking: the refinement passes, displacement moves and joint moves that RipUpAndReroute
// ends with, so that afterwards no net alone can be made cheaper given all the others. The nets are
// written as RipUpAndReroute writes them when the result is kept (Report.Kept); otherwise R is
// unchanged. The report's negotiation figures stay 0.
RerouteReport PolishRouting(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                            const RerouteOptions &Options);

} // namespace lee::maze

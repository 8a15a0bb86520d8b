// Grading a routes file: each net's route checked in file order against the grid, its pins and
// the routes before it, and optionally whether a cheaper route was open to it, given the routes
// before it or given every other route.
#pragma once

#include "maze/CourseFiles.h"
#include "maze/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lee::maze {

enum class Optimality { NotAsked, Optimal, NotOptimal, NotProved };

// Which routes a net's optimality is judged against: none (not asked), the valid routes before it
// in the file (what net-by-net routing promises), or every other valid route in the file (what
// rip-up and reroute promises: no net alone can be made cheaper).
enum class OptimalityScope { None, Before, All };

// The grade of one block of the routes file.
struct NetCheck {
  int Net = 0;  // index in the netlist
  int Line = 0; // of the block's NetID
  bool Valid = true;
  Fault Why;          // why not valid
  std::string Reason; // Why in lee-route's words
  int ReasonLine = 0;
  bool Routed = false; // the block holds a route, not "unroutable"
  RouteFigures Figures;
  Optimality Verdict = Optimality::NotAsked;
  std::int64_t CheaperCost = 0;  // NotOptimal: a valid route this cheap was open to the net
  bool RoutableAfterAll = false; // NotOptimal for a block written unroutable
  std::int64_t LowerBound = 0;   // NotProved: below every route
  std::int64_t BestKnown = 0;    // NotProved: the cheapest route known
};

// Every block's grade in file order and the course's ranking: nets routed, their total cost.
struct CheckReport {
  std::vector<NetCheck> Nets;
  int Routed = 0;
  std::int64_t TotalCost = 0;
  int Invalid = 0;
  int NotOptimal = 0;
  bool Passed() const { return Invalid == 0 && NotOptimal == 0; }
};

// Grades Blocks, taken as routed in their file order: a route is judged valid against the valid
// routes before it (an invalid route holds no cells). Scope says which routes each valid net is
// then searched against for a cheaper route. A net of more than two pins is a tree (MeasureTree),
// called optimal only when it costs a proved lower bound: the exact tree's cost (CheapestTreeCost
// in maze/Trees.h) where that runs, else the dearest cheapest walk from pin 1 to another pin; and
// not optimal when the exact tree (without a bend penalty) or the grown tree is cheaper.
CheckReport Check(const Grid &G, const std::vector<Net> &Nets,
                  const std::vector<RouteBlock> &Blocks, OptimalityScope Scope);

// "optimal", "not optimal", "optimality not proved", or "" when not asked.
std::string_view OptimalityName(Optimality V);

// The verdict in words, as lee-route prints it after a net's figures: "optimal" (for an unroutable
// block "truly unroutable"), "not optimal: a valid route costs 12", "optimality not proved: lower
// bound 8, best route known 9", or "" when not asked.
std::string VerdictText(const NetCheck &N);

} // namespace lee::maze

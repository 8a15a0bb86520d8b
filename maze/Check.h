// Grading a routes file: each net's route checked in file order against the grid, its pins and
// the routes before it, and optionally whether a cheaper route was open to it.
#pragma once

#include "maze/CourseFiles.h"
#include "maze/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lee::maze {

enum class Optimality { NotAsked, Optimal, NotOptimal, NotProved };

// The grade of one block of the routes file.
struct NetCheck {
  int Net = 0;  // index in the netlist
  int Line = 0; // of the block's NetID
  bool Valid = true;
  std::string Reason; // why not valid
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

// Grades Blocks, taken as routed in their file order: a route is judged against the valid routes
// before it (an invalid route holds no cells). With Optimal, each net is also searched given those
// same routes.
CheckReport Check(const Grid &G, const std::vector<Net> &Nets,
                  const std::vector<RouteBlock> &Blocks, bool Optimal);

// "optimal", "not optimal", "optimality not proved", or "" when not asked.
std::string_view OptimalityName(Optimality V);

} // namespace lee::maze

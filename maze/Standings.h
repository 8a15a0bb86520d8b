// A class's hand-ins for one benchmark ranked as the course ranks them: more nets routed first,
// then a lower total cost; ties share a rank, and a file that cannot be read gets none.
#pragma once

#include "maze/Check.h"
#include "maze/Grid.h"

#include <string>
#include <vector>

namespace lee::maze {

// One routes file's grade, or why it could not be read ("FILE:LINE: message").
struct HandIn {
  std::string File;
  bool Read = false;
  std::string Error;
  CheckReport Report;
  int Optimal = 0; // nets by verdict, when optimality was asked
  int NotOptimal = 0;
  int NotProved = 0;
};

// Reads and grades every routes file in Files against G and Nets with Check at Scope; a file
// that cannot be read keeps its message and the others are still graded.
std::vector<HandIn> GradeHandIns(const Grid &G, const std::vector<Net> &Nets,
                                 const std::vector<std::string> &Files, OptimalityScope Scope);

// Each hand-in's rank in the course's order (1 the best; equal nets routed and total cost share
// a rank, the next rank skipping as many), 0 for a file that could not be read.
std::vector<int> RankHandIns(const std::vector<HandIn> &HandIns);

// The hand-ins' indices in the order a table shows them: by rank, ties in the order given, the
// unreadable files last in the order given.
std::vector<int> StandingsOrder(const std::vector<HandIn> &HandIns, const std::vector<int> &Ranks);

} // namespace lee::maze

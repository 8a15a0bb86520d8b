// Rerouting a small group of nets jointly: the group's routes taken up and negotiated among
// themselves over the board that the other routes leave, kept only when the group's total falls.
#pragma once

#include "maze/Netlist.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace lee::maze {

// Joint moves on a routed board. A move for net I finds I's cheapest way with the other routes
// passable at a surcharge and gathers the nets on that way and the nets that cross those on the
// other layer (when I has no cheaper way, the nets that cross I), takes all their routes up, and
// routes them again three ways: negotiated among themselves, net by net with I first, and net by
// net with I last, every other route and pin an obstacle. The cheapest of the three is kept only
// when every net of the group is routed and their total cost is lower. It reaches what moving one
// net, or one net and those in its way in turn, cannot: a net that hops to the other layer over
// several others in place of all of them hopping over it, or a handful of nets that must change
// sides or layers together.
class GroupMoves {
public:
  // B holds every routed net of Out laid; both must outlive the moves.
  GroupMoves(Board &B, std::vector<NetOutcome> &Out, Algorithm Search,
             const std::atomic<bool> *Cancel);
  ~GroupMoves();
  GroupMoves(const GroupMoves &) = delete;
  GroupMoves &operator=(const GroupMoves &) = delete;

  // Tries the move for net I; true when it lowered the total, and then B and Out hold the new
  // routes, not yet proved the cheapest given all the others. A cancelled search undoes it.
  bool Try(int I);

  // The most nets a move takes up.
  static constexpr std::size_t MaxGroup = 12;
  // The most moves a round tries: on the course-shaped boards the gains come from the few dozen
  // dearest nets, and a move costs a negotiation, so that trying every net of a big board would
  // double its rerouting time for a few more cells.
  static constexpr std::size_t MaxTried = 64;

private:
  struct Impl;
  std::unique_ptr<Impl> P;
};

// The routed nets of Out that cost more than alone on B's grid (every pin reserved, no route
// laid), the dearest over that first (ties in net order), at most Most of them; none when the
// search was cancelled.
std::vector<int> DearestNets(const Board &B, const std::vector<NetOutcome> &Out, Algorithm Search,
                             const std::atomic<bool> *Cancel, std::size_t Most);

} // namespace lee::maze

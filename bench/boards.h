// Boards for the benchmarks: the largest board, empty, with a winding corridor, or walled in.
#pragma once

#include "tests/boards.h"

#include <deque>
#include <vector>

namespace lee::bench {

constexpr int Side = 60;

// Corner to corner on an empty board.
inline TArray EmptyBoard() {
  TArray Cells(Side, std::vector<std::uint8_t>(Side, ccFree));
  Cells[0][0] = ccEnd;
  Cells[Side - 1][Side - 1] = ccStart;
  return Cells;
}

// The longest route that Run still traces: 251 steps from end to start along a corridor.
inline TArray LongestRoute() {
  TArray Cells;
  test::CorridorRoute(Cells, MaxTracedWaveNo + 1);
  return Cells;
}

// An end point walled in on all four sides: the wave runs all 254 passes.
inline TArray BoxedIn() {
  TArray Cells = EmptyBoard();
  Cells[0][0] = ccFree;
  Cells[30][30] = ccEnd;
  Cells[31][30] = Cells[29][30] = Cells[30][31] = Cells[30][29] = ccObstacle;
  return Cells;
}

// A plain queue breadth-first search from the end points until the start point is reached:
// the textbook cost of the same distances.
inline int QueueDistance(TArray &Cells, std::deque<TPoint> &Queue) {
  Queue.clear();
  for (int x = 0; x < Side; ++x)
    for (int y = 0; y < Side; ++y)
      if (Cells[x][y] == ccEnd)
        Queue.push_back({x, y});
  while (!Queue.empty()) {
    const TPoint p = Queue.front();
    Queue.pop_front();
    const int d = Cells[p.X][p.Y];
    for (const TPoint n :
         {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}}) {
      if (n.X < 0 || n.Y < 0 || n.X >= Side || n.Y >= Side)
        continue;
      std::uint8_t &c = Cells[n.X][n.Y];
      if (c == ccStart)
        return d;
      if (c == ccFree && d + 1 < ccStart) {
        c = static_cast<std::uint8_t>(d + 1);
        Queue.push_back(n);
      }
    }
  }
  return LastWavePass;
}

} // namespace lee::bench

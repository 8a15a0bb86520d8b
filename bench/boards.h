// Boards for the benchmarks, all the largest size: empty, a centre end point, random walls, a
// walled-in end point, a winding corridor; and the plain breadth-first search the wave is set
// against.
#pragma once

#include "tests/boards.h"

#include <deque>
#include <random>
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

// From an end point in the middle of an empty board to a start point in a corner.
inline TArray CentreToCorner() {
  TArray Cells(Side, std::vector<std::uint8_t>(Side, ccFree));
  Cells[Side / 2][Side / 2] = ccEnd;
  Cells[0][0] = ccStart;
  return Cells;
}

// Corner to corner with about 30% of the cells walls, the same walls every run: the raw engine
// output is fixed by the standard, unlike the distributions.
inline TArray RandomWalls() {
  TArray Cells = EmptyBoard();
  std::mt19937 Random(10); // a seed whose walls leave the corners joined
  for (auto &Column : Cells)
    for (auto &c : Column)
      if (c == ccFree && Random() % 10 < 3)
        c = ccObstacle;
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
    for (const TNeighbour &n : NeighbourOrder) {
      const TPoint q{p.X + n.Dx, p.Y + n.Dy};
      if (q.X < 0 || q.Y < 0 || q.X >= Side || q.Y >= Side)
        continue;
      std::uint8_t &c = Cells[q.X][q.Y];
      if (c == ccStart)
        return d;
      if (c == ccFree && d + 1 < ccStart) {
        c = static_cast<std::uint8_t>(d + 1);
        Queue.push_back(q);
      }
    }
  }
  return LastWavePass;
}

} // namespace lee::bench

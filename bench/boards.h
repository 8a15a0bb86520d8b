// Boards for the benchmarks: the largest board, empty, with a winding corridor, or walled in.
#pragma once

#include "routing/DinamArray1.h"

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

// The corridor's cells in order: rows 0, 2, 4, ... run alternately right and left, joined at the
// ends; everything else is an obstacle.
inline std::vector<TPoint> Corridor(TArray &Cells, int Length) {
  Cells.assign(Side, std::vector<std::uint8_t>(Side, ccObstacle));
  std::vector<TPoint> Path;
  for (int Lap = 0; static_cast<int>(Path.size()) < Length; ++Lap) {
    for (int i = 0; i < Side && static_cast<int>(Path.size()) < Length; ++i)
      Path.push_back({Lap % 2 == 0 ? i : Side - 1 - i, 2 * Lap});
    if (static_cast<int>(Path.size()) < Length)
      Path.push_back({Lap % 2 == 0 ? Side - 1 : 0, 2 * Lap + 1});
  }
  for (const TPoint &p : Path)
    Cells[p.X][p.Y] = ccFree;
  return Path;
}

// The longest route that Run still traces: 251 steps from end to start.
inline TArray LongestRoute() {
  TArray Cells;
  const auto Path = Corridor(Cells, 252);
  Cells[Path.front().X][Path.front().Y] = ccEnd;
  Cells[Path.back().X][Path.back().Y] = ccStart;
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
    for (const TPoint n : {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1},
                           TPoint{p.X, p.Y - 1}}) {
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

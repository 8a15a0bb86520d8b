// ASCII boards for tests: 'G' end point, 'R' start point, '#' obstacle, '.' free; one string a row.
#pragma once

#include "routing/DinamArray1.h"

#include <deque>
#include <sstream>
#include <string>
#include <vector>

namespace lee::test {

inline std::uint8_t CodeOfSymbol(char c) {
  switch (c) {
  case 'G':
    return ccEnd;
  case 'R':
    return ccStart;
  case '#':
    return ccObstacle;
  default:
    return ccFree;
  }
}

// A grid from rows of one symbol per cell.
inline TArray Board(const std::vector<std::string> &Rows) {
  TArray Grid(Rows.front().size(), std::vector<std::uint8_t>(Rows.size()));
  for (std::size_t y = 0; y < Rows.size(); ++y)
    for (std::size_t x = 0; x < Rows[y].size(); ++x)
      Grid[x][y] = CodeOfSymbol(Rows[y][x]);
  return Grid;
}

// A grid from rows of space-separated tokens: a symbol as in Board, or a wave number.
inline TArray Grid(const std::vector<std::string> &Rows) {
  std::vector<std::vector<std::string>> Tokens;
  for (const auto &Row : Rows) {
    std::istringstream In(Row);
    Tokens.emplace_back();
    for (std::string t; In >> t;)
      Tokens.back().push_back(t);
  }
  TArray Result(Tokens.front().size(), std::vector<std::uint8_t>(Tokens.size()));
  for (std::size_t y = 0; y < Tokens.size(); ++y)
    for (std::size_t x = 0; x < Tokens[y].size(); ++x) {
      const std::string &t = Tokens[y][x];
      Result[x][y] = (t[0] >= '0' && t[0] <= '9') ? static_cast<std::uint8_t>(std::stoi(t))
                                                  : CodeOfSymbol(t[0]);
    }
  return Result;
}

// The grid as token rows, the form Grid reads; shows a failing comparison as a picture.
inline std::string Show(const TArray &Cells) {
  std::string Out;
  const std::size_t Rows = Cells.empty() ? 0 : Cells.front().size();
  for (std::size_t y = 0; y < Rows; ++y) {
    Out += "\n";
    for (std::size_t x = 0; x < Cells.size(); ++x) {
      const int c = Cells[x][y];
      Out += c == ccEnd        ? "G"
             : c == ccStart    ? "R"
             : c == ccObstacle ? "#"
             : c == ccFree     ? "."
                               : std::to_string(c);
      Out += x + 1 < Cells.size() ? " " : "";
    }
  }
  return Out;
}

inline int Cols(const TArray &Cells) { return static_cast<int>(Cells.size()); }
inline int Rows(const TArray &Cells) {
  return Cells.empty() ? 0 : static_cast<int>(Cells.front().size());
}

// A 60 x 60 board of obstacles with a one-cell-wide winding corridor: rows 0, 2, 4, ... run
// alternately right and left, joined at the ends through rows 1, 3, .... Returns the corridor's
// cells in order; the corridor has no short cuts, so its k-th cell is k steps from the first.
inline std::vector<TPoint> Serpentine(TArray &Cells, int Length) {
  constexpr int Side = 60;
  Cells.assign(Side, std::vector<std::uint8_t>(Side, ccObstacle));
  std::vector<TPoint> Path;
  for (int Lap = 0; static_cast<int>(Path.size()) < Length; ++Lap) {
    const int y = 2 * Lap;
    for (int i = 0; i < Side && static_cast<int>(Path.size()) < Length; ++i)
      Path.push_back({Lap % 2 == 0 ? i : Side - 1 - i, y});
    if (static_cast<int>(Path.size()) < Length)
      Path.push_back({Lap % 2 == 0 ? Side - 1 : 0, y + 1});
  }
  for (const TPoint &p : Path)
    Cells[p.X][p.Y] = ccFree;
  return Path;
}

// The corridor with an end point at its first cell and a start point Steps cells down it.
inline std::vector<TPoint> CorridorRoute(TArray &Cells, int Steps) {
  std::vector<TPoint> Path = Serpentine(Cells, Steps + 1);
  Cells[Path.front().X][Path.front().Y] = ccEnd;
  Cells[Path.back().X][Path.back().Y] = ccStart;
  return Path;
}

// Distances from the end points through free cells, by a plain queue; -1 where unreachable.
inline std::vector<std::vector<int>> BreadthFirst(const TArray &Cells) {
  const int W = Cols(Cells), H = Rows(Cells);
  std::vector<std::vector<int>> Dist(W, std::vector<int>(H, -1));
  std::deque<TPoint> Queue;
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y)
      if (Cells[x][y] == ccEnd) {
        Dist[x][y] = 0;
        Queue.push_back({x, y});
      }
  while (!Queue.empty()) {
    const TPoint p = Queue.front();
    Queue.pop_front();
    for (const TNeighbour &d : NeighbourOrder) {
      const int x = p.X + d.Dx, y = p.Y + d.Dy;
      if (x < 0 || y < 0 || x >= W || y >= H || Dist[x][y] >= 0)
        continue;
      if (Cells[x][y] == ccFree || Cells[x][y] == ccStart) {
        Dist[x][y] = Dist[p.X][p.Y] + 1;
        if (Cells[x][y] == ccFree)
          Queue.push_back({x, y});
      }
    }
  }
  return Dist;
}

} // namespace lee::test

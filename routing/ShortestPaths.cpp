// The cells of every shortest path, from the wave run once from each end.
#include "routing/ShortestPaths.h"

namespace lee {

namespace {

constexpr int Unreached = -1;

bool OnGrid(const TArray &Grid, TPoint p) {
  return p.X >= 0 && p.Y >= 0 && p.X < static_cast<int>(Grid.size()) &&
         p.Y < static_cast<int>(Grid[p.X].size());
}

// The wave's distance from From to every cell, as PropagateWave numbers the free cells of Read
// with From the only end point and To the only start point; Unreached where it did not number.
// Steps is the distance to To, or Unreached when the wave never touched it in time.
std::vector<std::vector<int>> WaveFrom(const TArray &Read, TPoint From, TPoint To, int &Steps) {
  TArray Waved = Read;
  for (auto &Column : Waved)
    for (std::uint8_t &c : Column)
      if (c != ccFree)
        c = ccObstacle;
  Waved[From.X][From.Y] = ccEnd;
  Waved[To.X][To.Y] = ccStart;
  const int Cols = static_cast<int>(Waved.size());
  const int Rows = Cols ? static_cast<int>(Waved.front().size()) : 0;
  int No = 0;
  PropagateWave(Cols, Rows, Waved, No);
  // Touched in pass i: i + 1 steps. A pass above MaxTracedWaveNo is one a Run does not trace,
  // and its numbers would meet the start point's code.
  Steps = No <= MaxTracedWaveNo ? No + 1 : Unreached;
  std::vector<std::vector<int>> Dist(Cols, std::vector<int>(Rows, Unreached));
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y)
      if (Read[x][y] == ccFree && Waved[x][y] != ccFree)
        Dist[x][y] = Waved[x][y];
  Dist[From.X][From.Y] = 0;
  if (Steps != Unreached)
    Dist[To.X][To.Y] = Steps;
  return Dist;
}

} // namespace

std::vector<TPoint> ShortestPathCells(const TArray &Read, TPoint Start, TPoint End) {
  if (!OnGrid(Read, Start) || !OnGrid(Read, End) || Start == End)
    return {};
  int Steps = Unreached, Back = Unreached;
  const std::vector<std::vector<int>> FromEnd = WaveFrom(Read, End, Start, Steps);
  if (Steps == Unreached)
    return {};
  const std::vector<std::vector<int>> FromStart = WaveFrom(Read, Start, End, Back);
  std::vector<TPoint> OnPath;
  for (int x = 0; x < static_cast<int>(Read.size()); ++x)
    for (int y = 0; y < static_cast<int>(Read[x].size()); ++y)
      if (FromEnd[x][y] != Unreached && FromStart[x][y] != Unreached &&
          FromEnd[x][y] + FromStart[x][y] == Steps)
        OnPath.push_back({x, y});
  return OnPath;
}

} // namespace lee

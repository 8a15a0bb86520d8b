// The grid's constructor and the cost model.
#include "maze/Grid.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace lee::maze {

Grid::Grid(int X, int Y, std::int32_t Bend, std::int32_t Via, std::int32_t Cost)
    : X(X), Y(Y), BendPenalty(Bend), ViaPenalty(Via),
      Costs(static_cast<std::size_t>(2) * X * Y, Cost) {}

RouteFigures Measure(const Grid &G, const Route &Path) {
  return MeasureWith(Path, G.BendPenalty, G.ViaPenalty,
                     [&G](const Cell &C) { return PinCost(G.Cost(C)); });
}

bool IsPinOf(const Net &N, const Cell &C) {
  return C == N.Pin1 || C == N.Pin2 ||
         std::find(N.MorePins.begin(), N.MorePins.end(), C) != N.MorePins.end();
}

RouteFigures MeasureTree(const Grid &G, const Route &Walk) {
  constexpr unsigned Across = 1, Along = 2;
  RouteFigures F;
  std::unordered_map<int, unsigned> Runs; // cell index -> the directions of its planar steps
  std::unordered_set<std::int64_t> Steps; // distinct steps, as their two cells' indices
  Runs.reserve(Walk.Cells.size());
  for (std::size_t i = 0; i < Walk.Cells.size(); ++i) {
    const Cell &C = Walk.Cells[i];
    const int Here = G.Index(C);
    if (Runs.emplace(Here, 0u).second) {
      F.Cost += PinCost(G.Cost(C));
      ++F.Length;
    }
    if (i == 0)
      continue;
    const Cell &P = Walk.Cells[i - 1];
    const int There = G.Index(P);
    const auto [Low, High] = std::minmax(Here, There);
    if (!Steps.insert((static_cast<std::int64_t>(Low) << 32) | High).second)
      continue; // stepping back over the tree
    if (IsVia(P, C)) {
      ++F.Vias;
      continue;
    }
    const unsigned Run = P.Y == C.Y ? Across : Along;
    Runs[Here] |= Run;
    Runs[There] |= Run;
  }
  for (const auto &[Index, Run] : Runs)
    F.Bends += Run == (Across | Along);
  F.Cost += static_cast<std::int64_t>(F.Bends) * G.BendPenalty +
            static_cast<std::int64_t>(F.Vias) * G.ViaPenalty;
  return F;
}

RouteFigures MeasureNet(const Grid &G, const Net &N, const Route &Path) {
  return N.IsTree() ? MeasureTree(G, Path) : Measure(G, Path);
}

std::int32_t CheapestCell(const Grid &G) {
  std::int32_t Min = MaxCellCost;
  for (const std::int32_t C : G.Costs)
    if (C > 0 && C < Min)
      Min = C;
  return Min;
}

int PinDistance(const Net &N) {
  return std::abs(N.Pin1.X - N.Pin2.X) + std::abs(N.Pin1.Y - N.Pin2.Y);
}

} // namespace lee::maze

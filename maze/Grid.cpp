// The grid's constructor and the cost model.
#include "maze/Grid.h"

#include <algorithm>
#include <cstdlib>

namespace lee::maze {

// The cast comes first so that 2 * X * Y is multiplied as size_t, not int: 3 x 2 gives 12 entries.
Grid::Grid(int X, int Y, std::int32_t Bend, std::int32_t Via, std::int32_t Cost)
    : X(X), Y(Y), BendPenalty(Bend), ViaPenalty(Via),
      Costs(static_cast<std::size_t>(2) * X * Y, Cost) {}

RouteFigures Measure(const Grid &G, const Route &Path) {
  // Without PinCost a blocked pin's negative cost would lower the route's total.
  return MeasureWith(Path, G.BendPenalty, G.ViaPenalty,
                     [&G](const Cell &C) { return PinCost(G.Cost(C)); });
}

bool IsPinOf(const Net &N, const Cell &C) {
  return C == N.Pin1 || C == N.Pin2 ||
         std::find(N.MorePins.begin(), N.MorePins.end(), C) != N.MorePins.end();
}

RouteFigures MeasureTree(const Grid &G, const Route &Walk) {
  return MeasureTreeWith(
      Walk, G.BendPenalty, G.ViaPenalty, [&G](const Cell &C) { return PinCost(G.Cost(C)); },
      [&G](const Cell &C) { return G.Index(C); });
}

RouteFigures MeasureNet(const Grid &G, const Net &N, const Route &Path) {
  // Measure on a tree's walk would charge again for each cell stepped back over.
  return N.IsTree() ? MeasureTree(G, Path) : Measure(G, Path);
}

std::int32_t CheapestCell(const Grid &G) {
  std::int32_t Min = MaxCellCost;
  // Blocked cells are passed over: costs 5, -1 and 3 give 3.
  for (const std::int32_t C : G.Costs)
    if (C > 0 && C < Min)
      Min = C;
  return Min;
}

int PinDistance(const Net &N) {
  // Layers are not counted: (2, 3) and (5, 1) are 3 + 2 = 5 apart even when a via is needed.
  return std::abs(N.Pin1.X - N.Pin2.X) + std::abs(N.Pin1.Y - N.Pin2.Y);
}

} // namespace lee::maze

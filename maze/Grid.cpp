// The grid's constructor and the cost model.
#include "maze/Grid.h"

#include <algorithm>
#include <cstdlib>

namespace lee::maze {

Grid::Grid(int X, int Y, std::int32_t Bend, std::int32_t Via, std::int32_t Cost)
    : X(X), Y(Y), BendPenalty(Bend), ViaPenalty(Via),
      Costs(static_cast<std::size_t>(2) * X * Y, Cost) {}

RouteFigures Measure(const Grid &G, const Route &Path) {
  RouteFigures F;
  F.Length = static_cast<int>(Path.Cells.size());
  int LastDx = 0, LastDy = 0; // the run's direction; none at the start and after a via
  for (std::size_t i = 0; i < Path.Cells.size(); ++i) {
    const Cell &C = Path.Cells[i];
    const std::int32_t Cost = G.Cost(C);
    F.Cost += Cost > 0 ? Cost : BlockedPinCost;
    if (i == 0)
      continue;
    const Cell &P = Path.Cells[i - 1];
    if (P.X == C.X && P.Y == C.Y) {
      ++F.Vias;
      LastDx = LastDy = 0;
      continue;
    }
    const int Dx = C.X - P.X, Dy = C.Y - P.Y;
    if ((LastDx != 0 || LastDy != 0) && (Dx != LastDx || Dy != LastDy))
      ++F.Bends;
    LastDx = Dx;
    LastDy = Dy;
  }
  F.Cost += static_cast<std::int64_t>(F.Bends) * G.BendPenalty +
            static_cast<std::int64_t>(F.Vias) * G.ViaPenalty;
  return F;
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

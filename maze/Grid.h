// The two-layer cost grid, nets and routes, and Measure: the one place where a route's cost is
// worked out.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lee::maze {

// Cell costs: 1 is free, more is dearer, negative is blocked.
constexpr std::int32_t MinCellCost = 1;
constexpr std::int32_t MaxCellCost = 1'000'000;
constexpr std::int32_t MaxPenalty = 1'000'000;
constexpr std::int64_t MaxGridCells = 16'777'216; // X * Y, per layer
// The largest side the lab makes, edits or opens, and the most cells of a layer it takes.
constexpr int MaxEditedSide = 2000;
constexpr std::int64_t MaxEditedCells = std::int64_t{MaxEditedSide} * MaxEditedSide;
// Whether the lab takes an X x Y grid: each side 1..MaxEditedSide and X * Y at most
// MaxEditedCells.
inline bool Editable(std::int64_t X, std::int64_t Y) {
  return X >= 1 && X <= MaxEditedSide && Y >= 1 && Y <= MaxEditedSide && X * Y <= MaxEditedCells;
}
// What a pin on a blocked cell costs its own net.
constexpr std::int32_t BlockedPinCost = 1;
// What its own net pays to enter a pin cell of grid cost Cost: a blocked pin costs BlockedPinCost.
inline std::int32_t PinCost(std::int32_t Cost) { return Cost > 0 ? Cost : BlockedPinCost; }

// One cell of the grid: Layer 0 or 1 (written 1 or 2 in the course files), 0 <= X < Grid::X,
// 0 <= Y < Grid::Y.
struct Cell {
  int Layer = 0;
  int X = 0;
  int Y = 0;
  friend bool operator==(const Cell &, const Cell &) = default;
};

// True when A and B, consecutive cells of a route, are a via: one (x, y) on both layers.
inline bool IsVia(const Cell &A, const Cell &B) {
  return A.X == B.X && A.Y == B.Y && A.Layer != B.Layer;
}

// Both layers of X x Y cells with their costs, and the penalties of a bend and of a via. Cells
// are numbered (y * X + x) * 2 + layer, so both layers of one (x, y) are neighbours in Costs.
struct Grid {
  int X = 0;
  int Y = 0;
  std::int32_t BendPenalty = 0;
  std::int32_t ViaPenalty = 0;
  std::vector<std::int32_t> Costs; // 2 * X * Y

  Grid() = default;
  // An X x Y grid with every cell of both layers at Cost.
  Grid(int X, int Y, std::int32_t Bend, std::int32_t Via, std::int32_t Cost = MinCellCost);

  int Index(const Cell &C) const { return (C.Y * X + C.X) * 2 + C.Layer; }
  Cell CellOf(int Index) const {
    const int Xy = Index / 2;
    return {Index % 2, Xy % X, Xy / X};
  }
  bool Contains(const Cell &C) const {
    return C.Layer >= 0 && C.Layer < 2 && C.X >= 0 && C.X < X && C.Y >= 0 && C.Y < Y;
  }
  std::int32_t Cost(const Cell &C) const { return Costs[Index(C)]; }
  std::int32_t &Cost(const Cell &C) { return Costs[Index(C)]; }
  int CellCount() const { return 2 * X * Y; }
  // The same size, penalties and costs.
  friend bool operator==(const Grid &, const Grid &) = default;
};

// Most pins a net may have.
constexpr int MaxNetPins = 1000;

// A net joins its pins; Id is the course file's NetID. Pin1 and Pin2 are the first two, MorePins
// the others of a net of more than two pins (empty for a two-pin net).
struct Net {
  int Id = 0;
  Cell Pin1;
  Cell Pin2;
  std::vector<Cell> MorePins{};
  int PinCount() const { return 2 + static_cast<int>(MorePins.size()); }
  // Pin I, 0 <= I < PinCount(): Pin1, Pin2, then MorePins.
  const Cell &Pin(int I) const { return I == 0 ? Pin1 : I == 1 ? Pin2 : MorePins[I - 2]; }
  bool IsTree() const { return !MorePins.empty(); }
  // Every pin in order, Pin1 first, without a copy: for (const Cell &P : N.Pins()).
  struct PinList {
    struct Iterator {
      const Net *Of;
      int I;
      const Cell &operator*() const { return Of->Pin(I); }
      Iterator &operator++() {
        ++I;
        return *this;
      }
      bool operator!=(const Iterator &Other) const { return I != Other.I; }
    };
    const Net *Of;
    Iterator begin() const { return {Of, 0}; }
    Iterator end() const { return {Of, Of->PinCount()}; }
  };
  PinList Pins() const { return {this}; }
  friend bool operator==(const Net &, const Net &) = default;
};

// True when C is one of N's pins.
bool IsPinOf(const Net &N, const Cell &C);

// A route's cells in order from pin 1 to pin 2; two consecutive cells of one (x, y) are a via
// (IsVia). A net of more than two pins is routed by a tree, written as a walk through it from pin
// 1 that steps back over cells already walked where the tree branches (MeasureTree).
struct Route {
  std::vector<Cell> Cells;
  bool Empty() const { return Cells.empty(); }
};

// A net's route in a routes file: Net is the index in the netlist, an empty Path an unroutable net.
struct NetRoute {
  int Net = 0;
  Route Path;
};

// A route's figures: Cost is the sum of its cells' costs (a blocked cell, as on a pin, at
// BlockedPinCost) plus the penalties; Length counts its cells.
struct RouteFigures {
  std::int64_t Cost = 0;
  int Length = 0;
  int Bends = 0;
  int Vias = 0;
};

// The figures of Path on G. A bend is a change of direction between two planar moves with no via
// between them: a via starts a new straight run. Path must be a chain of neighbouring cells.
RouteFigures Measure(const Grid &G, const Route &Path);

// The same figures with each cell's cost from CostOf (cell -> cost) and the penalties given: the
// one walk over a route's moves that Measure and the searches share.
template <class CostOf>
RouteFigures MeasureWith(const Route &Path, std::int64_t Bend, std::int64_t Via, CostOf &&Cost) {
  RouteFigures F;
  F.Length = static_cast<int>(Path.Cells.size());
  int LastDx = 0, LastDy = 0; // the run's direction; none at the start and after a via
  for (std::size_t i = 0; i < Path.Cells.size(); ++i) {
    const Cell &C = Path.Cells[i];
    F.Cost += Cost(C);
    if (i == 0)
      continue;
    const Cell &P = Path.Cells[i - 1];
    if (IsVia(P, C)) {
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
  F.Cost += static_cast<std::int64_t>(F.Bends) * Bend + static_cast<std::int64_t>(F.Vias) * Via;
  return F;
}

// The figures of a tree on G, Walk a chain of neighbouring cells through it: each distinct cell's
// cost once (a blocked one at BlockedPinCost), the via penalty once per distinct via, and the
// bend penalty once for every cell whose tree steps on its layer run both across and along (a
// turn, a T or a cross). Length counts the distinct cells. On a path this is Measure's count.
RouteFigures MeasureTree(const Grid &G, const Route &Walk);

// The same figures with each cell's cost from CostOf and the penalties given, cells told apart
// by IndexOf (cell -> int): the one count of a tree that MeasureTree and the tree growth share.
template <class CostOf, class IndexOf>
RouteFigures MeasureTreeWith(const Route &Walk, std::int64_t Bend, std::int64_t Via, CostOf &&Cost,
                             IndexOf &&Index) {
  constexpr unsigned Across = 1, Along = 2;
  RouteFigures F;
  std::unordered_map<int, unsigned> Runs; // cell -> the directions of its planar steps
  std::unordered_set<std::int64_t> Steps; // distinct steps, as their two cells' indices
  Runs.reserve(Walk.Cells.size());
  for (std::size_t i = 0; i < Walk.Cells.size(); ++i) {
    const Cell &C = Walk.Cells[i];
    const int Here = Index(C);
    if (Runs.emplace(Here, 0u).second) {
      F.Cost += Cost(C);
      ++F.Length;
    }
    if (i == 0)
      continue;
    const Cell &P = Walk.Cells[i - 1];
    const int There = Index(P);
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
  for (const auto &Each : Runs)
    F.Bends += Each.second == (Across | Along);
  F.Cost += static_cast<std::int64_t>(F.Bends) * Bend + static_cast<std::int64_t>(F.Vias) * Via;
  return F;
}

// Net N's route figures: Measure for a two-pin net, MeasureTree for a tree.
RouteFigures MeasureNet(const Grid &G, const Net &N, const Route &Path);

// The course's ranking of a routing: more nets routed first, then a lower total cost.
struct Ranking {
  int Routed = 0;
  std::int64_t TotalCost = 0;
  void Add(const RouteFigures &F) {
    ++Routed;
    TotalCost += F.Cost;
  }
  bool Beats(const Ranking &Other) const {
    return Routed > Other.Routed || (Routed == Other.Routed && TotalCost < Other.TotalCost);
  }
};

// The cheapest unblocked cell cost on G (MaxCellCost when every cell is blocked).
std::int32_t CheapestCell(const Grid &G);

// Manhattan distance between a net's pins on the plane.
int PinDistance(const Net &N);

} // namespace lee::maze

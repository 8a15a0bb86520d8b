// Boards shaped like the course's benchmark files, in two families: rows of pins drawn after the
// figures of the real files, and the older congested shapes with bands and hot spots. Only the
// pins are blocked; every other cell of both layers costs 1.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"
#include "maze_boards.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lee::maze::bench {

// How one board is drawn. Pins sit in Rows horizontal bands RowHeight cells high, evenly spaced
// like standard-cell rows, except that pin 1 of HotPercent of the nets lies in one of HotSpots
// squares HotSide wide, which many routes must then leave at once. A net's pin distance (on the
// plane) spreads over MeanDistance +- Spread, thickest at the mean; ViaPercent of the nets have
// their pins on different layers.
struct CourseShape {
  std::string_view Name;
  int X = 0;
  int Y = 0;
  int Nets = 0;
  std::int32_t Bend = 0;
  std::int32_t Via = 0;
  unsigned Seed = 0;
  int Rows = 0;
  int RowHeight = 0;
  int HotSpots = 0;
  int HotSide = 0;
  int HotPercent = 0;
  int MeanDistance = 0;
  int Spread = 0;
  int ViaPercent = 0;
};

// The shapes of the course's files bench5 (317 x 127, 128 nets), fract2 (231 x 127, 125 nets) and
// primary1 (492 x 379, 830 nets), and primary1's nets on a 500 x 400 board. The mean distances
// put each net's cheapest route alone near the course files' average (about 70 on bench5 and
// fract2, 114 on primary1), and the rows are few and dense enough that net-by-net routing in file
// order walls some nets off and the routed ones pay a fifth to a half above that bound, as on the
// course's files. A bend costs a few cells and a via a short detour, so that neither leaving a
// straight line nor escaping a crowd on the other layer is free.
inline constexpr std::array<CourseShape, 4> CourseShapes{{
    // Name, X, Y, Nets, Bend, Via, Seed, Rows, RowHeight, HotSpots, HotSide, HotPercent,
    // MeanDistance, Spread, ViaPercent.
    // Two long crowded rows: most nets run along one of them, the rest hop to the other.
    {"bench5-like", 317, 127, 128, 3, 10, 5, 2, 2, 2, 12, 20, 66, 40, 50},
    // Narrower, with about as many nets over three rows; dearer bends, cheaper vias.
    {"fract2-like", 231, 127, 125, 4, 8, 2, 3, 2, 2, 10, 20, 63, 40, 50},
    // Sixteen rows and eight hot spots, longer nets; a via priced like a dozen cells.
    {"primary1-like", 492, 379, 830, 3, 12, 1, 16, 2, 8, 16, 25, 103, 70, 50},
    {"primary1-500x400", 500, 400, 830, 3, 12, 7, 16, 2, 8, 16, 25, 103, 70, 50},
}};

// Uniform in [Lo, Hi] from Rng's raw output, not through std's distributions, whose draws differ
// between standard libraries: a shape's board is the same wherever it is drawn.
inline int Uniform(std::mt19937 &Rng, int Lo, int Hi) {
  const std::uint64_t Span = static_cast<std::uint64_t>(Hi - Lo) + 1;
  return Lo + static_cast<int>((static_cast<std::uint64_t>(Rng()) * Span) >> 32);
}

// Adds the net P1-P2 to B, numbered after the last, when both pins fit (Fits is asked of P2 with
// P1 already marked): marks them in Pin and blocks them (-1) on the grid.
template <class FitsFn>
void AddNet(Generated &B, std::vector<std::uint8_t> &Pin, const Cell &P1, const Cell &P2,
            FitsFn &&Fits) {
  if (P1 == P2 || !Fits(P1))
    return;
  Pin[B.G.Index(P1)] = 1;
  if (!Fits(P2)) {
    Pin[B.G.Index(P1)] = 0;
    return;
  }
  Pin[B.G.Index(P2)] = 1;
  B.G.Cost(P1) = B.G.Cost(P2) = -1;
  B.Nets.push_back({static_cast<int>(B.Nets.size()) + 1, P1, P2});
}

// The board of shape S: pins blocked (-1), every other cell of both layers at cost 1, nets
// numbered 1.. in file order. No two nets share a pin cell, and every pin keeps two neighbours
// (planar or through a via) that are no pin, so that pins alone wall no net off.
inline Generated GenerateShape(const CourseShape &S) {
  std::mt19937 Rng(S.Seed);
  Generated B{Grid(S.X, S.Y, S.Bend, S.Via), {}};
  std::vector<std::uint8_t> Pin(static_cast<std::size_t>(B.G.CellCount()));
  const int Pitch = S.Y / S.Rows;
  const auto RowTop = [&](int Row) { return Row * Pitch + (Pitch - S.RowHeight) / 2; };
  const auto InRow = [&](int Row) { return RowTop(Row) + Uniform(Rng, 0, S.RowHeight - 1); };
  std::vector<Cell> Spots;
  for (int H = 0; H < S.HotSpots; ++H)
    Spots.push_back({0, Uniform(Rng, S.HotSide, S.X - 1 - S.HotSide),
                     Uniform(Rng, S.HotSide, S.Y - 1 - S.HotSide)});

  const auto IsPin = [&](const Cell &C) { return B.G.Contains(C) && Pin[B.G.Index(C)] != 0; };
  const auto OpenNeighbours = [&](const Cell &C) {
    int Open = !IsPin({1 - C.Layer, C.X, C.Y});
    for (int D = 0; D < 4; ++D) {
      const Cell N{C.Layer, C.X + PlanarDx[D], C.Y + PlanarDy[D]};
      Open += B.G.Contains(N) && !IsPin(N);
    }
    return Open;
  };
  // Whether C can take a pin: free, and after it every pin at or beside C keeps two ways out.
  const auto Fits = [&](const Cell &C) {
    if (!B.G.Contains(C) || IsPin(C))
      return false;
    Pin[B.G.Index(C)] = 1;
    bool Ok = OpenNeighbours(C) >= 2;
    const Cell Via{1 - C.Layer, C.X, C.Y};
    Ok = Ok && (!IsPin(Via) || OpenNeighbours(Via) >= 2);
    for (int D = 0; D < 4 && Ok; ++D) {
      const Cell N{C.Layer, C.X + PlanarDx[D], C.Y + PlanarDy[D]};
      Ok = !IsPin(N) || OpenNeighbours(N) >= 2;
    }
    Pin[B.G.Index(C)] = 0;
    return Ok;
  };

  for (int Tries = 0; static_cast<int>(B.Nets.size()) < S.Nets; ++Tries) {
    if (Tries > 1000 * S.Nets)
      throw std::runtime_error("no room for the pins of " + std::string(S.Name));
    Cell P1{Uniform(Rng, 0, 1), 0, 0};
    const bool Hot = !Spots.empty() && Uniform(Rng, 0, 99) < S.HotPercent;
    if (Hot) {
      const Cell &Spot = Spots[Uniform(Rng, 0, static_cast<int>(Spots.size()) - 1)];
      P1.X = Spot.X + Uniform(Rng, -S.HotSide / 2, S.HotSide / 2);
      P1.Y = Spot.Y + Uniform(Rng, -S.HotSide / 2, S.HotSide / 2);
    } else {
      P1.X = Uniform(Rng, 0, S.X - 1);
      P1.Y = InRow(Uniform(Rng, 0, S.Rows - 1));
    }
    // Two uniform draws summed: the distance is likeliest at the mean and thins out to each side.
    const int Distance = std::max(2, S.MeanDistance - S.Spread + Uniform(Rng, 0, S.Spread) +
                                         Uniform(Rng, 0, S.Spread));
    const int Dy = Uniform(Rng, 0, Distance);
    int X2 = P1.X + (Uniform(Rng, 0, 1) ? Distance - Dy : Dy - Distance);
    int Y2 = P1.Y + (Uniform(Rng, 0, 1) ? Dy : -Dy);
    // Off the board on an axis: the other way along it instead.
    if (X2 < 0 || X2 >= S.X)
      X2 = 2 * P1.X - X2;
    if (Y2 < 0 || Y2 >= S.Y)
      Y2 = 2 * P1.Y - Y2;
    // Pin 2 always lies in a row: the one nearest where the distance put it.
    const int Row = std::clamp((Y2 - RowTop(0) + Pitch / 2) / std::max(1, Pitch), 0, S.Rows - 1);
    Y2 = InRow(Row);
    const int Layer2 = Uniform(Rng, 0, 99) < S.ViaPercent ? 1 - P1.Layer : P1.Layer;
    const Cell P2{Layer2, X2, Y2};
    AddNet(B, Pin, P1, P2, Fits);
  }
  return B;
}

// A board drawn after the course's real files: every pin on layer 1, on one of Rows rows
// RowPitch cells apart from y = FirstRow (standard-cell rows), its x one of Columns values drawn
// once per board, and no two pins neighbours. A net's pin distance |dx| + |dy| is the sum of
// Spread geometric draws of mean MeanDistance / Spread (few draws: a long tail); the vertical part
// takes a whole number of rows, uniform up to the distance. Each row's share of the pins is
// drawn between half and one and a half times the mean.
struct RowShape {
  std::string_view Name;
  int X = 0;
  int Y = 0;
  int Nets = 0;
  int Rows = 0;
  int Columns = 0;
  int MeanDistance = 0;
  int Spread = 1;
  std::int32_t Bend = 10;
  std::int32_t Via = 20;
  int FirstRow = 13;
  int RowPitch = 18;
};

// The real files' sizes: bench5 (317 x 127, 128 nets on 6 rows), fract2 (231 x 127, 125 nets on 6
// rows) and primary1 (492 x 379, 830 nets on 20 rows), bend 10 and via 20. Columns and the
// distance's mean and spread were set so that the generated boards' distinct pin x and distance
// mean, median and largest come near the real files' (153, 50, 45, 176 on bench5; 122, 50, 40,
// 187 on fract2; 318, 92, 72, 448 on primary1); course_boards prints the figures drawn.
inline constexpr std::array<RowShape, 3> RowShapes{{
    // Name, X, Y, Nets, Rows, Columns, MeanDistance, Spread; bend 10, via 20, rows from y = 13
    // every 18 cells.
    {"bench5-rows", 317, 127, 128, 6, 210, 52, 3},
    {"fract2-rows", 231, 127, 125, 6, 140, 53, 2},
    {"primary1-rows", 492, 379, 830, 20, 320, 92, 2},
}};

// primary1's rows at four times its size: twice as wide and as high, twice the rows and columns,
// four times the nets at the same distances, for what grows with the board (a time limit's
// fallback, a run's memory). course_boards writes it at the first seed only.
inline constexpr RowShape BigRowShape{"primary1-rows-x4", 984, 758, 3320, 40, 640, 92, 2};

// Each row shape is drawn at these seeds, so that a figure holds across boards, not on one.
inline constexpr std::array<unsigned, 3> RowSeeds{1, 2, 3};

// A count of trials until a 1-in-(Mean + 1) draw comes up: Mean + 1 on average, from Uniform alone.
inline int Geometric(std::mt19937 &Rng, int Mean) {
  int Count = 1;
  while (Uniform(Rng, 0, Mean) != 0)
    ++Count;
  return Count;
}

// The board of row shape S at Seed: nets numbered 1.. in file order, both pins of each on layer 1
// and blocked (-1), every other cell of both layers at 1.
inline Generated GenerateRows(const RowShape &S, unsigned Seed) {
  std::mt19937 Rng(Seed);
  Generated B{Grid(S.X, S.Y, S.Bend, S.Via), {}};
  if (S.FirstRow + (S.Rows - 1) * S.RowPitch >= S.Y || S.Columns > S.X)
    throw std::runtime_error("the rows or columns of " + std::string(S.Name) + " do not fit");
  // The columns: a shuffle of every x, its first Columns kept in order.
  std::vector<int> Columns(static_cast<std::size_t>(S.X));
  std::iota(Columns.begin(), Columns.end(), 0);
  for (int I = S.X - 1; I > 0; --I)
    std::swap(Columns[I], Columns[Uniform(Rng, 0, I)]);
  Columns.resize(static_cast<std::size_t>(S.Columns));
  std::sort(Columns.begin(), Columns.end());
  const auto Column = [&](int X) {
    const auto It = std::lower_bound(Columns.begin(), Columns.end(), X);
    if (It == Columns.end())
      return Columns.back();
    if (It == Columns.begin() || *It - X < X - *(It - 1))
      return *It;
    return *(It - 1);
  };
  // Row weights, and a draw of a row by weight.
  std::vector<int> Weight(static_cast<std::size_t>(S.Rows));
  int TotalWeight = 0;
  for (int &W : Weight)
    TotalWeight += W = Uniform(Rng, 50, 150);
  const auto DrawRow = [&] {
    int Pick = Uniform(Rng, 0, TotalWeight - 1), Row = 0;
    while (Pick >= Weight[Row])
      Pick -= Weight[Row++];
    return Row;
  };
  const auto RowY = [&](int Row) { return S.FirstRow + Row * S.RowPitch; };

  std::vector<std::uint8_t> Pin(static_cast<std::size_t>(B.G.CellCount()));
  const auto IsPin = [&](int X, int Y) {
    return X >= 0 && X < S.X && Y >= 0 && Y < S.Y && Pin[B.G.Index({0, X, Y})] != 0;
  };
  // Free, and no pin beside it.
  const auto Fits = [&](const Cell &C) {
    if (IsPin(C.X, C.Y))
      return false;
    for (int D = 0; D < 4; ++D)
      if (IsPin(C.X + PlanarDx[D], C.Y + PlanarDy[D]))
        return false;
    return true;
  };
  for (int Tries = 0; static_cast<int>(B.Nets.size()) < S.Nets; ++Tries) {
    if (Tries > 1000 * S.Nets)
      throw std::runtime_error("no room for the pins of " + std::string(S.Name));
    const int Row1 = DrawRow();
    const Cell P1{0, Columns[Uniform(Rng, 0, S.Columns - 1)], RowY(Row1)};
    int Distance = 0;
    for (int K = 0; K < S.Spread; ++K)
      Distance += Geometric(Rng, S.MeanDistance / S.Spread - 1);
    const int Up = Uniform(Rng, 0, Distance / S.RowPitch);
    int Row2 = Row1 + (Uniform(Rng, 0, 1) ? Up : -Up);
    if (Row2 < 0 || Row2 >= S.Rows)
      Row2 = 2 * Row1 - Row2;
    Row2 = std::clamp(Row2, 0, S.Rows - 1);
    const int Dx = Distance - std::abs(Row2 - Row1) * S.RowPitch;
    int X2 = P1.X + (Uniform(Rng, 0, 1) ? Dx : -Dx);
    if (X2 < 0 || X2 >= S.X)
      X2 = 2 * P1.X - X2;
    const Cell P2{0, Column(std::clamp(X2, 0, S.X - 1)), RowY(Row2)};
    AddNet(B, Pin, P1, P2, Fits);
  }
  return B;
}

// The figures by which a generated board is held against the real files: the pins' rows and
// distinct x, the share of each layer's cells blocked, and the pin distances |dx| + |dy|.
struct BoardFigures {
  int Rows = 0;
  int DistinctX = 0;
  int BusiestRow = 0; // pins on the row that holds the most
  double BlockedPct[2] = {0, 0};
  double MeanDistance = 0;
  int MedianDistance = 0; // the lower middle for an even count
  int MaxDistance = 0;
};

inline BoardFigures FiguresOf(const Generated &B) {
  BoardFigures F;
  std::vector<int> RowPins(static_cast<std::size_t>(B.G.Y)), XPins(static_cast<std::size_t>(B.G.X));
  std::vector<int> Distances;
  for (const Net &N : B.Nets) {
    for (const Cell &P : {N.Pin1, N.Pin2}) {
      ++RowPins[P.Y];
      ++XPins[P.X];
    }
    Distances.push_back(PinDistance(N));
  }
  for (const int Pins : RowPins) {
    F.Rows += Pins > 0;
    F.BusiestRow = std::max(F.BusiestRow, Pins);
  }
  for (const int Pins : XPins)
    F.DistinctX += Pins > 0;
  int Blocked[2] = {0, 0};
  for (int I = 0; I < B.G.CellCount(); ++I)
    Blocked[I % 2] += B.G.Costs[I] < 0;
  for (int L = 0; L < 2; ++L)
    F.BlockedPct[L] = 100.0 * Blocked[L] / (static_cast<double>(B.G.X) * B.G.Y);
  if (!Distances.empty()) {
    std::sort(Distances.begin(), Distances.end());
    F.MeanDistance = std::accumulate(Distances.begin(), Distances.end(), 0.0) /
                     static_cast<double>(Distances.size());
    F.MedianDistance = Distances[(Distances.size() - 1) / 2];
    F.MaxDistance = Distances.back();
  }
  return F;
}

// Each net's cheapest route alone, every net's pins reserved and no route laid, by net; -1 where
// the pins alone wall the net off. No routing can give a net less, so their sum (the solo bound)
// is below every routing's total cost.
inline std::vector<std::int64_t> SoloCosts(const Generated &B) {
  Board Pins(B.G, B.Nets);
  SearchWorkspace Work;
  std::vector<std::int64_t> Alone(B.Nets.size(), -1);
  for (int I = 0; I < static_cast<int>(B.Nets.size()); ++I) {
    if (Pins.PinTaken(I))
      continue;
    // A* is exact on every shape here: a bend costs less than two vias (ExactRegime).
    if (const SearchResult S = Pins.Search(Work, I, Algorithm::AStar); S.Found)
      Alone[I] = S.Figures.Cost;
  }
  return Alone;
}

} // namespace lee::maze::bench

// Boards shaped like the course's congested benchmark files: two-pin nets with their pins
// clustered in rows and hot spots, only the pins blocked, every other cell of both layers at 1.
#pragma once

#include "maze/Grid.h"
#include "maze_boards.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    if (P1 == P2 || !Fits(P1))
      continue;
    Pin[B.G.Index(P1)] = 1;
    if (!Fits(P2)) {
      Pin[B.G.Index(P1)] = 0;
      continue;
    }
    Pin[B.G.Index(P2)] = 1;
    B.G.Cost(P1) = B.G.Cost(P2) = -1;
    B.Nets.push_back({static_cast<int>(B.Nets.size()) + 1, P1, P2});
  }
  return B;
}

} // namespace lee::maze::bench

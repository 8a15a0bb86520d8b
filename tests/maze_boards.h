// Two-layer boards from ASCII pictures, and the plain references the maze searches must match:
// an exhaustive search over simple routes and a breadth-first search by cells.
#pragma once

#include "maze/Grid.h"
#include "maze/Search.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace lee::maze::test {

// A grid from one picture per layer, row y = 0 first: '.' costs 1, a digit its value, '#' is
// blocked.
inline Grid AsciiGrid(const std::vector<std::string> &Layer1,
                      const std::vector<std::string> &Layer2, int Bend, int Via) {
  Grid G(static_cast<int>(Layer1.front().size()), static_cast<int>(Layer1.size()), Bend, Via);
  for (int L = 0; L < 2; ++L)
    for (int y = 0; y < G.Y; ++y)
      for (int x = 0; x < G.X; ++x) {
        const char C = (L == 0 ? Layer1 : Layer2)[y][x];
        G.Cost({L, x, y}) = C == '#' ? -1 : C == '.' ? 1 : C - '0';
      }
  return G;
}

// The view one net sees on an otherwise empty grid: its pins open.
inline CostView ViewFor(const Grid &G, const Net &N) {
  CostView V(G);
  for (int p = 0; p < N.PinCount(); ++p)
    V.Set(N.Pin(p), PinCost(G.Cost(N.Pin(p))));
  return V;
}

// The cheapest route (no cell twice) from From to To over V's open cells under G's penalties, by
// trying them all with a branch-and-bound depth-first search; -1 when there is none.
inline std::int64_t ExhaustiveCost(const Grid &G, const CostView &V, const Cell &From,
                                   const Cell &To) {
  std::int64_t Best = -1;
  std::vector<bool> Used(static_cast<std::size_t>(G.CellCount()));
  const auto Go = [&](auto &&Self, const Cell &C, int Dx, int Dy, std::int64_t Cost) -> void {
    if (Best >= 0 && Cost >= Best)
      return;
    if (C == To) {
      Best = Cost;
      return;
    }
    Used[G.Index(C)] = true;
    const Cell Other{1 - C.Layer, C.X, C.Y};
    if (V.Get(Other) > 0 && !Used[G.Index(Other)])
      Self(Self, Other, 0, 0, Cost + V.Get(Other) + G.ViaPenalty);
    for (int d = 0; d < 4; ++d) {
      const Cell N{C.Layer, C.X + PlanarDx[d], C.Y + PlanarDy[d]};
      if (!G.Contains(N) || V.Get(N) <= 0 || Used[G.Index(N)])
        continue;
      const bool Bend = (Dx != 0 || Dy != 0) && (Dx != PlanarDx[d] || Dy != PlanarDy[d]);
      Self(Self, N, PlanarDx[d], PlanarDy[d], Cost + V.Get(N) + (Bend ? G.BendPenalty : 0));
    }
    Used[G.Index(C)] = false;
  };
  if (V.Get(From) > 0 && V.Get(To) > 0)
    Go(Go, From, 0, 0, V.Get(From));
  return Best;
}

// The fewest steps (planar moves and vias) from From to every state over V's open cells, by
// Grid::Index; -1 where none leads.
inline std::vector<int> BfsSteps(const Grid &G, const CostView &V, const Cell &From) {
  std::vector<int> Dist(static_cast<std::size_t>(G.CellCount()), -1);
  if (V.Get(From) <= 0)
    return Dist;
  std::deque<Cell> Queue{From};
  Dist[G.Index(From)] = 0;
  while (!Queue.empty()) {
    const Cell C = Queue.front();
    Queue.pop_front();
    std::vector<Cell> Next{{1 - C.Layer, C.X, C.Y}};
    for (int d = 0; d < 4; ++d)
      Next.push_back({C.Layer, C.X + PlanarDx[d], C.Y + PlanarDy[d]});
    for (const Cell &N : Next)
      if (G.Contains(N) && V.Get(N) > 0 && Dist[G.Index(N)] < 0) {
        Dist[G.Index(N)] = Dist[G.Index(C)] + 1;
        Queue.push_back(N);
      }
  }
  return Dist;
}

// The fewest cells of a route from From to To over V's open cells; -1 when there is none.
inline int BfsLength(const Grid &G, const CostView &V, const Cell &From, const Cell &To) {
  if (V.Get(To) <= 0)
    return -1;
  const int Steps = BfsSteps(G, V, From)[G.Index(To)];
  return Steps < 0 ? -1 : Steps + 1;
}

// True when Path runs from N's pin 1 to pin 2 through neighbouring open cells of V, none twice.
inline bool IsRoute(const Grid &G, const CostView &V, const Net &N, const Route &Path) {
  if (Path.Cells.empty() || Path.Cells.front() != N.Pin1 || Path.Cells.back() != N.Pin2)
    return false;
  std::vector<bool> Used(static_cast<std::size_t>(G.CellCount()));
  for (std::size_t i = 0; i < Path.Cells.size(); ++i) {
    const Cell &C = Path.Cells[i];
    if (!G.Contains(C) || V.Get(C) <= 0 || Used[G.Index(C)])
      return false;
    Used[G.Index(C)] = true;
    if (i == 0)
      continue;
    const Cell &P = Path.Cells[i - 1];
    const int Step = std::abs(P.X - C.X) + std::abs(P.Y - C.Y);
    if (!(Step == 1 && P.Layer == C.Layer) && !(Step == 0 && P.Layer != C.Layer))
      return false;
  }
  return true;
}

// A random small grid: costs 1..MaxCost, about a fifth blocked.
inline Grid RandomGrid(std::mt19937 &Rng, int X, int Y, int Bend, int Via, int MaxCost = 5) {
  Grid G(X, Y, Bend, Via);
  std::uniform_int_distribution<int> Cost(1, MaxCost), Percent(0, 99);
  for (auto &C : G.Costs)
    C = Percent(Rng) < 20 ? -1 : Cost(Rng);
  return G;
}

inline Cell RandomCell(std::mt19937 &Rng, const Grid &G) {
  return {std::uniform_int_distribution<int>(0, 1)(Rng),
          std::uniform_int_distribution<int>(0, G.X - 1)(Rng),
          std::uniform_int_distribution<int>(0, G.Y - 1)(Rng)};
}

// Count nets between random cells of G, with the NetIDs FirstId, FirstId + IdStep, ...
inline std::vector<Net> RandomNets(std::mt19937 &Rng, const Grid &G, int Count, int FirstId = 1,
                                   int IdStep = 1) {
  std::vector<Net> Nets;
  for (int i = 0; i < Count; ++i)
    Nets.push_back({FirstId + i * IdStep, RandomCell(Rng, G), RandomCell(Rng, G)});
  return Nets;
}

} // namespace lee::maze::test

// Generated boards for the maze benchmarks, and the plain baseline router they are timed
// against.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <random>
#include <vector>

namespace lee::maze::bench {

// Side x Side, costs 1..9, a tenth of the cells blocked, bend 2, via 8; Nets nets whose pin 2
// lies within Reach of pin 1 on each axis, pins on any cell (a blocked one costs its net 1).
struct Generated {
  Grid G;
  std::vector<Net> Nets;
};

inline Generated GenerateBoard(int Side, int NetCount, int Reach, unsigned Seed) {
  std::mt19937 Rng(Seed);
  Generated B{Grid(Side, Side, 2, 8), {}};
  std::uniform_int_distribution<int> Cost(1, 9), Percent(0, 99), Layer(0, 1), At(0, Side - 1),
      Off(-Reach, Reach);
  for (auto &C : B.G.Costs)
    C = Percent(Rng) < 10 ? -1 : Cost(Rng);
  std::vector<bool> Pin(static_cast<std::size_t>(B.G.CellCount()));
  while (static_cast<int>(B.Nets.size()) < NetCount) {
    const Cell P1{Layer(Rng), At(Rng), At(Rng)};
    const Cell P2{Layer(Rng), std::clamp(P1.X + Off(Rng), 0, Side - 1),
                  std::clamp(P1.Y + Off(Rng), 0, Side - 1)};
    if (Pin[B.G.Index(P1)] || Pin[B.G.Index(P2)] || P1 == P2)
      continue;
    Pin[B.G.Index(P1)] = Pin[B.G.Index(P2)] = true;
    B.Nets.push_back({static_cast<int>(B.Nets.size()) + 1, P1, P2});
  }
  return B;
}

// Dijkstra with a binary heap (std::priority_queue) over the same states and cost model, as a
// competent course solution writes it: fresh arrays per net, a parent per state.
class BaselineRouter {
public:
  explicit BaselineRouter(const Grid &G, const std::vector<Net> &Nets)
      : G(G), Nets(Nets), Open(static_cast<std::size_t>(G.CellCount()), 1) {
    for (std::size_t i = 0; i < G.Costs.size(); ++i)
      Open[i] = G.Costs[i] > 0;
    for (const Net &N : Nets)
      Open[G.Index(N.Pin1)] = Open[G.Index(N.Pin2)] = 0;
  }

  // The cheapest cost of net I over the open cells, -1 if none; lays the route when Lay.
  std::int64_t Route(int I, bool Lay) {
    const Net &N = Nets[I];
    const int Cells = G.CellCount();
    const auto Enter = [&](int C) -> std::int64_t {
      if (C == G.Index(N.Pin1) || C == G.Index(N.Pin2))
        return PinCost(G.Costs[C]);
      return Open[C] ? G.Costs[C] : -1;
    };
    // State = cell * 5 + direction (0..3 east, west, south, north; 4 after a via or at start).
    std::vector<std::int64_t> Dist(static_cast<std::size_t>(Cells) * 5,
                                   std::numeric_limits<std::int64_t>::max());
    std::vector<int> Parent(static_cast<std::size_t>(Cells) * 5, -1);
    using Item = std::pair<std::int64_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> Heap;
    const int Src = G.Index(N.Pin1) * 5 + 4, Dst = G.Index(N.Pin2);
    Dist[Src] = Enter(G.Index(N.Pin1));
    Heap.push({Dist[Src], Src});
    const int Dx[4] = {1, -1, 0, 0}, Dy[4] = {0, 0, 1, -1};
    while (!Heap.empty()) {
      const auto [D, S] = Heap.top();
      Heap.pop();
      if (D != Dist[S])
        continue;
      const int C = S / 5, Dir = S % 5;
      if (C == Dst) {
        if (Lay)
          for (int T = S; T >= 0; T = Parent[T])
            Open[T / 5] = 0;
        return D;
      }
      const Cell Here = G.CellOf(C);
      for (int d = 0; d < 4; ++d) {
        const Cell Next{Here.Layer, Here.X + Dx[d], Here.Y + Dy[d]};
        if (!G.Contains(Next))
          continue;
        const int NC = G.Index(Next);
        const std::int64_t E = Enter(NC);
        if (E < 0)
          continue;
        const std::int64_t Nd = D + E + (Dir < 4 && Dir != d ? G.BendPenalty : 0);
        if (Nd < Dist[NC * 5 + d]) {
          Dist[NC * 5 + d] = Nd;
          Parent[NC * 5 + d] = S;
          Heap.push({Nd, NC * 5 + d});
        }
      }
      if (Dir < 4 || S == Src) {
        const int NC = C ^ 1;
        const std::int64_t E = Enter(NC);
        if (E >= 0) {
          const std::int64_t Nd = D + E + G.ViaPenalty;
          if (Nd < Dist[NC * 5 + 4]) {
            Dist[NC * 5 + 4] = Nd;
            Parent[NC * 5 + 4] = S;
            Heap.push({Nd, NC * 5 + 4});
          }
        }
      }
    }
    return -1;
  }

  // Shuts Path's cells, as when another router's route is laid.
  void Shut(const maze::Route &Path) {
    for (const Cell &C : Path.Cells)
      Open[G.Index(C)] = 0;
  }

private:
  const Grid &G;
  const std::vector<Net> &Nets;
  std::vector<std::uint8_t> Open;
};

} // namespace lee::maze::bench

namespace lee::maze::bench {

// A board like the course's biggest: X x Y, Nets nets whose routes were first drawn as winding
// disjoint paths (so a set of routes for all of them exists), their pins then marked blocked (-1)
// as the course does; the other cells cost 1..3, most of those left between the paths blocked so
// that the nets crowd each other.
inline Generated GenerateCourseBoard(int X, int Y, int NetCount, unsigned Seed) {
  std::mt19937 Rng(Seed);
  Generated B{Grid(X, Y, 1, 4), {}};
  std::vector<std::uint8_t> Used(static_cast<std::size_t>(B.G.CellCount()));
  std::uniform_int_distribution<int> Layer(0, 1), Ax(0, X - 1), Ay(0, Y - 1), Dir(0, 3), Run(3, 30),
      Length(150, 600), Percent(0, 99);
  const int Dx[4] = {1, -1, 0, 0}, Dy[4] = {0, 0, 1, -1};
  int Attempts = 0;
  while (static_cast<int>(B.Nets.size()) < NetCount && ++Attempts < 100 * NetCount) {
    Cell C{Layer(Rng), Ax(Rng), Ay(Rng)};
    if (Used[B.G.Index(C)])
      continue;
    std::vector<Cell> Path{C};
    Used[B.G.Index(C)] = 1;
    const int Want = Length(Rng);
    int D = Dir(Rng);
    while (static_cast<int>(Path.size()) < Want) {
      bool Moved = false;
      for (int Step = Run(Rng); Step > 0 && static_cast<int>(Path.size()) < Want; --Step) {
        const Cell N{C.Layer, C.X + Dx[D], C.Y + Dy[D]};
        if (!B.G.Contains(N) || Used[B.G.Index(N)])
          break;
        C = N;
        Used[B.G.Index(C)] = 1;
        Path.push_back(C);
        Moved = true;
      }
      const Cell Other{1 - C.Layer, C.X, C.Y};
      if (Percent(Rng) < 15 && !Used[B.G.Index(Other)] && Path.size() > 1) {
        C = Other;
        Used[B.G.Index(C)] = 1;
        Path.push_back(C);
      }
      D = (D < 2 ? 2 : 0) + Layer(Rng); // turn a right angle
      if (!Moved && Percent(Rng) < 30)
        break;
    }
    if (Path.size() < 12) {
      for (const Cell &P : Path)
        Used[B.G.Index(P)] = 0;
      continue;
    }
    B.Nets.push_back({static_cast<int>(B.Nets.size()) + 1, Path.front(), Path.back()});
  }
  for (std::size_t i = 0; i < B.G.Costs.size(); ++i)
    B.G.Costs[i] = !Used[i] && Percent(Rng) < 85 ? -1 : 1 + Percent(Rng) % 3;
  for (const Net &N : B.Nets)
    B.G.Cost(N.Pin1) = B.G.Cost(N.Pin2) = -1;
  return B;
}

} // namespace lee::maze::bench

// CheapestTreeCost: Dreyfus and Wagner's dynamic programme over a view's open cells.
#include "maze/SearchParts.h"
#include "maze/Trees.h"

#include <functional>
#include <queue>
#include <utility>

namespace lee::maze {

// Best[S][v] is the cheapest tree holding the pins of set S and cell v, every cell's price
// counted once: either two trees for a split of S joined at v (v's price counted twice, so once
// taken off), or the tree for S at a neighbour u with v added (v's price, and the via penalty
// when u is v's other layer). The second is a shortest-path search seeded with the first.
TreeBound CheapestTreeCost(const CostView &View, const Net &N) {
  TreeBound B;
  const int K = N.PinCount();
  if (K > MaxExactPins)
    return B;
  const CostCells &C = View.Costs;
  std::vector<int> Id(C.size(), -1);
  std::vector<std::uint32_t> Spot;
  for (std::uint32_t P = 0; P < C.size(); ++P)
    if (C[P] > 0) {
      if (static_cast<int>(Spot.size()) == MaxExactCells)
        return B;
      Id[P] = static_cast<int>(Spot.size());
      Spot.push_back(P);
    }
  B.Tried = true;
  std::vector<int> Pins(static_cast<std::size_t>(K));
  for (int p = 0; p < K; ++p) {
    Pins[p] = Id[View.Padded(N.Pin(p))];
    if (Pins[p] < 0)
      return B;
  }
  const int Cells = static_cast<int>(Spot.size());
  const int Full = (1 << K) - 1;
  std::vector<std::int64_t> Best(static_cast<std::size_t>(Full + 1) * Cells, detail::Unreached);
  const auto At = [&](int Set, int V) -> std::int64_t & {
    return Best[static_cast<std::size_t>(Set) * Cells + V];
  };
  for (int p = 0; p < K; ++p)
    At(1 << p, Pins[p]) = C[Spot[Pins[p]]];
  const std::int32_t Row = 2 * View.Stride;
  const std::int32_t Delta[4] = {2, -2, Row, -Row};
  using Entry = std::pair<std::int64_t, int>;
  for (int Set = 1; Set <= Full; ++Set) {
    const int Low = Set & -Set;
    if (Set != Low)
      for (int V = 0; V < Cells; ++V)
        for (int Sub = (Set - 1) & Set; Sub > 0; Sub = (Sub - 1) & Set) {
          if (!(Sub & Low))
            continue; // each split once
          const std::int64_t A = At(Sub, V), D = At(Set ^ Sub, V);
          if (A != detail::Unreached && D != detail::Unreached)
            At(Set, V) = std::min(At(Set, V), A + D - C[Spot[V]]);
        }
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> Queue;
    for (int V = 0; V < Cells; ++V)
      if (At(Set, V) != detail::Unreached)
        Queue.push({At(Set, V), V});
    while (!Queue.empty()) {
      const auto [Cost, V] = Queue.top();
      Queue.pop();
      if (Cost != At(Set, V))
        continue;
      const auto Offer = [&](std::uint32_t Q, std::int64_t Step) {
        if (Q >= Id.size())
          return; // off the first or last row
        const int U = Id[Q];
        if (U >= 0 && Cost + C[Q] + Step < At(Set, U)) {
          At(Set, U) = Cost + C[Q] + Step;
          Queue.push({At(Set, U), U});
        }
      };
      for (const std::int32_t D : Delta)
        Offer(static_cast<std::uint32_t>(static_cast<std::int64_t>(Spot[V]) + D), 0);
      Offer(Spot[V] ^ 1u, View.ViaPenalty);
    }
  }
  const std::int64_t Cost = At(Full, Pins[0]);
  B.Found = Cost != detail::Unreached;
  B.Cost = B.Found ? Cost : 0;
  return B;
}

} // namespace lee::maze

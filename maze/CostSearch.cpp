// Dijkstra and A* over (cell, direction, via) states, the carry-through search outside the exact
// regime, their trace-back, and why the cost searches are exact.
#include "maze/SearchParts.h"

#include <cstdlib>

namespace lee::maze {

// Claim: when bendPenalty < 2 * viaPenalty + 4, every cheapest walk over these states is a route,
// so Dijkstra and A* return a cheapest route.
//
// 1. A state is (cell, direction of the last planar move since the last via, or "fresh": at the
//    start or just after a via). A move from a fresh state is never a bend, and a fresh state may
//    not take a via unless it is the start, so no walk takes two vias in a row at one (x, y).
// 2. A walk's cost is the sum of its cells' costs (each >= 1) plus the via and bend penalties, the
//    same sum Measure takes. Every route is a walk, so the cheapest walk's cost is at or below
//    every route's. The searches return a cheapest walk W = w0 .. wn from pin 1 to pin 2.
// 3. The cut: suppose W visits a cell twice. Take the smallest i for which some j > i has
//    wj = wi, and the largest such j; cut W' = w0 .. wi, w(j+1) .. wn. The move wi -> w(j+1) is
//    the move wj -> w(j+1) made from the same cell, so W' is a walk over open cells, unless both
//    the move into wi and the move out of wj are vias: then w(i-1) = w(j+1), a cell visited twice
//    before i, against the choice of i.
// 4. W' leaves out the j - i cells w(i+1) .. wj, each costing >= 1, and the vias among the moves
//    wi -> .. -> wj. Bends: only the move out of wj can change, since after it W and W' are in
//    the same state; so W' has at most one bend more than W outside the loop, and no loop bends.
// 5. A loop with no via: the planar moves from the move into wi to the move out of wj form one run
//    with no via between them. If the move into wi and the move out of wj differ in direction,
//    the run turns somewhere between them, and that bend goes with the loop; so W' has no more
//    bends than W and is cheaper by the loop's cells (j - i >= 2, as a planar loop needs two
//    moves). A via next to the loop only makes the joined move a non-bend.
// 6. A loop with vias: it ends on the layer it started on, so it holds an even number, at least
//    two, of vias; by 1 they are not adjacent, so the loop also holds at least two planar moves
//    that leave (x, y) and come back: four moves, four cells. W' saves at least
//    2 * viaPenalty + 4 and pays at most one bendPenalty: cheaper whenever
//    bendPenalty < 2 * viaPenalty + 4.
// 7. Either way W' would be cheaper than the cheapest walk W; so W repeats no cell and is a route,
//    and a cheapest one by 2.
//
// The bound is tight: a walk can turn without bending by a loop of two vias and two planar moves,
// which costs 2 * viaPenalty + 4 where the bend costs bendPenalty. On a board whose only route
// must bend there, that walk ties with the route at bendPenalty = 2 * viaPenalty + 4 and beats it
// above, so a cheapest walk repeats a cell (the test
// RegimeBound.CheapestWalkRepeatsACellFromBendTwiceViaPlusFour in maze_search_test.cpp).
//
// Outside the regime the cheapest walk's cost is still a lower bound on every route (2).
// FindRoute then checks the walk it traced; if it repeats a cell it searches again with states
// whose direction carries through vias (a bend is any change between two consecutive planar
// moves). There the cut of 3 removes a contiguous stretch of planar moves from the run sequence,
// which never adds a change of direction, and saves at least one cell: those cheapest walks are
// routes, and their cost under this rule is at least Measure's. FindRoute keeps the cheaper of
// that route and the traced walk with its loops cut as in 3 (each cut keeps a walk over the same
// cells with at most one bend more, by 3 and 4), proved optimal when it costs the bound; when it
// does not, the branch and bound in ProveRoute.cpp can still prove a small net's optimum.
bool ExactRegime(const Grid &G) {
  return static_cast<std::int64_t>(G.BendPenalty) < 2 * static_cast<std::int64_t>(G.ViaPenalty) + 4;
}

} // namespace lee::maze

namespace lee::maze::detail {
namespace {

// Dijkstra (Heuristic false) or A* over the exact states (Carry false) or the states whose
// direction carries through vias (Carry true). Leaves the settled pin-2 state in Target.
template <bool Carry, bool Heuristic, class Queue>
Ending CostSearch(Labels &L, Queue &Q, CancelPoll &Poll, const Problem &Pb, std::int64_t &Expanded,
                  std::uint32_t &Target) {
  constexpr int K = Carry ? CarryStates : ExactStates;
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  const std::int64_t Cheapest = Pb.View.MinCost;
  const int Stride = Pb.View.Stride;
  const PaddedSpot To = DecodePadded(Pb.Dst, Stride);
  const auto H = [&](int x, int y, int Layer) -> std::int64_t {
    if constexpr (!Heuristic)
      return 0;
    return (std::abs(x - To.X) + std::abs(y - To.Y)) * Cheapest +
           (Layer != To.Layer ? Via + Cheapest : 0);
  };
  const int StartSlot = Carry ? NoDirection * 2 : Fresh;
  const std::int64_t G0 = C[Pb.Src];
  const PaddedSpot From = DecodePadded(Pb.Src, Stride);
  if (Pb.Sources) {
    Q.Reset(KeySpan(Pb), 0);
    for (const std::uint32_t P : *Pb.Sources) {
      L.Touch(P)[StartSlot] = 0;
      Q.Push(0, P * K + StartSlot);
    }
  } else {
    Q.Reset(KeySpan(Pb), static_cast<std::uint64_t>(G0 + H(From.X, From.Y, From.Layer)));
    L.Touch(Pb.Src)[StartSlot] = G0;
    Q.Push(static_cast<std::uint64_t>(G0 + H(From.X, From.Y, From.Layer)), Pb.Src * K + StartSlot);
  }
  while (!Q.Empty()) {
    const auto [Key, S] = Q.Pop();
    const std::uint32_t P = S / K;
    const int Slot = static_cast<int>(S % K);
    const std::int64_t G = L.Dist[S];
    PaddedSpot At{0, 0, static_cast<int>(P & 1)};
    if (Heuristic || Pb.Observer)
      At = DecodePadded(P, Stride);
    const std::int64_t F = G + H(At.X, At.Y, At.Layer);
    if (static_cast<std::uint64_t>(F) != Key)
      continue;
    if (Poll.Due())
      return Ending::Cancelled;
    ++Expanded;
    const int Dir = Carry ? Slot / 2 : Slot;
    const bool AfterVia = Carry ? (Slot & 1) != 0 : (Slot == Fresh && !Pb.IsStart(P));
    if (Pb.Observer)
      Tell(Pb, P, Dir < 4 ? Dir : -1, AfterVia, F);
    if (Pb.IsEnd(P)) {
      Target = S;
      return Ending::Reached;
    }
    for (int d = 0; d < 4; ++d) {
      const std::uint32_t N = P + Pb.Delta[d];
      const std::int32_t Cost = C[N];
      if (Cost <= 0)
        continue;
      const std::int64_t Ng = G + Cost + (Dir < 4 && Dir != d ? Bend : 0);
      const int NSlot = Carry ? d * 2 : d;
      std::int64_t *Dn = L.Touch(N);
      if (Ng < Dn[NSlot]) {
        Dn[NSlot] = Ng;
        Q.Push(static_cast<std::uint64_t>(Ng + H(At.X + PlanarDx[d], At.Y + PlanarDy[d], At.Layer)),
               N * K + NSlot);
      }
    }
    const bool MayVia = Carry ? !AfterVia : (Slot != Fresh || Pb.IsStart(P));
    if (MayVia) {
      const std::uint32_t N = P ^ 1;
      const std::int32_t Cost = C[N];
      if (Cost > 0) {
        const std::int64_t Ng = G + Cost + Via;
        const int NSlot = Carry ? Dir * 2 + 1 : Fresh;
        std::int64_t *Dn = L.Touch(N);
        if (Ng < Dn[NSlot]) {
          Dn[NSlot] = Ng;
          Q.Push(static_cast<std::uint64_t>(Ng + H(At.X, At.Y, At.Layer ^ 1)), N * K + NSlot);
        }
      }
    }
  }
  return Ending::Unreachable;
}

// Walks back from Target through states whose labels account for each move's cost exactly.
template <bool Carry>
void CostTrace(Work &W, const Labels &L, const Problem &Pb, std::uint32_t Target) {
  constexpr int K = Carry ? CarryStates : ExactStates;
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  W.Trail.clear();
  std::uint32_t S = Target;
  for (;;) {
    const std::uint32_t P = S / K;
    const int Slot = static_cast<int>(S % K);
    const std::int64_t G = L.Dist[S];
    W.Trail.push_back(P);
    const int Dir = Carry ? Slot / 2 : Slot;
    const bool ByVia = Carry ? (Slot & 1) != 0 : (Slot == Fresh);
    if (Pb.IsStart(P) && Slot == (Carry ? NoDirection * 2 : Fresh))
      return;
    std::uint32_t Prev = 0;
    int Found = -1;
    if (ByVia) {
      Prev = P ^ 1;
      const std::int64_t Want = G - C[P] - Via;
      if constexpr (Carry) {
        if (L.At(Prev, Dir * 2) == Want)
          Found = Dir * 2;
      } else {
        for (int Pd = 0; Pd < ExactStates && Found < 0; ++Pd)
          if ((Pd != Fresh || Pb.IsStart(Prev)) && L.At(Prev, Pd) == Want)
            Found = Pd;
      }
    } else {
      Prev = P - Pb.Delta[Dir];
      for (int Ps = 0; Ps < K && Found < 0; ++Ps) {
        const int Pd = Carry ? Ps / 2 : Ps;
        const std::int64_t Want = G - C[P] - (Pd < 4 && Pd != Dir ? Bend : 0);
        if (L.At(Prev, Ps) == Want)
          Found = Ps;
      }
    }
    if (Found < 0)
      return; // cannot happen: every label was set from a settled state's label
    S = Prev * K + static_cast<std::uint32_t>(Found);
  }
}

template <bool Carry, bool Heuristic>
Ending RunCost(Work &W, const Problem &Pb, std::int64_t &Expanded, std::int64_t &Cost) {
  Labels &L = Carry ? W.Carry : W.Exact;
  L.Begin(Pb.View.Costs.size());
  std::uint32_t Target = 0;
  const Ending Found = KeySpan(Pb) < MaxDialBuckets
                           ? CostSearch<Carry, Heuristic>(L, W.Dial, W.Poll, Pb, Expanded, Target)
                           : CostSearch<Carry, Heuristic>(L, W.Radix, W.Poll, Pb, Expanded, Target);
  if (Found == Ending::Reached) {
    Cost = L.Dist[Target];
    CostTrace<Carry>(W, L, Pb, Target);
  }
  return Found;
}

} // namespace

Ending CheapestWalk(Work &W, const Problem &Pb, bool Carry, bool Heuristic, std::int64_t &Expanded,
                    std::int64_t &Cost) {
  if (Carry)
    return Heuristic ? RunCost<true, true>(W, Pb, Expanded, Cost)
                     : RunCost<true, false>(W, Pb, Expanded, Cost);
  return Heuristic ? RunCost<false, true>(W, Pb, Expanded, Cost)
                   : RunCost<false, false>(W, Pb, Expanded, Cost);
}

} // namespace lee::maze::detail

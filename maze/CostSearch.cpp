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

// A*'s estimate of the cost still to go from a padded cell to pin 2 (Heuristic), or 0 (Dijkstra):
// the cheapest cell's cost per planar step, and a via and a cell more on the other layer.
template <bool Heuristic> struct Estimate {
  explicit Estimate(const Problem &Pb)
      : Cheapest(Pb.View.MinCost), Via(Pb.View.ViaPenalty),
        To(DecodePadded(Pb.Dst, Pb.View.Stride)) {}
  std::int64_t operator()(int x, int y, int Layer) const {
    if constexpr (!Heuristic)
      return 0;
    return (std::abs(x - To.X) + std::abs(y - To.Y)) * Cheapest +
           (Layer != To.Layer ? Via + Cheapest : 0);
  }
  std::int64_t Cheapest, Via;
  PaddedSpot To;
};

// The slots of a parents word that are settled, as bit Bits * Slot.
inline std::uint32_t SettledSlots(std::uint32_t Word) {
  constexpr std::uint32_t Low = 011111; // bit 0 of each slot's field
  return (Word | (Word >> 1) | (Word >> 2)) & Low;
}

// Dijkstra (Heuristic false) or A* over the exact states, with four bytes a cell: a state's cost
// so far lives only in its queue entries (the key less the estimate), and a state is settled by
// its first entry to come out, which names the state it came from. Sets Cost and leaves the
// settled pin-2 slot in Target.
//
// Pushes that cannot win are not made. A cell's states come out in the order of their cost
// (their estimate is the same), so a state settled after another of its cell costs at least as
// much; a move it would push costs at least what the earlier one pushed when it pays at least
// that one's bend: any move, when it bends, and every move, when the earlier state was fresh or
// ran the same way. A straight move after a first state that would bend into it cannot win once
// the cost so far is a bend above that state's; the word keeps that cost's low 16 bits, and a
// difference taken modulo 2^16 is at or below the true one when the true one is below 2^16 and
// above every bend below 2^16 otherwise, so the test never drops a move that could win. A via
// costs the same from every direction: only the first state able to take it pushes it.
template <bool Heuristic, class Queue>
Ending ExactSearch(Parents &Came, Queue &Q, CancelPoll &Poll, const Problem &Pb,
                   std::int64_t &Expanded, std::int64_t &Cost, int &Target, std::uint32_t &End) {
  // An entry is P * Packed + Slot * Sources + the slot it came from (ExactStates at the start):
  // below 2^32 for every padded cell of the largest grid.
  constexpr std::uint32_t Sources = ExactStates + 1, Packed = ExactStates * Sources;
  static_assert((4 * MaxGridCells + 2) * Packed < (std::int64_t{1} << 32));
  constexpr int Bits = Parents::Bits;
  constexpr std::uint32_t Planar = 01111; // slots 0..3, bit Bits * Slot
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  // A bend of 2^16 or more is never told apart from a difference taken modulo 2^16.
  const bool BendFits = Bend < (1 << 16);
  const int Stride = Pb.View.Stride;
  const Estimate<Heuristic> H(Pb);
  const PaddedSpot From = DecodePadded(Pb.Src, Stride);
  if (Pb.Sources) {
    Q.Reset(KeySpan(Pb), 0);
    for (const std::uint32_t P : *Pb.Sources)
      Q.Push(0, P * Packed + Fresh * Sources + ExactStates);
  } else {
    const std::int64_t F0 = C[Pb.Src] + H(From.X, From.Y, From.Layer);
    Q.Reset(KeySpan(Pb), static_cast<std::uint64_t>(F0));
    Q.Push(static_cast<std::uint64_t>(F0), Pb.Src * Packed + Fresh * Sources + ExactStates);
  }
  while (!Q.Empty()) {
    const auto [Key, E] = Q.Pop();
    const std::uint32_t P = E / Packed;
    const int Slot = static_cast<int>(E % Packed / Sources);
    const std::uint32_t Word = Came.Word(P);
    const std::uint32_t Before = SettledSlots(Word);
    if (Before & (1u << (Bits * Slot)))
      continue;
    if (Poll.Due())
      return Ending::Cancelled;
    ++Expanded;
    PaddedSpot At{0, 0, static_cast<int>(P & 1)};
    if (Heuristic || Pb.Observer)
      At = DecodePadded(P, Stride);
    const std::int64_t F = static_cast<std::int64_t>(Key);
    const std::int64_t G = F - H(At.X, At.Y, At.Layer);
    Came.Settle(P, Slot, static_cast<int>(E % Sources), G);
    const bool AfterVia = Slot == Fresh && !Pb.IsStart(P);
    if (Pb.Observer)
      Tell(Pb, P, Slot < 4 ? Slot : -1, AfterVia, F);
    if (Pb.IsEnd(P)) {
      Cost = G;
      Target = Slot;
      End = P;
      return Ending::Reached;
    }
    const std::uint32_t Through = Before & (1u << (Bits * Fresh));
    // The first state of the cell bends into every straight move of this one, and this one
    // costs a bend above it: every such move is beaten.
    const bool BendAbove = Before != 0 && BendFits &&
                           static_cast<std::uint16_t>(G - Parents::FirstCost(Word)) >=
                               static_cast<std::uint16_t>(Bend);
    for (int d = 0; d < 4; ++d) {
      const bool Bends = Slot < 4 && Slot != d;
      if (Bends ? Before != 0 : (BendAbove || (Through | (Before & (1u << (Bits * d)))) != 0))
        continue;
      const std::uint32_t N = P + Pb.Delta[d];
      const std::int32_t Cell = C[N];
      if (Cell <= 0 || (SettledSlots(Came.Word(N)) & (1u << (Bits * d))))
        continue;
      const std::int64_t Ng = G + Cell + (Bends ? Bend : 0);
      Q.Push(static_cast<std::uint64_t>(Ng + H(At.X + PlanarDx[d], At.Y + PlanarDy[d], At.Layer)),
             N * Packed + static_cast<std::uint32_t>(d) * Sources +
                 static_cast<std::uint32_t>(Slot));
    }
    if ((Slot != Fresh || Pb.IsStart(P)) && !(Before & Planar)) {
      const std::uint32_t N = P ^ 1;
      const std::int32_t Cell = C[N];
      if (Cell > 0 && !(SettledSlots(Came.Word(N)) & (1u << (Bits * Fresh))))
        Q.Push(static_cast<std::uint64_t>(G + Cell + Via + H(At.X, At.Y, At.Layer ^ 1)),
               N * Packed + Fresh * Sources + static_cast<std::uint32_t>(Slot));
    }
  }
  return Ending::Unreachable;
}

// Walks back from the settled slot Target of End (pin 2, or the cell of Ends reached) along the
// states each was reached from.
void ExactTrace(Work &W, const Problem &Pb, int Target, std::uint32_t End) {
  W.Trail.clear();
  std::uint32_t P = End;
  int Slot = Target;
  for (;;) {
    W.Trail.push_back(P);
    const int From = Parents::From(W.Came.Word(P), Slot);
    if (From == Parents::Start || From == 0)
      return; // 0 cannot happen: every settled state was reached from a settled one
    P = Slot == Fresh ? P ^ 1 : P - Pb.Delta[Slot];
    Slot = From - 1;
  }
}

// Dijkstra (Heuristic false) or A* over the states whose direction carries through vias, with a
// label per state. Leaves the settled pin-2 state in Target.
template <bool Heuristic, class Queue>
Ending CarrySearch(Labels &L, Queue &Q, CancelPoll &Poll, const Problem &Pb, std::int64_t &Expanded,
                   std::uint32_t &Target) {
  constexpr int K = CarryStates;
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  const int Stride = Pb.View.Stride;
  const Estimate<Heuristic> H(Pb);
  const int StartSlot = NoDirection * 2;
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
    const std::int64_t G = L.Of(S);
    PaddedSpot At{0, 0, static_cast<int>(P & 1)};
    if (Heuristic || Pb.Observer)
      At = DecodePadded(P, Stride);
    const std::int64_t F = G + H(At.X, At.Y, At.Layer);
    if (static_cast<std::uint64_t>(F) != Key)
      continue;
    if (Poll.Due())
      return Ending::Cancelled;
    ++Expanded;
    const int Dir = Slot / 2;
    const bool AfterVia = (Slot & 1) != 0;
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
      const int NSlot = d * 2;
      std::int64_t *Dn = L.Touch(N);
      if (Ng < Dn[NSlot]) {
        Dn[NSlot] = Ng;
        Q.Push(static_cast<std::uint64_t>(Ng + H(At.X + PlanarDx[d], At.Y + PlanarDy[d], At.Layer)),
               N * K + NSlot);
      }
    }
    if (!AfterVia) {
      const std::uint32_t N = P ^ 1;
      const std::int32_t Cost = C[N];
      if (Cost > 0) {
        const std::int64_t Ng = G + Cost + Via;
        const int NSlot = Dir * 2 + 1;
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
void CarryTrace(Work &W, const Labels &L, const Problem &Pb, std::uint32_t Target) {
  constexpr int K = CarryStates;
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  W.Trail.clear();
  std::uint32_t S = Target;
  for (;;) {
    const std::uint32_t P = S / K;
    const int Slot = static_cast<int>(S % K);
    const std::int64_t G = L.Of(S);
    W.Trail.push_back(P);
    const int Dir = Slot / 2;
    const bool ByVia = (Slot & 1) != 0;
    if (Pb.IsStart(P) && Slot == NoDirection * 2)
      return;
    std::uint32_t Prev = 0;
    int Found = -1;
    if (ByVia) {
      Prev = P ^ 1;
      if (L.At(Prev, Dir * 2) == G - C[P] - Via)
        Found = Dir * 2;
    } else {
      Prev = P - Pb.Delta[Dir];
      for (int Ps = 0; Ps < K && Found < 0; ++Ps) {
        const int Pd = Ps / 2;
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

template <bool Heuristic>
Ending RunExact(Work &W, const Problem &Pb, std::int64_t &Expanded, std::int64_t &Cost) {
  W.Came.Begin(Pb.View.Costs.size());
  int Target = 0;
  std::uint32_t End = Pb.Dst;
  const Ending Found =
      KeySpan(Pb) < MaxDialBuckets
          ? ExactSearch<Heuristic>(W.Came, W.Dial, W.Poll, Pb, Expanded, Cost, Target, End)
          : ExactSearch<Heuristic>(W.Came, W.Radix, W.Poll, Pb, Expanded, Cost, Target, End);
  if (Found == Ending::Reached)
    ExactTrace(W, Pb, Target, End);
  return Found;
}

template <bool Heuristic>
Ending RunCarry(Work &W, const Problem &Pb, std::int64_t &Expanded, std::int64_t &Cost) {
  Labels &L = W.Carry;
  L.Begin(Pb.View.Costs.size());
  std::uint32_t Target = 0;
  const Ending Found = KeySpan(Pb) < MaxDialBuckets
                           ? CarrySearch<Heuristic>(L, W.Dial, W.Poll, Pb, Expanded, Target)
                           : CarrySearch<Heuristic>(L, W.Radix, W.Poll, Pb, Expanded, Target);
  if (Found == Ending::Reached) {
    Cost = L.Of(Target);
    CarryTrace(W, L, Pb, Target);
  }
  return Found;
}

} // namespace

Ending CheapestWalk(Work &W, const Problem &Pb, bool Carry, bool Heuristic, std::int64_t &Expanded,
                    std::int64_t &Cost) {
  if (Carry)
    return Heuristic ? RunCarry<true>(W, Pb, Expanded, Cost)
                     : RunCarry<false>(W, Pb, Expanded, Cost);
  return Heuristic ? RunExact<true>(W, Pb, Expanded, Cost) : RunExact<false>(W, Pb, Expanded, Cost);
}

} // namespace lee::maze::detail

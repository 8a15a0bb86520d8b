// Outside the exact regime: the cheapest walk with its loops cut out, and a branch and bound over
// simple routes that proves a net's optimum when its search region is small.
#include "maze/SearchParts.h"

#include <cstdlib>
#include <unordered_map>

namespace lee::maze::detail {

Route CutLoops(const Route &Walk) {
  const auto Key = [](const Cell &C) {
    return (static_cast<std::int64_t>(C.Y) << 32) | (static_cast<std::int64_t>(C.X) << 1) | C.Layer;
  };
  // Where each cell is last visited: jumping there from its first visit cuts the loop between,
  // and the cells before the jump were each visited once, so the scan makes the same cuts as
  // repeating the cut from the start would.
  std::unordered_map<std::int64_t, std::size_t> Last;
  Last.reserve(Walk.Cells.size());
  for (std::size_t i = 0; i < Walk.Cells.size(); ++i)
    Last[Key(Walk.Cells[i])] = i;
  Route Path;
  for (std::size_t i = 0; i < Walk.Cells.size(); i = Last[Key(Walk.Cells[i])] + 1)
    Path.Cells.push_back(Walk.Cells[i]);
  return Path;
}

namespace {

// The largest search region a proof is tried on, in cells (4,096 is a 45 x 45 patch of both
// layers). The partial routes under the bound grow with the region, and a proof that runs out of
// nodes has spent the whole budget for nothing: on random boards outside the regime, 99% of the
// proofs of regions under 512 cells finished within the budget, 87% up to 4,096 cells, 73% up to
// 8,192 and under half of the few beyond. The cap keeps the proofs that mostly finish.
constexpr int MaxProofCells = 4096;
// Partial routes the branch and bound may try before it gives up: a count rather than a clock, so
// that a net's result never depends on the machine, and on the order of one A* search over a
// 1000 x 1000 board in time.
constexpr std::int64_t MaxProofNodes = std::int64_t{1} << 20;

// The proof's searches over one net, with Bound the cost of the best route known.
//
// Rest(P, s) is the cheapest walk's cost from state (P, s) on to pin 2, not counting P's own
// cost: a reverse Dijkstra over the same states, each move taken backwards. A route is a walk,
// so cost so far + Rest never exceeds what any route through that state costs: the branch and
// bound's bound is admissible. The reverse search is steered toward pin 1 by the A* estimate
// turned round, FromSrc(P) (at most what reaching P from pin 1 costs, P not counted): it is
// consistent, so every state whose Rest + cost + FromSrc is within Bound is settled with its
// true Rest before the search stops, and no other state can lie on a route within Bound.
class Prover {
public:
  Prover(Work &W, const Problem &Pb, std::int64_t Bound)
      : W(W), Pb(Pb), C(Pb.View.Costs), Bend(Pb.View.BendPenalty), Via(Pb.View.ViaPenalty),
        Bound(Bound), From(DecodePadded(Pb.Src, Pb.View.Stride)) {}

  std::int64_t FromSrc(std::uint32_t P) const {
    const PaddedSpot S = DecodePadded(P, Pb.View.Stride);
    return (std::abs(S.X - From.X) + std::abs(S.Y - From.Y)) * Pb.View.MinCost +
           (S.Layer != From.Layer ? Via + Pb.View.MinCost : 0);
  }
  // Rest(P, Slot) where it is known within Bound, else Unreached.
  std::int64_t Rest(std::uint32_t P, int Slot) const {
    const std::int64_t R = W.Rest.At(P, Slot);
    return R != Unreached && R + C[P] + FromSrc(P) <= Bound ? R : Unreached;
  }

  Ending FindRest() {
    W.Rest.Begin(C.size());
    return KeySpan(Pb) < MaxDialBuckets ? FindRest(W.Dial) : FindRest(W.Radix);
  }

  // The search region: the cells holding a state whose cheapest walk from pin 1 plus Rest is
  // within Bound; Small is false once it passes MaxProofCells. Taken per state rather than per
  // cell, it holds every state the branch and bound can reach, and no more.
  Ending MeasureRegion(std::int64_t LowerBound, bool &Small) {
    W.Exact.Begin(C.size());
    W.Region.Begin(C.size());
    const std::uint64_t Span = static_cast<std::uint64_t>(Bound - LowerBound);
    return Span < MaxDialBuckets ? MeasureRegion(W.Dial, Span, Small)
                                 : MeasureRegion(W.Radix, Span, Small);
  }

  // Depth first over simple routes from pin 1, the cheaper bound first, cutting every branch
  // whose cost so far + Rest reaches Best. Complete is false when the node budget ran out.
  Ending Branch(std::int64_t LowerBound, std::int64_t &Best, std::vector<std::uint32_t> &BestTrail,
                bool &Complete);

private:
  template <class Queue> Ending FindRest(Queue &Q);
  template <class Queue> Ending MeasureRegion(Queue &Q, std::uint64_t Span, bool &Small);

  Work &W;
  const Problem &Pb;
  const CostCells &C;
  const std::int64_t Bend, Via, Bound;
  const PaddedSpot From;
};

template <class Queue> Ending Prover::FindRest(Queue &Q) {
  Labels &L = W.Rest;
  const auto Offer = [&](std::uint32_t P, int Slot, std::int64_t R) {
    std::int64_t *D = L.Touch(P);
    if (R >= D[Slot])
      return;
    D[Slot] = R;
    const std::int64_t Key = R + C[P] + FromSrc(P);
    if (Key <= Bound)
      Q.Push(static_cast<std::uint64_t>(Key), P * ExactStates + Slot);
  };
  const std::int64_t First = C[Pb.Dst] + FromSrc(Pb.Dst);
  Q.Reset(KeySpan(Pb), static_cast<std::uint64_t>(First));
  for (int Slot = 0; Slot < ExactStates; ++Slot)
    Offer(Pb.Dst, Slot, 0);
  while (!Q.Empty()) {
    const auto [Key, S] = Q.Pop();
    const std::uint32_t P = S / ExactStates;
    const int Slot = static_cast<int>(S % ExactStates);
    const std::int64_t R = L.Of(S);
    if (static_cast<std::uint64_t>(R + C[P] + FromSrc(P)) != Key)
      continue;
    if (W.Poll.Due())
      return Ending::Cancelled;
    // The state's last move taken backwards: a planar move in direction Slot, or a via. No walk
    // leaves pin 2, and only pin 1's start may take a via from a fresh state.
    const std::uint32_t Prev = Slot < Fresh ? P - Pb.Delta[Slot] : P ^ 1;
    if (C[Prev] <= 0 || Prev == Pb.Dst)
      continue;
    if (Slot < Fresh) {
      for (int Ps = 0; Ps < ExactStates; ++Ps)
        Offer(Prev, Ps, R + C[P] + (Ps < Fresh && Ps != Slot ? Bend : 0));
    } else {
      for (int Ps = 0; Ps < Fresh; ++Ps)
        Offer(Prev, Ps, R + C[P] + Via);
      if (Prev == Pb.Src)
        Offer(Prev, Fresh, R + C[P] + Via);
    }
  }
  return Ending::Reached;
}

template <class Queue> Ending Prover::MeasureRegion(Queue &Q, std::uint64_t Span, bool &Small) {
  Labels &L = W.Exact;
  int Cells = 0;
  Small = true;
  // Keyed by cost so far + Rest, which never falls along a move since Rest is a walk's cost.
  const auto Offer = [&](std::uint32_t P, int Slot, std::int64_t G) {
    const std::int64_t R = Rest(P, Slot);
    if (R == Unreached || G + R > Bound)
      return;
    std::int64_t *D = L.Touch(P);
    if (G < D[Slot]) {
      D[Slot] = G;
      Q.Push(static_cast<std::uint64_t>(G + R), P * ExactStates + Slot);
    }
  };
  const std::int64_t Start = Rest(Pb.Src, Fresh);
  if (Start == Unreached)
    return Ending::Reached;
  Q.Reset(Span, static_cast<std::uint64_t>(C[Pb.Src] + Start));
  Offer(Pb.Src, Fresh, C[Pb.Src]);
  while (!Q.Empty()) {
    const auto [Key, S] = Q.Pop();
    const std::uint32_t P = S / ExactStates;
    const int Slot = static_cast<int>(S % ExactStates);
    const std::int64_t G = L.Of(S);
    if (static_cast<std::uint64_t>(G + Rest(P, Slot)) != Key)
      continue;
    if (W.Poll.Due())
      return Ending::Cancelled;
    if (!W.Region.Has(P)) {
      W.Region.Set(P);
      if (++Cells > MaxProofCells) {
        Small = false;
        return Ending::Reached;
      }
    }
    if (P == Pb.Dst)
      continue;
    for (int d = 0; d < 4; ++d) {
      const std::uint32_t N = P + Pb.Delta[d];
      if (C[N] > 0)
        Offer(N, d, G + C[N] + (Slot < Fresh && Slot != d ? Bend : 0));
    }
    if ((Slot != Fresh || P == Pb.Src) && C[P ^ 1] > 0)
      Offer(P ^ 1, Fresh, G + C[P ^ 1] + Via);
  }
  return Ending::Reached;
}

Ending Prover::Branch(std::int64_t LowerBound, std::int64_t &Best,
                      std::vector<std::uint32_t> &BestTrail, bool &Complete) {
  struct Choice {
    std::uint32_t P;
    int Slot;
    std::int64_t G;     // cost so far, P's own cost counted
    std::int64_t Bound; // G + Rest
  };
  struct Frame {
    Choice At;
    Choice Next[ExactStates];
    int Count = 0;
    int Taken = 0;
  };
  std::vector<Frame> Stack;
  W.OnPath.Begin(C.size());
  std::int64_t Nodes = 0;
  Complete = false;
  // Visits one partial route's end: records it at pin 2, else lines up its moves by bound.
  const auto Enter = [&](const Choice &Ch) {
    if (Ch.P == Pb.Dst) {
      Best = Ch.G;
      BestTrail.clear();
      for (const Frame &F : Stack)
        BestTrail.push_back(F.At.P);
      BestTrail.push_back(Ch.P);
      return;
    }
    Frame F{Ch, {}, 0, 0};
    const auto Consider = [&](std::uint32_t N, int Slot, std::int64_t G) {
      if (C[N] <= 0 || W.OnPath.Has(N))
        return;
      const std::int64_t R = Rest(N, Slot);
      if (R == Unreached || G + R >= Best)
        return;
      int i = F.Count++;
      for (; i > 0 && F.Next[i - 1].Bound > G + R; --i)
        F.Next[i] = F.Next[i - 1];
      F.Next[i] = {N, Slot, G, G + R};
    };
    for (int d = 0; d < 4; ++d) {
      const std::uint32_t N = Ch.P + Pb.Delta[d];
      Consider(N, d, Ch.G + C[N] + (Ch.Slot < Fresh && Ch.Slot != d ? Bend : 0));
    }
    if (Ch.Slot != Fresh || Ch.P == Pb.Src)
      Consider(Ch.P ^ 1, Fresh, Ch.G + C[Ch.P ^ 1] + Via);
    W.OnPath.Set(Ch.P);
    Stack.push_back(F);
  };
  const std::int64_t Start = Rest(Pb.Src, Fresh);
  if (Start == Unreached || C[Pb.Src] + Start >= Best) {
    Complete = true;
    return Ending::Reached;
  }
  Enter({Pb.Src, Fresh, C[Pb.Src], C[Pb.Src] + Start});
  while (!Stack.empty()) {
    if (Best == LowerBound)
      break; // no route is cheaper than the cheapest walk
    Frame &Top = Stack.back();
    // The moves are in order of bound: once one reaches Best, so do the rest.
    if (Top.Taken == Top.Count || Top.Next[Top.Taken].Bound >= Best) {
      W.OnPath.Unset(Top.At.P);
      Stack.pop_back();
      continue;
    }
    const Choice Ch = Top.Next[Top.Taken++];
    if (++Nodes > MaxProofNodes)
      return Ending::Reached;
    if (W.Poll.Due())
      return Ending::Cancelled;
    Enter(Ch);
  }
  Complete = true;
  return Ending::Reached;
}

} // namespace

Ending ProveOptimum(Work &W, const Problem &Pb, std::int64_t LowerBound, Route &Path,
                    std::int64_t &Cost, bool &Proved) {
  Proved = false;
  Prover Pr(W, Pb, Cost);
  if (const Ending E = Pr.FindRest(); E != Ending::Reached)
    return E;
  bool Small = false;
  if (const Ending E = Pr.MeasureRegion(LowerBound, Small); E != Ending::Reached || !Small)
    return E;
  std::int64_t Best = Cost;
  std::vector<std::uint32_t> BestTrail;
  bool Complete = false;
  if (const Ending E = Pr.Branch(LowerBound, Best, BestTrail, Complete); E != Ending::Reached)
    return E;
  // A cheaper route found is kept even when the budget ran out before it could be proved.
  if (!BestTrail.empty()) {
    Path.Cells.clear();
    for (const std::uint32_t P : BestTrail)
      Path.Cells.push_back(Pb.View.CellOfPadded(static_cast<int>(P)));
    Cost = Best;
  }
  Proved = Complete;
  return Ending::Reached;
}

} // namespace lee::maze::detail

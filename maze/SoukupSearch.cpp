// Soukup's search: straight dashes toward pin 2, and a breadth-first wave where they are stopped.
#include "maze/ProbeParts.h"

namespace lee::maze::detail {

namespace {

// The search's state: the exact labels hold each reached cell's wave number in slot 0 and the
// cell it was reached from in slot 1; Nearest is the least distance to pin 2 reached so far.
class Soukup {
public:
  Soukup(Work &W, const Problem &Pb, std::int64_t &Expanded)
      : W(W), Pb(Pb), Expanded(Expanded), L(W.Exact), Goal(DistanceTo(Pb)) {}

  Ending Run() {
    W.Now.clear();
    W.Next.clear();
    if (!Reach(Pb.Src, Pb.Src, 0, -1, false))
      return End;
    Nearest = Goal.Distance(Pb.Src);
    W.Now.push_back(Pb.Src);
    if (!Dash(Pb.Src, 0, -1, W.Now))
      return End;
    const auto &C = Pb.View.Costs;
    for (std::int64_t Wave = 0; !W.Now.empty(); ++Wave) {
      for (const std::uint32_t P : W.Now) {
        for (int d = 0; d <= 4; ++d) {
          const std::uint32_t Q = d < 4 ? P + Pb.Delta[d] : P ^ 1;
          if (C[Q] <= 0 || L.Seen(Q))
            continue;
          if (!Reach(Q, P, Wave + 1, d < 4 ? d : -1, d == 4))
            return End;
          W.Next.push_back(Q);
          // Past the obstacle: a cell nearer pin 2 than any before dashes on from there.
          if (Goal.Distance(Q) < Nearest) {
            Nearest = Goal.Distance(Q);
            if (!Dash(Q, Wave + 1, d < 4 ? d : -1, W.Next))
              return End;
          }
        }
      }
      std::swap(W.Now, W.Next);
      W.Next.clear();
    }
    return Ending::Unreachable;
  }

private:
  // Labels Q as reached from From at Wave and tells it; false when the search ends there.
  bool Reach(std::uint32_t Q, std::uint32_t From, std::int64_t Wave, int Dir, bool AfterVia) {
    if (W.Poll.Due()) {
      End = Ending::Cancelled;
      return false;
    }
    ++Expanded;
    std::int64_t *D = L.Touch(Q);
    D[0] = Wave;
    D[1] = From;
    if (Pb.Observer)
      Tell(Pb, Q, Dir, AfterVia, Wave);
    if (Q == Pb.Dst) {
      End = Ending::Reached;
      return false;
    }
    return true;
  }

  // Steps on from P on its layer while a free cell brings it nearer pin 2, keeping Dir while it
  // does; each cell joins Front, so that the wave later spreads from it too.
  bool Dash(std::uint32_t P, std::int64_t Wave, int Dir, std::vector<std::uint32_t> &Front) {
    const auto &C = Pb.View.Costs;
    const auto Nearer = [&](std::uint32_t From, int d) {
      const std::uint32_t Q = From + Pb.Delta[d];
      return C[Q] > 0 && !L.Seen(Q) && Goal.Planar(Q) < Goal.Planar(From);
    };
    for (;;) {
      int Step = Dir >= 0 && Nearer(P, Dir) ? Dir : -1;
      for (int d = 0; d < 4 && Step < 0; ++d)
        if (Nearer(P, d))
          Step = d;
      if (Step < 0)
        return true;
      const std::uint32_t Q = P + Pb.Delta[Step];
      if (!Reach(Q, P, Wave, Step, false))
        return false;
      Front.push_back(Q);
      Nearest = std::min(Nearest, Goal.Distance(Q));
      P = Q;
      Dir = Step;
    }
  }

  Work &W;
  const Problem &Pb;
  std::int64_t &Expanded;
  Labels &L;
  TargetDistance Goal;
  std::int64_t Nearest = 0;
  Ending End = Ending::Unreachable;
};

} // namespace

Ending SoukupSearch(Work &W, const Problem &Pb, std::int64_t &Expanded) {
  const Ending E = Soukup(W, Pb, Expanded).Run();
  if (E != Ending::Reached)
    return E;
  W.Trail.clear();
  for (std::uint32_t P = Pb.Dst;; P = static_cast<std::uint32_t>(W.Exact.At(P, 1))) {
    W.Trail.push_back(P);
    if (P == Pb.Src)
      break;
  }
  return E;
}

} // namespace lee::maze::detail

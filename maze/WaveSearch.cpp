// Lee's wave and Hadlock's detour search, the breadth-first searches by number of cells, and their
// trace-backs.
#include "maze/SearchParts.h"

#include <cstdlib>

namespace lee::maze::detail {

// Lee's wave: breadth-first by number of cells, neighbours in the order East, West, South,
// North, via. Leaves the wave number of each reached cell in the wave labels.
Ending LeeSearch(Work &W, const Problem &Pb, std::int64_t &Expanded) {
  Labels &L = W.Wave;
  const auto &C = Pb.View.Costs;
  W.Now.clear();
  W.Next.clear();
  if (Pb.Sources) {
    for (const std::uint32_t P : *Pb.Sources)
      if (!L.Seen(P)) {
        L.Touch(P)[0] = 0;
        W.Now.push_back(P);
      }
  } else {
    L.Touch(Pb.Src)[0] = 0;
    W.Now.push_back(Pb.Src);
  }
  for (std::int64_t Wave = 0; !W.Now.empty(); ++Wave) {
    for (const std::uint32_t P : W.Now) {
      if (W.Poll.Due())
        return Ending::Cancelled;
      ++Expanded;
      if (Pb.Observer)
        Tell(Pb, P, -1, false, Wave);
      if (Pb.IsEnd(P))
        return Ending::Reached;
      const auto Visit = [&](std::uint32_t Q) {
        if (C[Q] > 0 && !L.Seen(Q)) {
          L.Touch(Q)[0] = Wave + 1;
          W.Next.push_back(Q);
        }
      };
      for (int d = 0; d < 4; ++d)
        Visit(P + Pb.Delta[d]);
      Visit(P ^ 1);
    }
    std::swap(W.Now, W.Next);
    W.Next.clear();
  }
  return Ending::Unreachable;
}

void LeeTrace(Work &W, const Problem &Pb) {
  const Labels &L = W.Wave;
  W.Trail.clear();
  std::uint32_t P = Pb.Dst;
  W.Trail.push_back(P);
  for (std::int64_t Wave = L.At(P, 0); Wave > 0; --Wave) {
    std::uint32_t Back = P ^ 1;
    for (int d = 0; d < 4; ++d)
      if (L.At(P - Pb.Delta[d], 0) == Wave - 1) {
        Back = P - Pb.Delta[d];
        break;
      }
    P = Back;
    W.Trail.push_back(P);
  }
}

// Hadlock's search: breadth-first by detour number, the moves away from pin 2 (counting the
// layer as one more step), so a route's cells are its pins' distance plus twice its detours.
Ending HadlockSearch(Work &W, const Problem &Pb, std::int64_t &Expanded) {
  Labels &L = W.Wave;
  const auto &C = Pb.View.Costs;
  const TargetDistance Geo = DistanceTo(Pb);
  W.Now.clear();
  W.Next.clear();
  L.Touch(Pb.Src)[0] = 0;
  W.Now.push_back(Pb.Src);
  for (std::int64_t Detour = 0; !W.Now.empty(); ++Detour) {
    while (!W.Now.empty()) {
      const std::uint32_t P = W.Now.back();
      W.Now.pop_back();
      if (L.At(P, 0) != Detour)
        continue;
      if (W.Poll.Due())
        return Ending::Cancelled;
      ++Expanded;
      if (Pb.Observer)
        Tell(Pb, P, -1, false, Detour);
      if (P == Pb.Dst)
        return Ending::Reached;
      const std::int64_t Here = Geo.Distance(P);
      const auto Visit = [&](std::uint32_t Q) {
        if (C[Q] <= 0)
          return;
        const bool Away = Geo.Distance(Q) > Here;
        std::int64_t &D = L.Touch(Q)[0];
        const std::int64_t Nd = Detour + (Away ? 1 : 0);
        if (Nd < D) {
          D = Nd;
          (Away ? W.Next : W.Now).push_back(Q);
        }
      };
      for (int d = 0; d < 4; ++d)
        Visit(P + Pb.Delta[d]);
      Visit(P ^ 1);
    }
    std::swap(W.Now, W.Next);
  }
  return Ending::Unreachable;
}

void HadlockTrace(Work &W, const Problem &Pb) {
  const Labels &L = W.Wave;
  const TargetDistance Geo = DistanceTo(Pb);
  const std::int64_t Start = Geo.Distance(Pb.Src);
  // Cells walked from pin 1: its distance, less the distance left, plus a detour's two steps.
  const auto Steps = [&](std::uint32_t P) {
    const std::int64_t D = L.At(P, 0);
    return D == Unreached ? Unreached : 2 * D + Start - Geo.Distance(P);
  };
  W.Trail.clear();
  std::uint32_t P = Pb.Dst;
  W.Trail.push_back(P);
  for (std::int64_t S = Steps(P); S > 0; --S) {
    std::uint32_t Back = P ^ 1;
    for (int d = 0; d < 4; ++d)
      if (Steps(P - Pb.Delta[d]) == S - 1) {
        Back = P - Pb.Delta[d];
        break;
      }
    P = Back;
    W.Trail.push_back(P);
  }
}

} // namespace lee::maze::detail

// The two-sided wave: Lee's wave from both pins at once, a front of each in turn, and the route
// joined where they meet.
#include "maze/ProbeParts.h"

namespace lee::maze::detail {

namespace {

// The cells from P back to the wave's own pin, each one wave number lower, as Lee's trace-back
// takes them; the exact labels' slot Side holds side Side's wave numbers.
void WalkBack(const Labels &L, const Problem &Pb, std::uint32_t P, int Side,
              std::vector<std::uint32_t> &Cells) {
  Cells.push_back(P);
  for (std::int64_t Wave = L.At(P, Side); Wave > 0; --Wave) {
    std::uint32_t Back = P ^ 1;
    for (int d = 0; d < 4; ++d)
      if (L.At(P - Pb.Delta[d], Side) == Wave - 1) {
        Back = P - Pb.Delta[d];
        break;
      }
    P = Back;
    Cells.push_back(P);
  }
}

} // namespace

// Side 0 spreads from pin 1, side 1 from pin 2, one whole wave each in turn. A cell of one side
// beside a cell the other has reached joins a walk of their two wave numbers and one more step.
// Once a wave finds such a pair it is finished, and the shortest pair found gives the route: at
// that point side 0 has spread to wave a and side 1 to wave b, every pair found is at most
// a + b + 2 steps, and a route of at most a + b + 1 steps would have been found, since its cell at
// a steps from pin 1 and the next one, within b of pin 2, were both reached before the later of
// them spread.
Ending TwoSidedSearch(Work &W, const Problem &Pb, std::int64_t &Expanded) {
  Labels &L = W.Exact;
  const auto &C = Pb.View.Costs;
  std::vector<std::uint32_t> *Now[2] = {&W.Now, &W.FarNow}, *Next[2] = {&W.Next, &W.FarNext};
  for (int Side = 0; Side < 2; ++Side) {
    Now[Side]->clear();
    Next[Side]->clear();
  }
  L.Touch(Pb.Src)[0] = 0;
  L.Touch(Pb.Dst)[1] = 0;
  W.Now.push_back(Pb.Src);
  W.FarNow.push_back(Pb.Dst);
  std::int64_t Wave[2] = {0, 0};
  std::int64_t Best = Unreached;
  std::uint32_t Near = 0, Far = 0; // the pair that meets: Near on side 0's, Far on side 1's
  for (int Side = 0;; Side ^= 1) {
    if (Now[Side]->empty())
      return Ending::Unreachable;
    for (const std::uint32_t P : *Now[Side]) {
      if (W.Poll.Due())
        return Ending::Cancelled;
      ++Expanded;
      if (Pb.Observer)
        Tell(Pb, P, -1, false, Wave[Side]);
      if (Pb.Src == Pb.Dst) {
        Best = 0;
        Near = Far = P;
        break;
      }
      for (int d = 0; d <= 4; ++d) {
        const std::uint32_t Q = d < 4 ? P + Pb.Delta[d] : P ^ 1;
        if (C[Q] <= 0)
          continue;
        if (const std::int64_t Other = L.At(Q, Side ^ 1); Other != Unreached) {
          if (Wave[Side] + 1 + Other < Best) {
            Best = Wave[Side] + 1 + Other;
            Near = Side == 0 ? P : Q;
            Far = Side == 0 ? Q : P;
          }
        }
        if (L.At(Q, Side) == Unreached) {
          L.Touch(Q)[Side] = Wave[Side] + 1;
          Next[Side]->push_back(Q);
        }
      }
    }
    if (Best != Unreached)
      break;
    std::swap(Now[Side], Next[Side]);
    Next[Side]->clear();
    ++Wave[Side];
  }
  // The trail runs from pin 2: back from Far to pin 2 reversed, then from Near back to pin 1.
  W.Trail.clear();
  if (Near != Far)
    WalkBack(L, Pb, Far, 1, W.Trail);
  std::reverse(W.Trail.begin(), W.Trail.end());
  WalkBack(L, Pb, Near, 0, W.Trail);
  return Ending::Reached;
}

} // namespace lee::maze::detail

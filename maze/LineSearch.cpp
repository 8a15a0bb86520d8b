// The line probes on the pins' layer: Mikami-Tabuchi's lines from every cell of the lines before,
// and Hightower's from escape points only, both sides in turn until a line of each meets.
#include "maze/ProbeParts.h"

namespace lee::maze::detail {

namespace {

// A line runs across (East and West) or down (South and North) through its origin, on until a
// shut cell or the edge in both directions: the whole free run of cells through the origin.
constexpr int Across = 0, Down = 1;
constexpr int DirectionsOf[2][2] = {{East, West}, {South, North}};

// A cell's mark for one side and orientation: the level of that side's line of that orientation
// through it, and the line's origin (a cell of the line before it, or the pin at level 0). The
// exact labels hold the four marks in slots Side * 2 + orientation.
constexpr std::int64_t Mark(std::int64_t Level, std::uint32_t Origin) {
  return Level << 32 | Origin;
}
constexpr std::int64_t LevelOf(std::int64_t M) { return M >> 32; }
constexpr std::uint32_t OriginOf(std::int64_t M) {
  return static_cast<std::uint32_t>(M & 0xffff'ffff);
}
constexpr int Slot(int Side, int Orientation) { return Side * 2 + Orientation; }

class Prober {
public:
  Prober(Work &W, const Problem &Pb, bool EscapesOnly, std::int64_t &Expanded)
      : W(W), Pb(Pb), L(W.Exact), EscapesOnly(EscapesOnly), Expanded(Expanded) {}

  // Draws the levels, side 0 (from pin 1) and side 1 (from pin 2) in turn, each level's lines
  // from the seeds the same side's lines of the level before left, until a level meets.
  Ending Run() {
    const std::uint32_t Pin[2] = {Pb.Src, Pb.Dst};
    std::size_t SeedsFrom[2] = {0, 0}, SeedsTo[2] = {0, 0};
    W.Seeds.clear();
    for (std::int64_t Level = 0;; ++Level)
      for (int Side = 0; Side < 2; ++Side) {
        const std::size_t First = W.Seeds.size();
        if (Level == 0) {
          if (!Draw(Side, Pin[Side], Across, 0, -1) || !Draw(Side, Pin[Side], Down, 0, -1))
            return Ending::Cancelled;
        }
        for (std::size_t I = SeedsFrom[Side]; I < SeedsTo[Side]; ++I) {
          const std::uint32_t P = W.Seeds[I] >> 4;
          const int Orientation = static_cast<int>(W.Seeds[I] & 1);
          const int Past = static_cast<int>((W.Seeds[I] >> 1) & 7) - 1;
          if (L.At(P, Slot(Side, Orientation)) != Unreached) {
            // This side's line of that orientation through P is drawn already; it may still
            // lead past the obstacle that stopped the line before.
            if (Past >= 0)
              SeedPast(P, Orientation, Past);
            continue;
          }
          if (!Draw(Side, P, Orientation, Level, Past))
            return Ending::Cancelled;
        }
        SeedsFrom[Side] = First;
        SeedsTo[Side] = W.Seeds.size();
        if (Best != Unreached) {
          TraceRoute();
          return Ending::Reached;
        }
        // Once both pins have their first lines, no seed left on either side ends the search.
        if ((Level > 0 || Side == 1) && SeedsTo[0] == SeedsFrom[0] && SeedsTo[1] == SeedsFrom[1])
          return Ending::Unreachable;
      }
  }

private:
  bool Open(std::uint32_t P) const { return Pb.View.Costs[P] > 0; }
  bool Inside(std::uint32_t P) const {
    const PaddedSpot S = DecodePadded(P, Pb.View.Stride);
    return S.X >= 1 && S.X <= Pb.View.X && S.Y >= 1 && S.Y <= Pb.View.Y;
  }

  // Draws side Side's line of Orientation through Origin at Level: each cell marked, told and
  // checked against the other side's lines, and the cells that seed the next level kept. For
  // Hightower those are its escape points. Where a half of the line is stopped by an obstacle
  // (not the edge), its last cell: the line from there runs along the obstacle's face, to get
  // past it in Past, the stopped half's direction. And on a line that runs along such a face,
  // the first cell each way from its origin whose neighbour in Past is free: the cell just past
  // the obstacle, from which a line goes on beyond it.
  bool Draw(int Side, std::uint32_t Origin, int Orientation, std::int64_t Level, int Past) {
    if (!Take(Side, Origin, Orientation, Level, Origin, -1))
      return false;
    for (const int D : DirectionsOf[Orientation]) {
      std::uint32_t Last = Origin;
      bool Passed = false;
      for (std::uint32_t Q = Origin + Pb.Delta[D]; Open(Q); Q += Pb.Delta[D]) {
        if (!Take(Side, Q, Orientation, Level, Origin, D))
          return false;
        if (!EscapesOnly) {
          Seed(Q, Orientation, -1);
        } else if (Past >= 0 && !Passed && Open(Q + Pb.Delta[Past])) {
          Seed(Q, Orientation, -1);
          Passed = true;
        }
        Last = Q;
      }
      if (EscapesOnly && Inside(Last + Pb.Delta[D]))
        Seed(Last, Orientation, D);
    }
    return true;
  }

  // Seeds the first cell each way from P, on the line of Orientation through it, whose
  // neighbour in Past is free: the cells just past the obstacle beside P.
  void SeedPast(std::uint32_t P, int Orientation, int Past) {
    for (const int D : DirectionsOf[Orientation])
      for (std::uint32_t Q = P + Pb.Delta[D]; Open(Q); Q += Pb.Delta[D])
        if (Open(Q + Pb.Delta[Past])) {
          Seed(Q, Orientation, -1);
          break;
        }
  }

  // Keeps P as a seed of a line across Orientation, to get past an obstacle in direction Past
  // (-1 for none).
  void Seed(std::uint32_t P, int Orientation, int Past) {
    W.Seeds.push_back(P << 4 | static_cast<std::uint32_t>(Past + 1) << 1 |
                      static_cast<std::uint32_t>(Orientation ^ 1));
  }

  bool Take(int Side, std::uint32_t P, int Orientation, std::int64_t Level, std::uint32_t Origin,
            int Dir) {
    if (W.Poll.Due())
      return false;
    ++Expanded;
    L.Touch(P)[Slot(Side, Orientation)] = Mark(Level, Origin);
    if (Pb.Observer)
      Tell(Pb, P, Dir, false, Level);
    // Two lines that meet at P make a route of their levels' bends, and one more where they
    // cross rather than run on as one line.
    for (int Other = 0; Other < 2; ++Other)
      if (const std::int64_t M = L.At(P, Slot(Side ^ 1, Other)); M != Unreached) {
        const std::int64_t Bends = Level + LevelOf(M) + (Other != Orientation ? 1 : 0);
        if (Bends < Best) {
          Best = Bends;
          Meet = P;
          MeetOrientation[Side] = Orientation;
          MeetOrientation[Side ^ 1] = Other;
        }
      }
    return true;
  }

  // The cells from P back along side Side's lines to its pin, P first.
  void WalkBack(int Side, std::uint32_t P, int Orientation, std::vector<std::uint32_t> &Cells) {
    for (;;) {
      const std::int64_t M = L.At(P, Slot(Side, Orientation));
      const std::uint32_t Origin = OriginOf(M);
      const std::int32_t Step = Orientation == Across ? Pb.Delta[East] : Pb.Delta[South];
      while (P != Origin) {
        Cells.push_back(P);
        P = Origin > P ? P + Step : P - Step;
      }
      if (LevelOf(M) == 0) {
        Cells.push_back(P);
        return;
      }
      Orientation ^= 1;
    }
  }

  // The route through the meeting cell, its loops cut out, into the trail from pin 2.
  void TraceRoute() {
    std::vector<std::uint32_t> Half[2];
    for (int Side = 0; Side < 2; ++Side)
      WalkBack(Side, Meet, MeetOrientation[Side], Half[Side]);
    Route Walk;
    for (auto It = Half[0].rbegin(); It != Half[0].rend(); ++It)
      Walk.Cells.push_back(Pb.View.CellOfPadded(static_cast<int>(*It)));
    for (std::size_t I = 1; I < Half[1].size(); ++I)
      Walk.Cells.push_back(Pb.View.CellOfPadded(static_cast<int>(Half[1][I])));
    const Route Cut = CutLoops(Walk);
    W.Trail.clear();
    for (auto It = Cut.Cells.rbegin(); It != Cut.Cells.rend(); ++It)
      W.Trail.push_back(static_cast<std::uint32_t>(Pb.View.Padded(*It)));
  }

  Work &W;
  const Problem &Pb;
  Labels &L;
  bool EscapesOnly;
  std::int64_t &Expanded;
  std::int64_t Best = Unreached; // the fewest bends of a meeting found
  std::uint32_t Meet = 0;
  int MeetOrientation[2] = {0, 0};
};

} // namespace

// Why Mikami-Tabuchi's search finds the fewest bends on the layer. A route of B bends is B + 1
// runs, each crossing the next, the first through pin 1 and the last through pin 2; a side marks a
// run at level d when d + 1 runs lead to it from its pin and no fewer, and a run marked by both
// sides, at d0 and d1, makes a walk of d0 + d1 bends, one more where two of their lines cross.
// Say the first meeting comes while side s draws level k, the other side having drawn up to
// level m (k - 1 for s = 0, k for s = 1). Every meeting found then is of at most k + m + 1 bends.
// A route of B <= k + m bends has a run that the other side reaches within m runs along the route
// and this side within k. Had this side marked it below level k, both sides would have marked it
// before this level: a meeting that came earlier. So this side marks it now, and the meeting there,
// of at most B bends, is found. Cutting the walk's loops adds no bend on one layer (the proof in
// CostSearch.cpp, step 5). Hightower's lines are some of Mikami-Tabuchi's, so its level 0 is the
// same: where a route of at most one bend exists, the pins' first lines meet.
Ending LineSearch(Work &W, const Problem &Pb, bool EscapesOnly, std::int64_t &Expanded) {
  if ((Pb.Src & 1) != (Pb.Dst & 1))
    return Ending::Unreachable; // the pins lie on different layers
  if (Pb.Src == Pb.Dst) {
    // Both pins on one cell: the route is that cell, a line of one cell drawn from it.
    if (W.Poll.Due())
      return Ending::Cancelled;
    ++Expanded;
    if (Pb.Observer)
      Tell(Pb, Pb.Src, -1, false, 0);
    W.Trail.assign(1, Pb.Src);
    return Ending::Reached;
  }
  return Prober(W, Pb, EscapesOnly, Expanded).Run();
}

} // namespace lee::maze::detail

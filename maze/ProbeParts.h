// What the search files share of Soukup's search, the two line probes and the two-sided wave:
// their entry points, each leaving its route in the trail, and the bound they report.
#pragma once

#include "maze/SearchParts.h"

#include <cstdlib>

namespace lee::maze::detail {

// Soukup's search: dashes toward pin 2 on the layer, a breadth-first wave past what stops them.
Ending SoukupSearch(Work &W, const Problem &Pb, std::int64_t &Expanded);

// Mikami-Tabuchi's line search (EscapesOnly false: a line from every cell of the lines before)
// or Hightower's (EscapesOnly true: lines from escape points only), on the pins' layer. The route
// it leaves in the trail has its loops cut out.
Ending LineSearch(Work &W, const Problem &Pb, bool EscapesOnly, std::int64_t &Expanded);

// Lee's wave from both pins, one front each in turn, until they meet.
Ending TwoSidedSearch(Work &W, const Problem &Pb, std::int64_t &Expanded);

// A cost at or below every route's between the pins over the view: as many of the cheapest cells
// as the pins' distance needs, and a via when they lie on different layers.
inline std::int64_t PinCostBound(const Problem &Pb) {
  const PaddedSpot A = DecodePadded(Pb.Src, Pb.View.Stride);
  const PaddedSpot B = DecodePadded(Pb.Dst, Pb.View.Stride);
  const bool Via = A.Layer != B.Layer;
  const std::int64_t Cells = std::abs(A.X - B.X) + std::abs(A.Y - B.Y) + 1 + (Via ? 1 : 0);
  return Cells * Pb.View.MinCost + (Via ? Pb.View.ViaPenalty : 0);
}

} // namespace lee::maze::detail

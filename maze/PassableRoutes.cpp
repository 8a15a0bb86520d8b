// The routed board's view with the other routes passable at a surcharge.
#include "maze/PassableRoutes.h"

#include <algorithm>

namespace lee::maze {

PassableRoutes::PassableRoutes(const Board &B, const std::vector<NetOutcome> &Out)
    : B(B), Soft(B.G()), Surcharge(std::max<std::int32_t>(MinCellCost, B.G().ViaPenalty / 2)) {
  for (const Net &N : B.Nets())
    for (const Cell &Pin : {N.Pin1, N.Pin2})
      Soft.Shut(Pin);
  for (const NetOutcome &O : Out)
    if (O.Status == NetStatus::Routed)
      Mark(O.Path, true);
}

void PassableRoutes::Mark(const Route &Path, bool Laid) {
  for (const Cell &C : Path.Cells)
    if (B.PinOwner(C) == -1)
      Soft.Set(C, B.G().Cost(C) + (Laid ? Surcharge : 0));
}

} // namespace lee::maze

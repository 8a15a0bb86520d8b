// The view of a routed board in which a net may cross the other nets' routes at a price: how the
// moves that reroute a net and the nets in its way find that net's way.
#pragma once

#include "maze/Netlist.h"

#include <cstdint>
#include <vector>

namespace lee::maze {

// Every net's pins shut and every laid route's cells at their cost plus Surcharge: half a via a
// cell, since a net in the way most often moves by hopping over through two vias.
class PassableRoutes {
public:
  // B holds every routed net of Out laid.
  PassableRoutes(const Board &B, const std::vector<NetOutcome> &Out);

  // Prices Path's cells (no pin among them) as a laid route's, or as free cells.
  void Mark(const Route &Path, bool Laid);
  CostView &View() { return Soft; }

private:
  const Board &B;
  CostView Soft;
  std::int32_t Surcharge;
};

} // namespace lee::maze

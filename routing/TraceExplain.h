// What the trace-back did at one cell of its track: the neighbours it could step onto, the one
// it took and by which rule.
#pragma once

#include "routing/WaveView.h"

#include <optional>
#include <vector>

namespace lee {

// One cell of the track as the trace-back met it.
struct TTraceChoice {
  TPoint At;
  int Number = 0; // the cell's wave number: its steps from the end point
  bool IsStart = false;
  bool IsEnd = false;
  // The neighbours holding Number - 1, in the order the trace-back tries them (NeighbourOrder).
  std::vector<TStep> Candidates;
  // The step the trace-back took from here, and its place in NeighbourOrder; none at the end
  // point, where the walk stops.
  std::optional<TStep> Taken;
  int Rule = -1;
};

// The trace-back's choice at track cell (x, y) of Wave, read from the wave's numbers and the
// track it walked: the candidates are the neighbours Wave numbers one lower, and the step taken
// is the track's own next step, which is the first candidate in NeighbourOrder, as DrawTrack
// tries them. None for a cell the track does not pass.
std::optional<TTraceChoice> TraceChoiceAt(const TWaveModel &Wave, int x, int y);

// Where NeighbourOrder puts Step: 0 for the first neighbour tried.
int StepRule(TStep Step);

} // namespace lee

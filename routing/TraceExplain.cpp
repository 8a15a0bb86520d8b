// The trace-back's choice at a track cell, from the wave's numbers and the track.
#include "routing/TraceExplain.h"

#include <iterator>

namespace lee {

int StepRule(TStep Step) {
  for (std::size_t i = 0; i < std::size(NeighbourOrder); ++i)
    if (NeighbourOrder[i].Step == Step)
      return static_cast<int>(i);
  return -1;
}

std::optional<TTraceChoice> TraceChoiceAt(const TWaveModel &Wave, int x, int y) {
  if (x < 0 || y < 0 || x >= Wave.Cols() || y >= Wave.Rows())
    return std::nullopt;
  const int Index = Wave.TrackIndex(x, y);
  if (Index == TWaveModel::NotOnTrack)
    return std::nullopt;
  const std::vector<TPoint> &Track = Wave.Track();
  TTraceChoice Choice;
  Choice.At = {x, y};
  Choice.IsStart = Index == 0;
  Choice.IsEnd = Index + 1 == static_cast<int>(Track.size());
  // Every step of the walk lowers the number by one, down to the end point's 0; the start point
  // holds no number of its own.
  Choice.Number = static_cast<int>(Track.size()) - 1 - Index;
  if (Choice.IsEnd)
    return Choice;
  for (const TNeighbour &n : NeighbourOrder) {
    const int nx = x + n.Dx, ny = y + n.Dy;
    if (nx >= 0 && ny >= 0 && nx < Wave.Cols() && ny < Wave.Rows() &&
        Wave.Number(nx, ny) == Choice.Number - 1)
      Choice.Candidates.push_back(n.Step);
  }
  const TPoint Next = Track[Index + 1];
  for (const TNeighbour &n : NeighbourOrder)
    if (x + n.Dx == Next.X && y + n.Dy == Next.Y) {
      Choice.Taken = n.Step;
      Choice.Rule = StepRule(n.Step);
    }
  return Choice;
}

} // namespace lee

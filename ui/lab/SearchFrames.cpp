// Cutting a recorded search into frames at its wave fronts.
#include "ui/lab/SearchFrames.h"

#include <algorithm>

namespace lee::lab {

std::vector<std::size_t> ReplayFrames(const maze::SearchRecord &Record, std::size_t MaxFrames) {
  std::vector<std::size_t> Fronts; // the states shown once each front is complete
  for (std::size_t I = 1; I < Record.Size(); ++I)
    if (Record.StartsPhase(I) || Record.Step(I).Label != Record.Step(I - 1).Label)
      Fronts.push_back(I);
  Fronts.push_back(Record.Size());
  MaxFrames = std::max<std::size_t>(MaxFrames, 1);
  if (Fronts.size() < MinFronts && Record.Size() > Fronts.size()) {
    Fronts.clear();
    for (std::size_t I = 1; I <= Record.Size(); ++I)
      Fronts.push_back(I);
  }
  if (Fronts.size() <= MaxFrames)
    return Fronts;
  std::vector<std::size_t> Frames;
  Frames.reserve(MaxFrames);
  for (std::size_t F = 1; F <= MaxFrames; ++F)
    Frames.push_back(Fronts[F * Fronts.size() / MaxFrames - 1]);
  return Frames;
}

} // namespace lee::lab

// ReplayCursor's frames: a record's wave fronts, or its states, spread over at most so many frames.
#include "maze/ReplayCursor.h"

#include <algorithm>
#include <cstdint>

namespace lee::maze {

ReplayCursor::ReplayCursor(const SearchRecord &Record, ReplayPace Pace, std::size_t MaxFrames) {
  const std::size_t Size = Record.Size();
  MaxFrames = std::max<std::size_t>(MaxFrames, 1);
  if (Pace == ReplayPace::States) {
    First_ = 0;
    Stops_ = Size + 1;
    Frames_ = std::min(Stops_, MaxFrames);
    return;
  }
  // The states shown once each front is complete, found from the record's front marks without
  // reading a label.
  std::vector<std::size_t> Fronts;
  for (std::size_t I = Size > 0 ? Record.NextFront(0) : 0; I < Size; I = Record.NextFront(I))
    Fronts.push_back(I);
  Fronts.push_back(Size);
  if (Fronts.size() < MinFronts && Size > Fronts.size()) {
    First_ = 1;
    Stops_ = Size;
    Frames_ = std::min(Stops_, MaxFrames);
    return;
  }
  FrontCount_ = Fronts.size();
  if (Fronts.size() <= MaxFrames) {
    Ends_ = std::move(Fronts);
  } else {
    Ends_.reserve(MaxFrames);
    for (std::size_t F = 1; F <= MaxFrames; ++F)
      Ends_.push_back(Fronts[F * Fronts.size() / MaxFrames - 1]);
  }
  Frames_ = Ends_.size();
}

std::size_t ReplayCursor::ShownAt(std::size_t Frame) const {
  Frame = std::min(Frame, LastFrame());
  if (!Ends_.empty())
    return Ends_[Frame];
  // The same spread as Ends_ would hold, worked out instead of kept.
  return First_ + (Frames_ == Stops_ ? Frame : (Frame + 1) * Stops_ / Frames_ - 1);
}

std::size_t ReplayCursor::FrontsAt(std::size_t Frame) const {
  if (Ends_.empty())
    return 0;
  Frame = std::min(Frame, LastFrame());
  // The frame that ends at front F * FrontCount_ / Frames_, as the constructor spread them.
  return Frames_ == FrontCount_ ? Frame + 1 : (Frame + 1) * FrontCount_ / Frames_;
}

void ReplayCursor::ToFrame(std::size_t Frame) { Frame_ = std::min(Frame, LastFrame()); }

void ReplayCursor::Forward(std::size_t Count) {
  ToFrame(Count > LastFrame() - Frame_ ? LastFrame() : Frame_ + Count);
}

void ReplayCursor::Back(std::size_t Count) { Frame_ = Count > Frame_ ? 0 : Frame_ - Count; }

void ReplayCursor::ToState(std::size_t State) {
  // The frames show more states the later they are: the first that shows more than State.
  std::size_t Low = 0, High = LastFrame();
  while (Low < High) {
    const std::size_t Mid = Low + (High - Low) / 2;
    if (ShownAt(Mid) > State)
      High = Mid;
    else
      Low = Mid + 1;
  }
  Frame_ = Low;
}

} // namespace lee::maze

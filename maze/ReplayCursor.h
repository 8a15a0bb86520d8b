// ReplayCursor: a recorded search cut into replay frames, and the frame a replay of it is at.
#pragma once

#include "maze/SearchRecord.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace lee::maze {

// How a replay cuts a search into frames.
enum class ReplayPace {
  // One wave front a frame: a frame ends where the label changes or where a search of FindRoute
  // begins, so that a replay grows the search one front at a time (Lee's waves, Hadlock's detour
  // numbers, the cost searches' equal costs). With fewer than MinFronts fronts (an A* search on an
  // open board settles nearly all its states at one label) a frame is a state instead. Frame 0
  // shows the first front, or the first state.
  Fronts,
  // One state a frame, frame 0 showing none.
  States,
};

// Which states of a recorded search each frame of its replay shows, and the frame shown now: a
// frame shows the first Shown() states of the record, and every later frame shows at least as
// many. The last frame shows every state kept; a record of no state has one frame of none. The
// cursor keeps no reference to the record: it reads it once, when made, and then only the marks
// where its wave fronts begin (a few milliseconds for millions of states), never a label.
class ReplayCursor {
public:
  // Fewer wave fronts than this, and a replay at ReplayPace::Fronts goes state by state.
  static constexpr std::size_t MinFronts = 8;
  // As many frames as fronts (or states), however many.
  static constexpr std::size_t NoFrameLimit = std::numeric_limits<std::size_t>::max();

  // A replay of no state: one frame, showing none.
  ReplayCursor() = default;
  // Record cut into frames at Pace, at frame 0. With more fronts (or states) than MaxFrames,
  // each frame shows several, spread evenly over MaxFrames frames (at least one).
  ReplayCursor(const SearchRecord &Record, ReplayPace Pace, std::size_t MaxFrames = NoFrameLimit);

  // How many frames there are (at least one), and the last one's number.
  std::size_t Frames() const { return Frames_; }
  std::size_t LastFrame() const { return Frames_ - 1; }
  // The frame shown now, 0..LastFrame(); true at the last.
  std::size_t Frame() const { return Frame_; }
  bool AtEnd() const { return Frame_ == LastFrame(); }

  // Whether each frame ends at a wave front (ReplayPace::Fronts with enough fronts), rather than at
  // a state; then how many fronts the record has, and how many of them frame Frame shows (more
  // than one a frame when there were more fronts than frames).
  bool ByFronts() const { return !Ends_.empty(); }
  std::size_t Fronts() const { return FrontCount_; }
  std::size_t FrontsAt(std::size_t Frame) const;

  // How many of the record's states frame Frame shows (the last frame's past it), the first ones
  // settled; and how many the frame shown now shows.
  std::size_t ShownAt(std::size_t Frame) const;
  std::size_t Shown() const { return ShownAt(Frame_); }
  // True when the frame shown now shows the record's state State (0 being the first settled).
  bool Shows(std::size_t State) const { return State < Shown(); }

  // Moves to frame Frame, or to the last one past it.
  void ToFrame(std::size_t Frame);
  // Moves Count frames on, stopping at the last; or Count frames back, stopping at frame 0.
  void Forward(std::size_t Count = 1);
  void Back(std::size_t Count = 1);
  // Moves to the first frame that shows state State, or to the last frame when the record kept
  // no such state.
  void ToState(std::size_t State);

private:
  // The states each frame shows, one entry a frame; or, when empty, every count of states from
  // First_ on ends a frame (Stops_ such ends), the Frames_ frames spread over them.
  std::vector<std::size_t> Ends_;
  std::size_t First_ = 0;
  std::size_t Stops_ = 1;
  std::size_t Frames_ = 1;
  std::size_t Frame_ = 0;
  std::size_t FrontCount_ = 0; // with Ends_, the fronts they were taken from
};

} // namespace lee::maze

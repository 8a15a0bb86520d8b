// The lab's and the comparison's replays: recorded searches kept by the replay controller both
// windows share, each cut into frames by its cursor and shown on its own view, all in step.
#pragma once

#include "maze/RecordBudget.h"
#include "maze/ReplayCursor.h"
#include "maze/SearchRecord.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace lee {
class TWaveReplay;
}

namespace lee::lab {

class LabView;

// How a window replays its searches: the cursors' pace and most frames, and the longest a
// replay lasts at the default speed and at the top speed (a tick then covers many frames), so
// that a search of any size is seen whole in a few seconds.
struct ReplayPlan {
  maze::ReplayPace Pace = maze::ReplayPace::Fronts;
  std::size_t MaxFrames = maze::ReplayCursor::NoFrameLimit;
  double DefaultSpeedSeconds = 0;
  double TopSpeedSeconds = 0;
};

// The lab's replay of a net's search: a wave front a frame, at most 100'000 frames, 5 s at the
// default speed, 2 s at the top speed.
inline constexpr ReplayPlan LabPlan{.Pace = maze::ReplayPace::Fronts,
                                    .MaxFrames = 100'000,
                                    .DefaultSpeedSeconds = 5,
                                    .TopSpeedSeconds = 2};
// The comparison's replay of every pane's search in step: a state a frame, as long as the lab's.
inline constexpr ReplayPlan ComparePlan{
    .Pace = maze::ReplayPace::States, .DefaultSpeedSeconds = 5, .TopSpeedSeconds = 2};

// A net's recorded search, shared with the document or the comparison that recorded it.
using SearchKept = std::shared_ptr<const maze::SearchRecord>;

// Binds Replay to Views: frame k of a replay shows on each view the states its search's cursor
// shows at frame k (its last frame past the end), a view with no search shows none, and frame
// -1 hides every search. Lives no longer than Replay and Views.
class SearchReplay {
public:
  // Replay's frames go to Views under Plan; Shown, if given, is called after each frame is
  // shown, with the frame's number (-1 when the searches were hidden).
  SearchReplay(TWaveReplay &Replay, std::vector<LabView *> Views, const ReplayPlan &Plan,
               std::function<void(int Frame)> Shown = {});
  // Unbinds Replay from the views.
  ~SearchReplay();
  SearchReplay(const SearchReplay &) = delete;
  SearchReplay &operator=(const SearchReplay &) = delete;

  // Keeps Searches for Replay instead of what it kept, Searches[I] (null for none) for view I,
  // each with a cursor under the plan; the last frame is the latest of their last frames. With
  // no search in Searches it forgets what Replay kept instead, and returns false.
  bool Hold(std::vector<SearchKept> Searches);
  // The same for records kept under a budget: a record the budget has dropped is searched again
  // first (the same search on the same board, so the same record).
  bool HoldKept(const std::vector<std::shared_ptr<const maze::KeptRecord>> &Kept);

private:
  void Show(int Frame);

  TWaveReplay &Replay_;
  std::vector<LabView *> Views_;
  ReplayPlan Plan_;
  std::function<void(int)> Shown_;
};

// The search that Replay keeps for view View through a SearchReplay; null when it keeps none.
SearchKept HeldSearch(const TWaveReplay &Replay, std::size_t View = 0);
// Its cursor, at the frame shown last; null with no search.
const maze::ReplayCursor *HeldCursor(const TWaveReplay &Replay, std::size_t View = 0);

// Where Replay is, for the status bar: "фронт k из n" of the frames of the search it keeps (or
// "состояние k из n" where a frame is a state; of the longest search when it keeps several), and
// "воспроизведение" or "пауза" while a replay runs. Empty when it keeps none.
QString ReplayPlace(const TWaveReplay &Replay);

} // namespace lee::lab

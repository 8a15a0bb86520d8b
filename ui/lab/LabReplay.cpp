// The lab's replays: searches kept with their cursors by the shared controller, shown on views.
#include "ui/lab/LabReplay.h"

#include "ui/services/WaveReplay.h"
#include "ui/lab/LabView.h"

#include <QCoreApplication>

#include <algorithm>

namespace lee::lab {

namespace {

// What the controller keeps: the searches, one a view, and their cursors, moved as frames are
// shown. Kept through a pointer, so that a frame can move a cursor of what is held.
struct Kept {
  // Both vectors are indexed by view, and a view without a search still has a default cursor so
  // that they stay in line.
  std::vector<SearchKept> Searches;
  std::vector<maze::ReplayCursor> Cursors;
};
using KeptPtr = std::shared_ptr<Kept>;

Kept *HeldOf(const TWaveReplay &Replay) {
  // The const stops at the shared pointer, so even through a const Replay the caller gets a Kept
  // whose cursors can be moved.
  const KeptPtr *Held = Replay.Held<KeptPtr>();
  return Held ? Held->get() : nullptr;
}

} // namespace

SearchReplay::SearchReplay(TWaveReplay &Replay, std::vector<LabView *> Views,
                           const ReplayPlan &Plan, std::function<void(int Frame)> Shown)
    : Replay_(Replay), Views_(std::move(Views)), Plan_(Plan), Shown_(std::move(Shown)) {
  Replay_.SetTopSpeedSpan(Plan_.TopSpeedSeconds);
  Replay_.SetDefaultSpeedSpan(Plan_.DefaultSpeedSeconds);
  // The callback captures this, so the object must stay at one address while bound; that is why it
  // cannot be copied.
  Replay_.SetView([this](int Frame) { Show(Frame); });
}

// Without this a later frame would call Show on a destroyed object.
SearchReplay::~SearchReplay() { Replay_.SetView({}); }

bool SearchReplay::Hold(std::vector<SearchKept> Searches) {
  auto Held = std::make_shared<Kept>();
  std::size_t Last = 0;
  bool Any = false;
  for (const SearchKept &S : Searches) {
    Held->Cursors.push_back(S ? maze::ReplayCursor(*S, Plan_.Pace, Plan_.MaxFrames)
                              : maze::ReplayCursor());
    if (S) {
      Any = true;
      Last = std::max(Last, Held->Cursors.back().LastFrame());
    }
  }
  if (!Any) {
    Replay_.Forget();
    return false;
  }
  // Moving the shared pointers leaves the records themselves in place, so the cursors built from
  // them above still match.
  Held->Searches = std::move(Searches);
  // The longest search sets the length: with last frames 40 and 90 the replay runs to 90, and the
  // first view stays at its frame 40 from there on.
  Replay_.Hold(std::move(Held), static_cast<int>(Last));
  return true;
}

bool SearchReplay::HoldKept(const std::vector<std::shared_ptr<const maze::KeptRecord>> &Kept) {
  std::vector<SearchKept> Searches;
  // A null entry is passed on as a null search, not skipped, since the position decides the view.
  for (const auto &K : Kept)
    Searches.push_back(K ? K->Get() : nullptr);
  return Hold(std::move(Searches));
}

void SearchReplay::Show(int Frame) {
  Kept *Held = HeldOf(Replay_);
  for (std::size_t V = 0; V < Views_.size(); ++V) {
    // Frame is tested for -1 before the cast to size_t below, which would turn it into a huge
    // frame number.
    const bool Has = Frame >= 0 && Held && V < Held->Searches.size() && Held->Searches[V];
    if (!Has) {
      Views_[V]->ShowSearch(nullptr, 0);
      continue;
    }
    // Taken by reference, so the kept cursor itself moves and HeldCursor and ReplayPlace then read
    // the frame shown last.
    maze::ReplayCursor &Cursor = Held->Cursors[V];
    Cursor.ToFrame(static_cast<std::size_t>(Frame));
    Views_[V]->ShowSearch(Held->Searches[V].get(), Cursor.Shown());
  }
  // Called after the loop, so the callback finds every view already at this frame.
  if (Shown_)
    Shown_(Frame);
}

SearchKept HeldSearch(const TWaveReplay &Replay, std::size_t View) {
  const Kept *Held = HeldOf(Replay);
  return Held && View < Held->Searches.size() ? Held->Searches[View] : nullptr;
}

// The pointer leads into the Kept that Replay holds, so it must not be used after another Hold or
// Forget; HeldSearch gives a shared pointer that outlasts them.
const maze::ReplayCursor *HeldCursor(const TWaveReplay &Replay, std::size_t View) {
  const Kept *Held = HeldOf(Replay);
  return Held && View < Held->Searches.size() && Held->Searches[View] ? &Held->Cursors[View]
                                                                      : nullptr;
}

QString ReplayPlace(const TWaveReplay &Replay) {
  const Kept *Held = HeldOf(Replay);
  const maze::ReplayCursor *Longest = nullptr;
  // With equal last frames the first view wins, as only a strictly later one replaces it.
  for (std::size_t V = 0; Held && V < Held->Searches.size(); ++V)
    if (Held->Searches[V] && (!Longest || Held->Cursors[V].LastFrame() > Longest->LastFrame()))
      Longest = &Held->Cursors[V];
  if (!Longest)
    return {};
  // Frames count from 0, so frame 0 reads as front 1. States are given as the number shown, which
  // needs no such shift.
  QString Place = Longest->ByFronts()
                      ? QCoreApplication::translate("lee::lab::SearchReplay", "фронт %1 из %2")
                            .arg(Longest->Frame() + 1)
                            .arg(Longest->Frames())
                      : QCoreApplication::translate("lee::lab::SearchReplay", "состояние %1 из %2")
                            .arg(Longest->Shown())
                            .arg(Longest->ShownAt(Longest->LastFrame()));
  if (Replay.Active())
    Place += QStringLiteral(", ") +
             (Replay.Paused()
                  ? QCoreApplication::translate("lee::lab::SearchReplay", "пауза")
                  : QCoreApplication::translate("lee::lab::SearchReplay", "воспроизведение"));
  return Place;
}

} // namespace lee::lab

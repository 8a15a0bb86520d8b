// The lab's replays: a net's search record kept by the shared controller and shown on the view.
#include "ui/lab/LabReplay.h"

#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"

#include <algorithm>
#include <memory>

namespace lee::lab {

namespace {
using Kept = std::shared_ptr<const maze::SearchRecord>;
} // namespace

// The frame callback and the connections keep references to Replay and View, so both must outlive
// their use. The view gets a bare pointer, while the shared pointer held by Replay keeps the
// record alive.
void ShowReplaysOn(TWaveReplay &Replay, LabView &View) {
  Replay.SetTopSpeedSpan(ReplaySeconds);
  Replay.SetView([&Replay, &View](int Frame) {
    const Kept *Record = Replay.Held<Kept>();
    // A negative frame or no held record clears the search; clamping to 0 keeps a negative frame
    // from becoming a huge std::size_t.
    View.ShowSearch(Frame >= 0 && Record ? Record->get() : nullptr,
                    static_cast<std::size_t>(std::max(Frame, 0)));
  });
  QObject::connect(&View.Document(), &LabDocument::CellsChanged, &Replay, &TWaveReplay::Forget);
  QObject::connect(&View.Document(), &LabDocument::GridReset, &Replay, &TWaveReplay::Forget);
}

bool HoldSearch(TWaveReplay &Replay, const LabDocument &Document, int Row) {
  if (Row < 0 || Row >= Document.NetCount() || !Document.Net(Row).Record)
    return false;
  Kept Record = Document.Net(Row).Record;
  // Size is read before the move empties Record. A record of 5 states has last frame 5, with frame
  // 0 showing none settled.
  const int LastFrame = static_cast<int>(Record->Size());
  Replay.Hold(std::move(Record), LastFrame);
  return true;
}

} // namespace lee::lab

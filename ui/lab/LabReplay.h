// The lab's use of the replay controller both windows share: a net's search kept and replayed
// state by state on the lab's view.
#pragma once

#include "ui/services/WaveReplay.h"

namespace lee::lab {

class LabDocument;
class LabView;

// At the top speed a lab replay takes at most this long, however many states its search
// settled; a tick then covers many states.
constexpr double ReplaySeconds = 10;

// Makes Replay show on View the search it keeps, frame k being the first k settled states and
// the last frame the whole search with its route; it is forgotten when the document's cells or
// grid change under it.
void ShowReplaysOn(TWaveReplay &Replay, LabView &View);
// Keeps the last search of Document's row Row for Replay; false, keeping nothing new, when the
// row has none.
bool HoldSearch(TWaveReplay &Replay, const LabDocument &Document, int Row);

} // namespace lee::lab

// A recorded search cut into replay frames: one wave front (the states of one label) a frame.
#pragma once

#include "maze/SearchRecord.h"

#include <cstddef>
#include <vector>

namespace lee::lab {

// How many states of Record frame F shows: frame F ends where the label changes for the F-th
// time, or where a search of FindRoute begins, so that a replay grows the search one wave front
// at a time. With more fronts than MaxFrames, each frame shows several, the fronts spread evenly
// over the frames. The last frame shows every state kept; a record of no state has one frame
// of none.
std::vector<std::size_t> ReplayFrames(const maze::SearchRecord &Record, std::size_t MaxFrames);

} // namespace lee::lab

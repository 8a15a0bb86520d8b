// A recorded search cut into replay frames: one wave front (the states of one label) a frame.
#pragma once

#include "maze/SearchRecord.h"

#include <cstddef>
#include <vector>

namespace lee::lab {

// Fewer wave fronts than this, and a replay goes state by state instead.
constexpr std::size_t MinFronts = 8;

// How many states of Record frame F shows: frame F ends where the label changes for the F-th
// time, or where a search of FindRoute begins, so that a replay grows the search one wave front
// at a time (Lee's waves, Hadlock's detour numbers, the cost searches' equal costs). With more
// fronts than MaxFrames, each frame shows several, the fronts spread evenly over the frames.
// With fewer than MinFronts (an A* search on an open board settles nearly all its states at
// one label), a frame is a state, or as many as MaxFrames frames allow. The last frame shows
// every state kept; a record of no state has one frame of none.
std::vector<std::size_t> ReplayFrames(const maze::SearchRecord &Record, std::size_t MaxFrames);

} // namespace lee::lab

// Outside the exact regime: the cheapest walk with its loops cut out, and a branch and bound over
// simple routes that proves a net's optimum when its search region is small.
#include "maze/SearchParts.h"

#include <unordered_map>

namespace lee::maze::detail {

Route CutLoops(const Route &Walk) {
  const auto Key = [](const Cell &C) {
    return (static_cast<std::int64_t>(C.Y) << 32) | (static_cast<std::int64_t>(C.X) << 1) | C.Layer;
  };
  // Where each cell is last visited: jumping there from its first visit cuts the loop between,
  // and the cells before the jump were each visited once, so the scan makes the same cuts as
  // repeating the cut from the start would.
  std::unordered_map<std::int64_t, std::size_t> Last;
  Last.reserve(Walk.Cells.size());
  for (std::size_t i = 0; i < Walk.Cells.size(); ++i)
    Last[Key(Walk.Cells[i])] = i;
  Route Path;
  for (std::size_t i = 0; i < Walk.Cells.size(); i = Last[Key(Walk.Cells[i])] + 1)
    Path.Cells.push_back(Walk.Cells[i]);
  return Path;
}

} // namespace lee::maze::detail

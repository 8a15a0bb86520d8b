// The cells of every route of fewest cells between two pins, by Lee's wave run from each pin:
// what a finished Lee search leaves open as a choice, and what it never could.
#pragma once

#include "maze/Search.h"
#include "maze/SearchRecord.h"

#include <vector>

namespace lee::maze {

// Every state (layer, x, y) on some route of fewest cells from From to To over View's open
// cells, a planar step and a via each one cell, as Lee's search counts them: the states whose
// wave numbers from From and from To add up to To's from From. Pins included, ordered by
// Grid::Index. Empty when a pin is shut or To cannot be reached.
std::vector<Cell> ShortestCells(const CostView &View, const Cell &From, const Cell &To);

// The same for the net from From to To whose search Record kept, over the states that search
// settled, so that it shows what the replay shows: a Lee search settles every state nearer
// From than To before To, and so every state of every shortest route. Empty unless Record is a
// whole Lee search (FindRoute said so, nothing cut) from From that reached To, and one search
// (not a tree's growth).
std::vector<Cell> ShortestCellsOfSearch(const SearchRecord &Record, const Cell &From,
                                        const Cell &To);

} // namespace lee::maze

// Nets of more than two pins: growing a net's tree by repeated searches from the tree so far, and
// the cheapest tree's cost by Dreyfus and Wagner's dynamic programme on small boards.
//
// What the growth guarantees (Takahashi and Matsuyama's argument: each branch costs at most what
// the cheapest tree pays to reach the pin it joins): with every cell at one cost and no bend
// penalty, a tree of k pins costs at most 2(1 - 1/k) times the cheapest tree; with dearer cells
// only (k - 1) times (three pins around a cell of cost 1,000 whose other ways are long give 2,005
// against 1,006); with a bend penalty no bound is claimed, since a branch may bend where it
// leaves the tree and the searches do not count that bend.
#pragma once

#include "maze/Grid.h"
#include "maze/Search.h"

#include <cstdint>

namespace lee::maze {

// Grows net N's tree over View: from pin 1, a search to the nearest pin; then from every cell of
// the tree so far (on both layers, where a via fits) to the nearest pin not yet reached, until
// every pin is reached. Dijkstra and A* search by cost (both without A*'s estimate, which needs
// one target), every other search by Lee's wave (Hadlock's detour number, Soukup's dash and the
// line probes need one target). The
// route is the tree written as a walk from pin 1 that steps back where the tree branches, its
// Figures MeasureTree's; LowerBound, for the cost searches, is pin 1's cost plus the first
// branch's, below every tree's, and Proved says the tree costs that. The caller opens N's pins in
// View; the observer is told Searching once, with the search that runs (Dijkstra or Lee), and
// Began(Main) before each branch.
SearchResult GrowTree(SearchWorkspace &Work, const Grid &G, const CostView &View, const Net &N,
                      Algorithm Search, const SearchHooks &Hooks = {});

// The most pins and open cells of a view the exact programme takes.
constexpr int MaxExactPins = 8;
constexpr int MaxExactCells = 4096;

// The cheapest tree joining N's pins over View at its prices and via penalty, bends left out.
struct TreeBound {
  bool Tried = false; // N and View were small enough
  bool Found = false; // some tree joins the pins
  std::int64_t Cost = 0;
};

// Dreyfus and Wagner's programme over View's open cells, each cell's price counted once and the
// via penalty once per via: the cheapest tree's cost when the bend penalty is 0, else a lower
// bound on every tree's cost. Not tried when N has more than MaxExactPins pins or View more than
// MaxExactCells open cells. The caller opens N's pins in View.
TreeBound CheapestTreeCost(const CostView &View, const Net &N);

} // namespace lee::maze

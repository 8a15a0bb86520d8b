// What sets the searches that do not weigh costs apart: which find the fewest cells, which probe
// lines on the pins' layer only, and how a line probe's lines are counted from what it tells.
#pragma once

#include "maze/Search.h"

#include <cstdint>

namespace lee::maze {

// True for the searches whose route has the fewest cells of any: Lee, Hadlock and the two-sided
// wave. Soukup's search and the line probes find a route, not always the shortest.
inline bool FindsShortest(Algorithm A) {
  return A == Algorithm::Lee || A == Algorithm::Hadlock || A == Algorithm::Bidirectional;
}

// True for the line probes, Mikami-Tabuchi and Hightower: they draw lines on the pins' layer and
// route a net only when both its pins lie on one layer. They tell the observer each cell of each
// line in the order the lines are drawn, the line's origin first with no direction (Dir -1) and
// then its cells each way with the direction drawn, the label being the line's level; cell costs
// and penalties do not steer them.
inline bool ProbesLines(Algorithm A) {
  return A == Algorithm::MikamiTabuchi || A == Algorithm::Hightower;
}

// True when Search cannot route N at all: a line probe and pins on different layers.
inline bool LayersApart(Algorithm Search, const Net &N) {
  return ProbesLines(Search) && N.Pin1.Layer != N.Pin2.Layer;
}

// Counts a line probe's lines and the cells told on them (a cell on two lines twice), and tells
// Next, if any, everything it is told.
class LineCount : public SearchObserver {
public:
  explicit LineCount(SearchObserver *Next = nullptr) : Next(Next) {}
  void Searching(Algorithm A) override {
    if (Next)
      Next->Searching(A);
  }
  void Began(SearchPhase P) override {
    if (Next)
      Next->Began(P);
  }
  void Settled(const SearchStep &Step) override {
    ++Cells;
    if (Step.Dir < 0)
      ++Lines;
    if (Next)
      Next->Settled(Step);
  }
  std::int64_t Lines = 0;
  std::int64_t Cells = 0;

private:
  SearchObserver *Next;
};

} // namespace lee::maze

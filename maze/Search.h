// The eight searches for one net's route (Lee, Hadlock, Dijkstra, A*, Soukup, Mikami-Tabuchi,
// Hightower, two-sided Lee) behind FindRoute, the view of the grid they read, the observer that can
// replay them, and their reusable workspace.
#pragma once

#include "maze/Grid.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace lee::maze {

enum class Algorithm {
  Lee,
  Hadlock,
  Dijkstra,
  AStar,
  Soukup,
  MikamiTabuchi,
  Hightower,
  Bidirectional
};
constexpr int AlgorithmCount = 8;

// "lee", "hadlock", "dijkstra", "astar", "soukup", "mikami-tabuchi", "hightower", "bidirectional".
std::string_view AlgorithmName(Algorithm A);
// True when Name is one of AlgorithmName's names; sets A.
bool ParseAlgorithm(std::string_view Name, Algorithm &A);
// True for the searches that minimise cost rather than the number of cells.
inline bool MinimisesCost(Algorithm A) { return A == Algorithm::Dijkstra || A == Algorithm::AStar; }

// Where padded index P lies on the padded grid of row length Stride: X is one more than the
// cell's (each row starts with a shut cell), Y is the cell's. The one decode of a padded index.
struct PaddedSpot {
  int X = 0;
  int Y = 0;
  int Layer = 0;
};
inline PaddedSpot DecodePadded(std::uint32_t P, int Stride) {
  const int Xy = static_cast<int>(P >> 1);
  return {Xy % Stride, Xy / Stride, static_cast<int>(P & 1)};
}

// A view's costs by padded index. Each row starts with a shut cell, which a step west of the
// first column or east of the last one meets; a step north of the first row or south of the last
// one leaves the table (an unsigned index wraps past its end) and reads as shut too. So the
// searches need no bounds checks, and the border costs one cell a row rather than two whole rows.
// While every cost is from 0 to 255 (a course grid's usually are) they take a byte each; the
// first cost outside that range widens the table to four bytes a cell for good.
class CostCells {
public:
  std::int32_t operator[](std::uint32_t P) const {
    if (P >= Count)
      return 0;
    return Wide.empty() ? Narrow[P] : Wide[P];
  }
  std::size_t size() const { return Count; }
  // Whether the costs take four bytes a cell.
  bool Widened() const { return !Wide.empty(); }
  void Put(std::uint32_t P, std::int32_t Cost) {
    if (Wide.empty()) {
      if (Cost >= 0 && Cost <= MaxNarrow) {
        Narrow[P] = static_cast<std::uint8_t>(Cost);
        return;
      }
      Wide.assign(Narrow.begin(), Narrow.end());
      Narrow = {};
    }
    Wide[P] = Cost;
  }
  // Count cells, every one at 0.
  void Shut(std::size_t Cells) {
    Count = Cells;
    Wide = {};
    Narrow.assign(Cells, 0);
  }

private:
  static constexpr std::int32_t MaxNarrow = 255;
  std::size_t Count = 0;
  std::vector<std::uint8_t> Narrow; // while every cost fits, else empty
  std::vector<std::int32_t> Wide;   // once one does not, else empty
};

// One search's view of the grid: what entering each cell costs, or <= 0 where the net may not go,
// and what a bend and a via cost. The router builds it per net (other nets' pins and routes shut,
// the net's own pins open); it reads as shut off the grid (CostCells) so that the searches need
// no bounds checks. A view may price cells above their grid cost (the rerouter's congestion
// prices); the searches minimise the view's prices, and Measure on the grid gives the figures.
class CostView {
public:
  CostView() = default;
  // Every cell at its cost on G, blocked cells shut, G's penalties.
  explicit CostView(const Grid &G);
  // X x Y cells, every one shut, no penalties.
  CostView(int X, int Y);

  std::int32_t Get(const Cell &C) const { return Costs[static_cast<std::uint32_t>(Padded(C))]; }
  void Set(const Cell &C, std::int32_t Cost) {
    Costs.Put(static_cast<std::uint32_t>(Padded(C)), Cost);
    if (Cost > MaxCost)
      MaxCost = Cost;
    if (Cost > 0 && Cost < MinCost)
      MinCost = Cost;
  }
  void Shut(const Cell &C) { Costs.Put(static_cast<std::uint32_t>(Padded(C)), 0); }
  int Width() const { return X; }
  int Height() const { return Y; }

  int Padded(const Cell &C) const { return (C.Y * Stride + C.X + 1) * 2 + C.Layer; }
  Cell CellOfPadded(int P) const {
    const PaddedSpot S = DecodePadded(static_cast<std::uint32_t>(P), Stride);
    return {S.Layer, S.X - 1, S.Y};
  }

  CostCells Costs;                    // Y * (X + 1) * 2, each row's first cell shut
  std::int32_t MaxCost = 0;           // at least every open cell's cost
  std::int32_t MinCost = MaxCellCost; // at most every open cell's cost
  std::int64_t BendPenalty = 0;
  std::int64_t ViaPenalty = 0;
  int X = 0;
  int Y = 0;
  int Stride = 0; // X + 1
};

// The direction of a planar move; the searches try them in this order, then the via.
enum Direction { East, West, South, North };
constexpr int PlanarDx[4] = {1, -1, 0, 0};
constexpr int PlanarDy[4] = {0, 0, 1, -1};

// A state as a search settles it. Direction is that of the last planar move since the last via,
// or -1 when there is none; Label is the wave number (Lee, Soukup, the two-sided wave from each
// pin), the detour number (Hadlock), the cost so far (Dijkstra), cost so far plus the estimate
// still to go (A*) or the level of the line (Mikami-Tabuchi, Hightower; see LineProbe.h).
struct SearchStep {
  Cell At;
  int Dir = -1;
  bool AfterVia = false;
  std::int64_t Label = 0;
};

// The searches FindRoute runs for one net, in order: the main one, and outside the exact regime
// (when the cheapest walk repeats a cell) the search whose runs carry their direction through
// vias. Labels start again from the bottom at each.
enum class SearchPhase { Main, CarryThrough };

// "main search", "carry-through search".
std::string_view PhaseName(SearchPhase P);

// Told each state in the order a search settles it, so that a window can replay the search, which
// search it is, and where each of FindRoute's searches begins.
class SearchObserver {
public:
  virtual ~SearchObserver() = default;
  // Which of the searches FindRoute runs for the net, told once before its first phase.
  virtual void Searching(Algorithm) {}
  virtual void Began(SearchPhase) {}
  virtual void Settled(const SearchStep &Step) = 0;
};

// How a caller drives a search: an observer to tell, and a flag that stops it. The search polls
// Cancel every CancelPollStates settled states, the first time before it settles any.
struct SearchHooks {
  SearchObserver *Observer = nullptr;
  const std::atomic<bool> *Cancel = nullptr;
};
constexpr int CancelPollStates = 4096;

// What a search found: Figures are Measure's for Path on the grid, ViewCost its cost over the view
// (the same unless the view prices cells above the grid). Proved says that no route over the view
// is cheaper (Lee and Hadlock: none is shorter). Outside the exact regime LowerBound is the
// cheapest walk's cost over the view, at or below every route's, and Path is the cheapest route
// found: the cheapest walk with its loops cut out, the cheapest route whose runs carry their
// direction through vias, or the branch and bound's best, which proves it optimal when the net is
// small enough. Cancelled says that Cancel stopped the search before it ended: nothing is found.
struct SearchResult {
  bool Found = false;
  Route Path;
  RouteFigures Figures;
  std::int64_t ViewCost = 0;
  bool Proved = true;
  std::int64_t LowerBound = 0;
  std::int64_t Expanded = 0; // states settled by the searches an observer is told of
  bool Cancelled = false;
};

// A search's arrays, kept between searches so that routing many nets allocates once: per-state
// labels valid only where the cell's stamp is the current generation, the cost searches' record
// of where each state came from, and the queues. Their tables hold pages only where a search has
// been, so their memory follows the cells the searches reach, not the grid's size or shape.
class SearchWorkspace {
public:
  SearchWorkspace();
  ~SearchWorkspace();
  SearchWorkspace(const SearchWorkspace &) = delete;
  SearchWorkspace &operator=(const SearchWorkspace &) = delete;

  struct Impl;
  Impl &State() { return *P; }

private:
  std::unique_ptr<Impl> P;
};

// The route of one net from From to To over View at View's prices and penalties, found by Search
// and measured on G. The caller opens From and To in View.
SearchResult FindRoute(SearchWorkspace &Work, const Grid &G, const CostView &View, const Cell &From,
                       const Cell &To, Algorithm Search, const SearchHooks &Hooks = {});

// Opens N's pins in View at PinCost times Scale, finds N's route (a tree grown by GrowTree in
// maze/Trees.h for a net of more than two pins), and shuts the pins again.
SearchResult SearchBetweenPins(SearchWorkspace &Work, const Grid &G, CostView &View, const Net &N,
                               Algorithm Search, const SearchHooks &Hooks = {},
                               std::int32_t Scale = 1);

// The same for net N alone on G: every other cell as G has it, N's pins open.
SearchResult FindRoute(const Grid &G, const Net &N, Algorithm Search,
                       const SearchHooks &Hooks = {});

// True when every cheapest walk on G is a route (no cell twice), so that Dijkstra and A* are
// exact: bendPenalty < 2 * viaPenalty + 4. The proof is beside the cost searches in CostSearch.cpp.
bool ExactRegime(const Grid &G);

} // namespace lee::maze

// Lee's wave from both pins, over a net's view or over the states a recorded search settled.
#include "maze/ShortestCells.h"

#include "maze/SearchParts.h"

#include <algorithm>
#include <climits>

namespace lee::maze {

namespace {

using namespace detail;

// Lee's wave reads only the view; the grid a problem names is for the cost searches.
const Grid NoGrid;

// Runs Lee's search from From until To is settled; false when it never is.
bool Wave(SearchWorkspace &Space, const CostView &View, const Cell &From, const Cell &To) {
  Work &W = Space.State();
  W.Poll.Reset(nullptr);
  W.Wave.Begin(View.Costs.size());
  const Problem Pb = MakeProblem(NoGrid, View, From, To, nullptr);
  std::int64_t Expanded = 0;
  return LeeSearch(W, Pb, Expanded) == Ending::Reached;
}

} // namespace

std::vector<Cell> ShortestCells(const CostView &View, const Cell &From, const Cell &To) {
  if (View.Get(From) <= 0 || View.Get(To) <= 0)
    return {};
  SearchWorkspace Out, Back;
  if (!Wave(Out, View, From, To) || !Wave(Back, View, To, From))
    return {};
  const Labels &A = Out.State().Wave, &B = Back.State().Wave;
  const std::int64_t Steps = A.At(static_cast<std::uint32_t>(View.Padded(To)), 0);
  std::vector<Cell> OnRoute;
  // Every wave stopped once it settled the other pin, so a state left unnumbered by either is
  // at least as far as that pin, and on no shortest route unless it is the pin itself.
  for (int y = 0; y < View.Y; ++y)
    for (int x = 0; x < View.X; ++x)
      for (int L = 0; L < 2; ++L) {
        const auto P = static_cast<std::uint32_t>(View.Padded({L, x, y}));
        const std::int64_t a = A.At(P, 0), b = B.At(P, 0);
        if (View.Costs[P] > 0 && a != Unreached && b != Unreached && a + b == Steps)
          OnRoute.push_back({L, x, y});
      }
  return OnRoute;
}

std::vector<Cell> ShortestCellsOfSearch(const SearchRecord &Record, const Cell &From,
                                        const Cell &To) {
  const std::size_t N = Record.Size();
  if (Record.Search() != Algorithm::Lee || Record.Cut() || N == 0 || Record.Step(0).At != From ||
      Record.Step(N - 1).At != To)
    return {};
  // A view of the box around the settled states, only they open.
  int X0 = INT_MAX, Y0 = INT_MAX, X1 = INT_MIN, Y1 = INT_MIN;
  for (std::size_t i = 0; i < N; ++i) {
    if (Record.PhaseOf(i) != SearchPhase::Main || (i > 0 && Record.StartsPhase(i)))
      return {}; // not one search: the inexact regime's second, or a tree's next branch
    const Cell C = Record.Step(i).At;
    X0 = std::min(X0, C.X);
    Y0 = std::min(Y0, C.Y);
    X1 = std::max(X1, C.X);
    Y1 = std::max(Y1, C.Y);
  }
  CostView Box(X1 - X0 + 1, Y1 - Y0 + 1);
  const auto Local = [X0, Y0](const Cell &C) { return Cell{C.Layer, C.X - X0, C.Y - Y0}; };
  for (std::size_t i = 0; i < N; ++i)
    Box.Set(Local(Record.Step(i).At), MinCellCost);
  // The box keeps the grid's order of rows, columns and layers, so the cells stay in it.
  std::vector<Cell> OnRoute = ShortestCells(Box, Local(From), Local(To));
  for (Cell &C : OnRoute) {
    C.X += X0;
    C.Y += Y0;
  }
  return OnRoute;
}

} // namespace lee::maze

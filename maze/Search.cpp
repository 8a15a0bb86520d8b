// FindRoute: which search runs for a net, in which order, and how its trail becomes the route;
// the names of the searches and the view they read.
#include "maze/LineProbe.h"
#include "maze/ProbeParts.h"
#include "maze/SearchParts.h"
#include "maze/Trees.h"

#include <algorithm>

namespace lee::maze {

SearchWorkspace::SearchWorkspace() : P(std::make_unique<Impl>()) {}
SearchWorkspace::~SearchWorkspace() = default;

std::string_view PhaseName(SearchPhase P) {
  return P == SearchPhase::Main ? "main search" : "carry-through search";
}

std::string_view AlgorithmName(Algorithm A) {
  switch (A) {
  case Algorithm::Lee:
    return "lee";
  case Algorithm::Hadlock:
    return "hadlock";
  case Algorithm::Dijkstra:
    return "dijkstra";
  case Algorithm::AStar:
    return "astar";
  case Algorithm::Soukup:
    return "soukup";
  case Algorithm::MikamiTabuchi:
    return "mikami-tabuchi";
  case Algorithm::Hightower:
    return "hightower";
  case Algorithm::Bidirectional:
    break;
  }
  return "bidirectional";
}

bool ParseAlgorithm(std::string_view Name, Algorithm &A) {
  for (int I = 0; I < AlgorithmCount; ++I)
    if (AlgorithmName(static_cast<Algorithm>(I)) == Name) {
      A = static_cast<Algorithm>(I);
      return true;
    }
  return false;
}

CostView::CostView(int X, int Y) : X(X), Y(Y), Stride(X + 1) {
  Costs.Shut(static_cast<std::size_t>(Y) * Stride * 2);
}

CostView::CostView(const Grid &G) : CostView(G.X, G.Y) {
  BendPenalty = G.BendPenalty;
  ViaPenalty = G.ViaPenalty;
  bool Blocked = false;
  for (int y = 0; y < Y; ++y)
    for (int x = 0; x < X; ++x)
      for (int L = 0; L < 2; ++L) {
        const std::int32_t C = G.Cost({L, x, y});
        if (C > 0)
          Set({L, x, y}, C);
        else
          Blocked = true;
      }
  // A pin on a blocked cell opens at BlockedPinCost. Counting it in from the start keeps A*'s
  // estimate the same whichever nets were searched before, so the same open cells always give
  // the same route: the checker then finds the route the router found.
  if (Blocked)
    MinCost = std::min(MinCost, BlockedPinCost);
}

namespace detail {

Problem MakeProblem(const Grid &G, const CostView &View, const Cell &From, const Cell &To,
                    SearchObserver *Observer) {
  const std::int32_t Row = 2 * View.Stride;
  return {G,
          View,
          static_cast<std::uint32_t>(View.Padded(From)),
          static_cast<std::uint32_t>(View.Padded(To)),
          Observer,
          {2, -2, Row, -Row}};
}

} // namespace detail

namespace {

using namespace detail;

// Runs one of the searches that do not weigh costs; its route is left in the trail.
Ending SearchByCells(Work &W, const Problem &Pb, Algorithm Search, std::int64_t &Expanded) {
  switch (Search) {
  case Algorithm::Lee:
    if (const Ending E = LeeSearch(W, Pb, Expanded); E != Ending::Reached)
      return E;
    LeeTrace(W, Pb);
    return Ending::Reached;
  case Algorithm::Hadlock:
    if (const Ending E = HadlockSearch(W, Pb, Expanded); E != Ending::Reached)
      return E;
    HadlockTrace(W, Pb);
    return Ending::Reached;
  case Algorithm::Soukup:
    return SoukupSearch(W, Pb, Expanded);
  case Algorithm::MikamiTabuchi:
  case Algorithm::Hightower:
    return LineSearch(W, Pb, Search == Algorithm::Hightower, Expanded);
  case Algorithm::Bidirectional:
    return TwoSidedSearch(W, Pb, Expanded);
  case Algorithm::Dijkstra:
  case Algorithm::AStar:
    break; // these weigh costs
  }
  return Ending::Unreachable;
}

// Turns the trail (pin 2 first) into the route; false when it holds a cell twice. The repeat is
// found over a sorted copy of the trail, which costs the trail's length rather than marks spread
// over every row a long route crosses.
bool TakeTrail(Work &W, const CostView &View, Route &Path) {
  Path.Cells.clear();
  Path.Cells.reserve(W.Trail.size());
  for (auto It = W.Trail.rbegin(); It != W.Trail.rend(); ++It)
    Path.Cells.push_back(View.CellOfPadded(static_cast<int>(*It)));
  W.Sorted.assign(W.Trail.begin(), W.Trail.end());
  std::sort(W.Sorted.begin(), W.Sorted.end());
  return std::adjacent_find(W.Sorted.begin(), W.Sorted.end()) == W.Sorted.end();
}

std::int64_t ViewCostOf(const CostView &View, const Route &Path) {
  return MeasureWith(Path, View.BendPenalty, View.ViaPenalty,
                     [&View](const Cell &C) { return View.Get(C); })
      .Cost;
}

} // namespace

namespace detail {

SearchResult FindRouteWith(SearchWorkspace &Work, const Grid &G, const CostView &View,
                           const Cell &From, const Cell &To, Algorithm Search,
                           const SearchHooks &Hooks, ProofSteps Steps) {
  SearchResult R;
  if (View.Get(From) <= 0 || View.Get(To) <= 0)
    return R;
  SearchObserver *Observer = Hooks.Observer;
  detail::Work &W = Work.State();
  W.Poll.Reset(Hooks.Cancel);
  const Problem Pb = MakeProblem(G, View, From, To, Observer);
  const auto Stopped = [&R](Ending E) {
    R.Cancelled = E == Ending::Cancelled;
    return E != Ending::Reached;
  };
  // A search cancelled after the main one drops what that found.
  const auto Dropped = [&R] {
    SearchResult Stop;
    Stop.Cancelled = true;
    Stop.Expanded = R.Expanded;
    return Stop;
  };
  if (Observer) {
    Observer->Searching(Search);
    Observer->Began(SearchPhase::Main);
  }
  if (!MinimisesCost(Search)) {
    // Lee's and Hadlock's waves keep one label a cell; the other searches by cells keep more.
    (Search == Algorithm::Lee || Search == Algorithm::Hadlock ? W.Wave : W.Exact)
        .Begin(View.Costs.size());
    if (Stopped(SearchByCells(W, Pb, Search, R.Expanded)))
      return R;
    TakeTrail(W, View, R.Path);
    R.Found = true;
    R.Figures = Measure(G, R.Path);
    R.ViewCost = R.LowerBound = ViewCostOf(View, R.Path);
    // Soukup's and the line probes' routes need not be the shortest, nor the cheapest.
    R.Proved = FindsShortest(Search);
    if (!R.Proved)
      R.LowerBound = std::min(R.ViewCost, PinCostBound(Pb));
    return R;
  }
  const bool Heuristic = Search == Algorithm::AStar;
  std::int64_t Cost = 0;
  if (Stopped(CheapestWalk(W, Pb, false, Heuristic, R.Expanded, Cost)))
    return R;
  R.LowerBound = Cost;
  if (TakeTrail(W, View, R.Path)) {
    R.ViewCost = ViewCostOf(View, R.Path);
    R.Proved = R.ViewCost == R.LowerBound;
  } else {
    // The cheapest walk repeats a cell (outside the exact regime): the better of its loops cut
    // out and the carry-through search's route, both routes.
    Route Cut = CutLoops(R.Path);
    const std::int64_t CutCost = Steps.CutLoops ? ViewCostOf(View, Cut) : Unreached;
    if (Observer)
      Observer->Began(SearchPhase::CarryThrough);
    std::int64_t CarryCost = 0;
    const Ending Carried = CheapestWalk(W, Pb, true, Heuristic, R.Expanded, CarryCost);
    if (Carried == Ending::Cancelled)
      return Dropped();
    // Every walk over the exact states is one over the carry-through states, so the search
    // reaches pin 2; were it not to, the cut walk is still a route.
    R.ViewCost = Unreached;
    if (Carried == Ending::Reached) {
      TakeTrail(W, View, R.Path);
      R.ViewCost = ViewCostOf(View, R.Path);
    }
    if (CutCost < R.ViewCost || Carried != Ending::Reached) {
      R.Path = std::move(Cut);
      R.ViewCost = ViewCostOf(View, R.Path);
    }
    // Not proved yet: a branch and bound over simple routes settles it if the net is small.
    R.Proved = R.ViewCost == R.LowerBound;
    if (!R.Proved && Steps.BranchAndBound &&
        ProveOptimum(W, Pb, R.LowerBound, R.Path, R.ViewCost, R.Proved) == Ending::Cancelled)
      return Dropped();
  }
  R.Found = true;
  R.Figures = Measure(G, R.Path);
  return R;
}

} // namespace detail

SearchResult FindRoute(SearchWorkspace &Work, const Grid &G, const CostView &View, const Cell &From,
                       const Cell &To, Algorithm Search, const SearchHooks &Hooks) {
  return FindRouteWith(Work, G, View, From, To, Search, Hooks, {});
}

SearchResult SearchBetweenPins(SearchWorkspace &Work, const Grid &G, CostView &View, const Net &N,
                               Algorithm Search, const SearchHooks &Hooks, std::int32_t Scale) {
  if (N.IsTree()) {
    for (int p = 0; p < N.PinCount(); ++p)
      View.Set(N.Pin(p), PinCost(G.Cost(N.Pin(p))) * Scale);
    SearchResult R = GrowTree(Work, G, View, N, Search, Hooks);
    for (int p = 0; p < N.PinCount(); ++p)
      View.Shut(N.Pin(p));
    return R;
  }
  View.Set(N.Pin1, PinCost(G.Cost(N.Pin1)) * Scale);
  View.Set(N.Pin2, PinCost(G.Cost(N.Pin2)) * Scale);
  SearchResult R = FindRoute(Work, G, View, N.Pin1, N.Pin2, Search, Hooks);
  View.Shut(N.Pin1);
  View.Shut(N.Pin2);
  return R;
}

SearchResult FindRoute(const Grid &G, const Net &N, Algorithm Search, const SearchHooks &Hooks) {
  CostView View(G);
  SearchWorkspace Work;
  return SearchBetweenPins(Work, G, View, N, Search, Hooks);
}

} // namespace lee::maze

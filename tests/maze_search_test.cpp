// The four searches of Lee, Hadlock, Dijkstra and A*: hand-worked grids with their optimal costs,
// the exhaustive reference on random small grids in both regimes, breadth-first lengths, and what
// the observer is told; the cancel flag over all eight searches.
#include "maze/LineProbe.h"
#include "maze/Search.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

namespace lee::maze::test {
namespace {

constexpr const char *Closed = "#####";

struct KnownCase {
  const char *Name;
  std::vector<std::string> Layer1, Layer2;
  int Bend, Via;
  Net N;
  std::int64_t Cost;
  int Length, Bends, Vias;
};

class SearchKnownAnswer : public ::testing::TestWithParam<KnownCase> {};

TEST_P(SearchKnownAnswer, CostSearchesFindTheCheapestRoute) {
  const KnownCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, c.Bend, c.Via);
  for (const Algorithm A : {Algorithm::Dijkstra, Algorithm::AStar}) {
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    const SearchResult R = FindRoute(G, c.N, A);
    ASSERT_TRUE(R.Found);
    EXPECT_TRUE(R.Proved);
    EXPECT_TRUE(IsRoute(G, ViewFor(G, c.N), c.N, R.Path));
    EXPECT_EQ(R.Figures.Cost, c.Cost);
    EXPECT_EQ(R.Figures.Length, c.Length);
    EXPECT_EQ(R.Figures.Bends, c.Bends);
    EXPECT_EQ(R.Figures.Vias, c.Vias);
    EXPECT_EQ(R.Figures.Cost, ExhaustiveCost(G, ViewFor(G, c.N), c.N.Pin1, c.N.Pin2));
  }
}

std::vector<std::string> Rows(int Count, const char *Row) {
  return std::vector<std::string>(Count, Row);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, SearchKnownAnswer,
    ::testing::Values(
        // Round the wall on layer 1 is 9 cells; over it on layer 2 is 5 cells and two vias.
        KnownCase{"ViaCheaperThanDetour",
                  {".#.", ".#.", ".#.", "..."},
                  Rows(4, "..."),
                  0,
                  1,
                  Net{1, {0, 0, 0}, {0, 2, 0}},
                  7,
                  5,
                  0,
                  2},
        // Six cells with three bends lose to eight cells with two.
        KnownCase{"BendMakesLongerRouteCheaper",
                  {".#...", "....#", "#.#..", "....."},
                  Rows(4, Closed),
                  10,
                  1000,
                  Net{1, {0, 2, 0}, {0, 0, 3}},
                  28,
                  8,
                  2,
                  0},
        // East on layer 1, a via, north on layer 2 (no bend), east: one bend.
        KnownCase{"TurnAcrossViaIsNoBend",
                  {"###", "..#"},
                  {"#..", "#.#"},
                  10,
                  3,
                  Net{1, {0, 0, 1}, {1, 2, 0}},
                  18,
                  5,
                  1,
                  1},
        KnownCase{"DearRegionAvoided",
                  {".99.", "...."},
                  Rows(2, "####"),
                  1,
                  1,
                  Net{1, {0, 0, 0}, {0, 3, 0}},
                  8,
                  6,
                  2,
                  0},
        KnownCase{"PinsOnBlockedCells",
                  {"#..#"},
                  {"####"},
                  0,
                  0,
                  Net{1, {0, 0, 0}, {0, 3, 0}},
                  4,
                  4,
                  0,
                  0},
        KnownCase{"PinsOnBothLayersOfOneCell",
                  {"...", ".4."},
                  {"...", ".2."},
                  3,
                  5,
                  Net{1, {0, 1, 1}, {1, 1, 1}},
                  11,
                  2,
                  0,
                  1},
        KnownCase{"SingleCellNet",
                  {"...", ".3."},
                  {"...", "..."},
                  3,
                  5,
                  Net{1, {0, 1, 1}, {0, 1, 1}},
                  3,
                  1,
                  0,
                  0}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Search, WalledOffNetIsNotFound) {
  const Grid G = AsciiGrid({".#.", "##."}, {"#..", "..."}, 1, 1);
  for (const Algorithm A :
       {Algorithm::Lee, Algorithm::Hadlock, Algorithm::Dijkstra, Algorithm::AStar})
    EXPECT_FALSE(FindRoute(G, Net{1, {0, 0, 0}, {0, 2, 0}}, A).Found) << AlgorithmName(A);
}

// Dijkstra and A* for N on G, in the exact regime, each held to the exhaustive optimum: found
// exactly when a route exists, proved, the cheapest and a route. Failures name case T; returns
// how many of the two found a route.
int ExpectCheapestRoutes(const Grid &G, const Net &N, int T) {
  const CostView V = ViewFor(G, N);
  const std::int64_t Best = ExhaustiveCost(G, V, N.Pin1, N.Pin2);
  SearchWorkspace Work;
  int Routed = 0;
  for (const Algorithm A : {Algorithm::Dijkstra, Algorithm::AStar}) {
    const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, A);
    EXPECT_EQ(R.Found, Best >= 0) << "case " << T;
    if (!R.Found || Best < 0)
      continue;
    ++Routed;
    EXPECT_TRUE(R.Proved) << "case " << T;
    EXPECT_EQ(R.Figures.Cost, Best) << "case " << T << " " << AlgorithmName(A);
    EXPECT_TRUE(IsRoute(G, V, N, R.Path)) << "case " << T;
  }
  return Routed;
}

// Random small grids in the exact regime: both cost searches give the exhaustive optimum.
TEST(Search, ExactRegimeMatchesExhaustiveSearch) {
  std::mt19937 Rng(11);
  int Routed = 0;
  for (int t = 0; t < 400; ++t) {
    const int Via = static_cast<int>(Rng() % 6);
    const int Bend = static_cast<int>(Rng() % static_cast<unsigned>(2 * Via + 4));
    Grid G = RandomGrid(Rng, 2 + static_cast<int>(Rng() % 3), 2 + static_cast<int>(Rng() % 3), Bend,
                        Via);
    ASSERT_TRUE(ExactRegime(G));
    Routed += ExpectCheapestRoutes(G, Net{1, RandomCell(Rng, G), RandomCell(Rng, G)}, t);
  }
  EXPECT_GT(Routed, 400);
}

// Counts the searches that FindRoute began after its main one.
struct FallbackCount : SearchObserver {
  int CarryThrough = 0;
  void Began(SearchPhase P) override { CarryThrough += P == SearchPhase::CarryThrough; }
  void Settled(const SearchStep &) override {}
};

// Outside the regime (via 0 or 1, dear bends) the bound is below every route and the route
// written is a route; some of these grids need the fallback.
TEST(Search, OutsideRegimeBoundsTheExhaustiveOptimum) {
  std::mt19937 Rng(5);
  FallbackCount Fallbacks;
  for (int t = 0; t < 1000; ++t) {
    Grid G = RandomGrid(Rng, 3, 2 + static_cast<int>(Rng() % 2), 20 + static_cast<int>(Rng() % 40),
                        static_cast<int>(Rng() % 2), 2);
    ASSERT_FALSE(ExactRegime(G));
    const Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    const CostView V = ViewFor(G, N);
    const std::int64_t Best = ExhaustiveCost(G, V, N.Pin1, N.Pin2);
    for (const Algorithm A : {Algorithm::Dijkstra, Algorithm::AStar}) {
      SearchWorkspace Work;
      const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, A, {&Fallbacks});
      ASSERT_EQ(R.Found, Best >= 0) << "case " << t;
      if (!R.Found)
        continue;
      EXPECT_TRUE(IsRoute(G, V, N, R.Path)) << "case " << t;
      EXPECT_LE(R.LowerBound, Best) << "case " << t;
      EXPECT_LE(Best, R.Figures.Cost) << "case " << t;
      if (R.Proved) {
        EXPECT_EQ(R.Figures.Cost, Best) << "case " << t;
      }
    }
  }
  EXPECT_GT(Fallbacks.CarryThrough, 0);
}

// The bound of the exact regime is tight. On this board the only route turns from north to west
// at the corner (1, 0): four cells and a bend. A walk can turn there without bending instead, by a
// loop over layer 2 and back: via, east, via, then west through the corner again: eight cells and
// two vias. From bendPenalty = 2 * viaPenalty + 4 that walk costs no more than the route, so a
// cheapest walk repeats a cell; below it the cheapest walk is the route.
struct BoundCase {
  int Bend = 0;
  int Via = 0;
};

class RegimeBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(RegimeBound, CheapestWalkRepeatsACellFromBendTwiceViaPlusFour) {
  const BoundCase &c = GetParam();
  const Grid G = AsciiGrid({"...", "#.#", "#.#"}, {"#..", "###", "###"}, c.Bend, c.Via);
  const Net N{1, {0, 1, 2}, {0, 0, 0}};
  const Route Loop{
      {{0, 1, 2}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 0}}};
  const RouteFigures LoopFigures = Measure(G, Loop);
  ASSERT_EQ(LoopFigures.Bends, 0);
  ASSERT_EQ(LoopFigures.Cost, 8 + 2 * c.Via);
  const std::int64_t RouteCost = 4 + c.Bend;
  const CostView V = ViewFor(G, N);
  ASSERT_EQ(ExhaustiveCost(G, V, N.Pin1, N.Pin2), RouteCost);
  const bool Exact = c.Bend < 2 * c.Via + 4;
  EXPECT_EQ(ExactRegime(G), Exact);
  EXPECT_EQ(LoopFigures.Cost <= RouteCost, !Exact);
  for (const Algorithm A : {Algorithm::Dijkstra, Algorithm::AStar}) {
    const SearchResult R = FindRoute(G, N, A);
    ASSERT_TRUE(R.Found) << AlgorithmName(A);
    EXPECT_EQ(R.LowerBound, std::min(LoopFigures.Cost, RouteCost)) << AlgorithmName(A);
    EXPECT_TRUE(IsRoute(G, V, N, R.Path)) << AlgorithmName(A);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maze, RegimeBound,
    ::testing::Values(BoundCase{.Bend = 3, .Via = 0}, BoundCase{.Bend = 4, .Via = 0},
                      BoundCase{.Bend = 5, .Via = 0}, BoundCase{.Bend = 9, .Via = 3},
                      BoundCase{.Bend = 10, .Via = 3}, BoundCase{.Bend = 11, .Via = 3},
                      BoundCase{.Bend = 40, .Via = 3}));

// Lee and Hadlock find a route of the fewest cells; Hadlock settles no more cells than Lee.
TEST(Search, LeeAndHadlockGiveBreadthFirstLength) {
  std::mt19937 Rng(3);
  std::int64_t LeeExpanded = 0, HadlockExpanded = 0;
  for (int t = 0; t < 300; ++t) {
    Grid G =
        RandomGrid(Rng, 2 + static_cast<int>(Rng() % 8), 2 + static_cast<int>(Rng() % 8), 3, 4);
    const Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    const CostView V = ViewFor(G, N);
    const int Length = BfsLength(G, V, N.Pin1, N.Pin2);
    SearchWorkspace Work;
    for (const Algorithm A : {Algorithm::Lee, Algorithm::Hadlock}) {
      const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, A);
      ASSERT_EQ(R.Found, Length >= 0) << "case " << t;
      if (!R.Found)
        continue;
      EXPECT_EQ(R.Figures.Length, Length) << "case " << t << " " << AlgorithmName(A);
      EXPECT_TRUE(IsRoute(G, V, N, R.Path)) << "case " << t;
      (A == Algorithm::Lee ? LeeExpanded : HadlockExpanded) += R.Expanded;
    }
  }
  EXPECT_LT(HadlockExpanded, LeeExpanded);
}

// Records what a search settles, and the step at which each of its phases began.
struct Recorder : SearchObserver {
  std::vector<SearchStep> Steps;
  std::vector<std::pair<SearchPhase, std::size_t>> Phases;
  void Began(SearchPhase P) override { Phases.push_back({P, Steps.size()}); }
  void Settled(const SearchStep &S) override { Steps.push_back(S); }
};

// The check's inexact board: via 0, bend 50. The cheapest walk (cost 8) crosses a cell twice, so
// FindRoute searches again with directions carried through vias.
Grid InexactGrid() { return AsciiGrid({"#..", ".#.", "..."}, {".#.", "...", "..."}, 50, 0); }
const Net InexactNet{1, {1, 0, 0}, {1, 2, 1}};

TEST(Search, ObserverSeesSettledStatesInOrderWithTheirLabels) {
  const Grid G = AsciiGrid({"..3..", ".#.#.", "....."}, Rows(3, "....."), 2, 3);
  const Net N{1, {0, 0, 0}, {0, 4, 2}};
  for (const Algorithm A :
       {Algorithm::Lee, Algorithm::Hadlock, Algorithm::Dijkstra, Algorithm::AStar}) {
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    Recorder Rec;
    const SearchResult R = FindRoute(G, N, A, {&Rec});
    ASSERT_TRUE(R.Found);
    ASSERT_EQ(static_cast<std::int64_t>(Rec.Steps.size()), R.Expanded);
    EXPECT_EQ(Rec.Steps.front().At, N.Pin1);
    EXPECT_EQ(Rec.Steps.back().At, N.Pin2);
    for (std::size_t i = 1; i < Rec.Steps.size(); ++i)
      ASSERT_LE(Rec.Steps[i - 1].Label, Rec.Steps[i].Label) << "step " << i;
    if (A == Algorithm::Lee) {
      EXPECT_EQ(Rec.Steps.back().Label, R.Figures.Length - 1);
    }
    if (MinimisesCost(A)) {
      EXPECT_EQ(Rec.Steps.back().Label, R.Figures.Cost);
    }
  }
  // The same search without an observer settles the same number of states.
  Recorder Rec;
  EXPECT_EQ(FindRoute(G, N, Algorithm::AStar, {&Rec}).Expanded,
            FindRoute(G, N, Algorithm::AStar).Expanded);
}

constexpr Algorithm AllFour[] = {Algorithm::Lee, Algorithm::Hadlock, Algorithm::Dijkstra,
                                 Algorithm::AStar};

// A search that stops finds nothing and says why.
void ExpectCancelled(const SearchResult &R) {
  EXPECT_TRUE(R.Cancelled);
  EXPECT_FALSE(R.Found);
  EXPECT_TRUE(R.Path.Empty());
}

TEST(SearchCancel, FlagSetBeforeTheSearchStopsItBeforeAnyState) {
  const Grid G = AsciiGrid({"....", "....", "...."}, Rows(3, "...."), 2, 3);
  const Net N{1, {0, 0, 0}, {1, 3, 2}};
  const std::atomic<bool> Cancel{true};
  for (int Each = 0; Each < AlgorithmCount; ++Each) {
    const Algorithm A = static_cast<Algorithm>(Each);
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    // The line probes route on pin 1's layer only.
    const Net Pins{1, {0, 0, 0}, {ProbesLines(A) ? 0 : 1, 3, 2}};
    Recorder Rec;
    const SearchResult R = FindRoute(G, Pins, A, {&Rec, &Cancel});
    ExpectCancelled(R);
    EXPECT_EQ(R.Expanded, 0);
    EXPECT_TRUE(Rec.Steps.empty());
  }
  // The same flag left clear changes nothing.
  const std::atomic<bool> Clear{false};
  EXPECT_TRUE(FindRoute(G, N, Algorithm::AStar, {nullptr, &Clear}).Found);
}

// Sets the flag from inside the search once After states are settled.
struct CancelAfter : SearchObserver {
  explicit CancelAfter(std::int64_t After) : After(After) {}
  std::int64_t After;
  std::int64_t Count = 0;
  std::atomic<bool> Flag{false};
  void Settled(const SearchStep &) override {
    if (++Count == After)
      Flag = true;
  }
};

class SearchCancelAfter : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(SearchCancelAfter, StopsWithinOnePollOfTheFlag) {
  const std::int64_t After = GetParam();
  // A wall across both layers but for a gap at the far end makes every search settle thousands.
  std::mt19937 Rng(31);
  Grid G = RandomGrid(Rng, 120, 120, 2, 8, 9);
  for (int y = 0; y < 118; ++y)
    G.Cost({0, 60, y}) = G.Cost({1, 60, y}) = -1;
  for (int Each = 0; Each < AlgorithmCount; ++Each) {
    const Algorithm A = static_cast<Algorithm>(Each);
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    // The line probes route on pin 1's layer only.
    const Net N{1, {0, 50, 1}, {ProbesLines(A) ? 0 : 1, 70, 1}};
    const SearchResult Whole = FindRoute(G, N, A);
    ASSERT_TRUE(Whole.Found);
    ASSERT_GT(Whole.Expanded, After + CancelPollStates);
    CancelAfter Stop(After);
    const SearchResult R = FindRoute(G, N, A, {&Stop, &Stop.Flag});
    ExpectCancelled(R);
    EXPECT_EQ(R.Expanded, Stop.Count);
    EXPECT_GE(R.Expanded, After);
    EXPECT_LT(R.Expanded, After + CancelPollStates);
  }
}

INSTANTIATE_TEST_SUITE_P(Maze, SearchCancelAfter,
                         ::testing::Values(1, 100, CancelPollStates - 1, CancelPollStates,
                                           CancelPollStates + 17));

// Each phase starts its labels again from the bottom and ends when it settles pin 2: A*'s labels
// drop from the cheapest walk's 8 to pin 1's estimate 4 (its cell and three cells to go) exactly
// where the carry-through search begins.
TEST(SearchPhases, CarryThroughBeginsWhereTheLabelsDrop) {
  const Grid G = InexactGrid();
  ASSERT_FALSE(ExactRegime(G));
  Recorder Rec;
  const SearchResult R = FindRoute(G, InexactNet, Algorithm::AStar, {&Rec});
  ASSERT_TRUE(R.Found);
  EXPECT_EQ(R.LowerBound, 8);
  EXPECT_EQ(static_cast<std::int64_t>(Rec.Steps.size()), R.Expanded);
  ASSERT_EQ(Rec.Phases.size(), 2u);
  EXPECT_EQ(Rec.Phases[0], std::make_pair(SearchPhase::Main, std::size_t{0}));
  EXPECT_EQ(Rec.Phases[1].first, SearchPhase::CarryThrough);
  const std::size_t Split = Rec.Phases[1].second;
  ASSERT_GT(Split, 0u);
  ASSERT_LT(Split, Rec.Steps.size());
  EXPECT_EQ(Rec.Steps[Split - 1].Label, 8);
  EXPECT_EQ(Rec.Steps[Split].Label, 4);
  EXPECT_EQ(Rec.Steps[Split].At, InexactNet.Pin1);
  // The labels fall nowhere else.
  for (std::size_t i = 1; i < Rec.Steps.size(); ++i)
    if (i != Split) {
      EXPECT_LE(Rec.Steps[i - 1].Label, Rec.Steps[i].Label) << "step " << i;
    }
  // Pin 2 is settled once in each phase, as its last state.
  const auto Pin2In = [&](std::size_t From, std::size_t To) {
    return std::count_if(Rec.Steps.begin() + static_cast<long>(From),
                         Rec.Steps.begin() + static_cast<long>(To),
                         [](const SearchStep &S) { return S.At == InexactNet.Pin2; });
  };
  EXPECT_EQ(Pin2In(0, Split), 1);
  EXPECT_EQ(Pin2In(Split, Rec.Steps.size()), 1);
  EXPECT_EQ(Rec.Steps[Split - 1].At, InexactNet.Pin2);
  EXPECT_EQ(Rec.Steps.back().At, InexactNet.Pin2);
}

TEST(Search, AStarSettlesFewerStatesThanDijkstra) {
  std::mt19937 Rng(9);
  Grid G = RandomGrid(Rng, 40, 40, 2, 8, 9);
  const Net N{1, {0, 2, 3}, {1, 35, 30}};
  const SearchResult D = FindRoute(G, N, Algorithm::Dijkstra);
  const SearchResult A = FindRoute(G, N, Algorithm::AStar);
  ASSERT_TRUE(D.Found);
  EXPECT_EQ(A.Figures.Cost, D.Figures.Cost);
  EXPECT_LT(A.Expanded, D.Expanded);
}

// Costs far apart take the radix heap instead of the buckets; the answers agree.
TEST(Search, LargeCostsMatchExhaustiveSearch) {
  std::mt19937 Rng(21);
  for (int t = 0; t < 100; ++t) {
    Grid G = RandomGrid(Rng, 3, 3, 400000, 300000, 900000);
    const Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    const CostView V = ViewFor(G, N);
    const std::int64_t Best = ExhaustiveCost(G, V, N.Pin1, N.Pin2);
    const SearchResult R = FindRoute(G, N, Algorithm::AStar);
    ASSERT_EQ(R.Found, Best >= 0);
    if (R.Found) {
      EXPECT_EQ(R.Figures.Cost, Best) << "case " << t;
    }
  }
}

// The exact cost searches tell a move that cannot win by the low 16 bits of a cell's first cost
// (SearchParts.h's Parents):
// costs far above 2^16, whose differences wrap round, and bends either side of 2^16 still give
// the exhaustive optimum.
struct WideCosts {
  const char *Name;
  int Bend, Via, MaxCost;
};

class CostsPastSixteenBits : public ::testing::TestWithParam<WideCosts> {};

TEST_P(CostsPastSixteenBits, CostSearchesMatchExhaustiveSearch) {
  const WideCosts &c = GetParam();
  std::mt19937 Rng(31);
  int Routed = 0;
  for (int t = 0; t < 150; ++t) {
    const Grid G = RandomGrid(Rng, 3 + t % 2, 3, c.Bend, c.Via, c.MaxCost);
    ASSERT_TRUE(ExactRegime(G));
    Routed += ExpectCheapestRoutes(G, Net{1, RandomCell(Rng, G), RandomCell(Rng, G)}, t);
  }
  EXPECT_GT(Routed, 150);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, CostsPastSixteenBits,
    ::testing::Values(
        WideCosts{.Name = "SmallBend", .Bend = 3, .Via = 2, .MaxCost = 300000},
        WideCosts{.Name = "BendJustBelow", .Bend = 65535, .Via = 40000, .MaxCost = 200000},
        WideCosts{.Name = "BendAtTwoToThe16", .Bend = 65536, .Via = 40000, .MaxCost = 200000},
        WideCosts{.Name = "CheapCellsDearBend", .Bend = 65000, .Via = 33000, .MaxCost = 3}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::maze::test

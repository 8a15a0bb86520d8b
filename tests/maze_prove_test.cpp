// Outside the exact regime: the cheapest walk with its loops cut out, the better of that route and
// the carry-through route, and their bounds against the exhaustive optimum.
#include "maze/SearchParts.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

namespace lee::maze::test {
namespace {

using detail::ProofSteps;

// Walks and routes spelled one cell per letter, 'a' at x = 0 on layer 1: CutLoops does not look
// at where the cells are.
Route Spelled(const std::string &Cells) {
  Route R;
  for (const char C : Cells)
    R.Cells.push_back({0, C - 'a', 0});
  return R;
}

struct CutCase {
  const char *Walk = "";
  const char *Route = "";
};

class CutLoops : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutLoops, CutsFromTheFirstRepeatedCellToItsLastVisit) {
  const CutCase &c = GetParam();
  EXPECT_EQ(detail::CutLoops(Spelled(c.Walk)).Cells, Spelled(c.Route).Cells);
}

INSTANTIATE_TEST_SUITE_P(Maze, CutLoops,
                         ::testing::Values(CutCase{.Walk = "abcd", .Route = "abcd"},
                                           CutCase{.Walk = "abcad", .Route = "ad"},
                                           // Two loops apart, each cut.
                                           CutCase{.Walk = "abcbdefeg", .Route = "abdeg"},
                                           // b's last visit is inside c's loop: cutting to it
                                           // leaves c once.
                                           CutCase{.Walk = "abcbdce", .Route = "abdce"},
                                           // A cell visited three times: cut to the last.
                                           CutCase{.Walk = "abxbybzc", .Route = "abzc"},
                                           CutCase{.Walk = "aba", .Route = "a"}));

// The turn by a loop over layer 2 from the bound test in maze_search_test.cpp: cutting the loop
// gives back the one route, with its bend.
TEST(CutLoopsOnTheBoard, TheViaLoopBecomesTheBend) {
  const Grid G = AsciiGrid({"...", "#.#", "#.#"}, {"#..", "###", "###"}, 5, 0);
  const Net N{1, {0, 1, 2}, {0, 0, 0}};
  const Route Loop{
      {{0, 1, 2}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 0}}};
  const Route Cut = detail::CutLoops(Loop);
  EXPECT_TRUE(IsRoute(G, ViewFor(G, N), N, Cut));
  EXPECT_EQ(Cut.Cells, (std::vector<Cell>{{0, 1, 2}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(Measure(G, Cut).Bends, Measure(G, Loop).Bends + 1);
}

// Boards where each step outside the regime lowers the cost: the carry-through route alone, the
// cheaper of it and the cheapest walk with its loops cut, and the branch and bound's optimum. The
// figures were found by search over random boards; the optimum is checked with ExhaustiveCost.
struct StepsCase {
  const char *Name = "";
  std::vector<std::string> Layer1, Layer2;
  int Bend = 0, Via = 0;
  Net N;
  std::int64_t LowerBound = 0;   // the cheapest walk
  std::int64_t CarryThrough = 0; // the carry-through route alone
  std::int64_t LoopCut = 0;      // the better of that and the cheapest walk with its loops cut
  std::int64_t Optimum = 0;
};

class OutsideTheRegimeSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(OutsideTheRegimeSteps, EachStepKeepsTheCheaperRoute) {
  const StepsCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, c.Bend, c.Via);
  ASSERT_FALSE(ExactRegime(G));
  const CostView V = ViewFor(G, c.N);
  EXPECT_EQ(ExhaustiveCost(G, V, c.N.Pin1, c.N.Pin2), c.Optimum);
  SearchWorkspace Work;
  const auto Run = [&](ProofSteps Steps) {
    return detail::FindRouteWith(Work, G, V, c.N.Pin1, c.N.Pin2, Algorithm::AStar, {}, Steps);
  };
  struct Step {
    ProofSteps Steps;
    std::int64_t Cost;
  };
  for (const Step S : {Step{{.CutLoops = false, .BranchAndBound = false}, c.CarryThrough},
                       Step{{.CutLoops = true, .BranchAndBound = false}, c.LoopCut},
                       Step{{.CutLoops = true, .BranchAndBound = true}, c.Optimum}}) {
    SCOPED_TRACE("cut loops " + std::to_string(S.Steps.CutLoops) + ", branch and bound " +
                 std::to_string(S.Steps.BranchAndBound));
    const SearchResult R = Run(S.Steps);
    ASSERT_TRUE(R.Found);
    EXPECT_EQ(R.LowerBound, c.LowerBound);
    EXPECT_EQ(R.ViewCost, S.Cost);
    EXPECT_EQ(R.Figures.Cost, S.Cost);
    EXPECT_TRUE(IsRoute(G, V, c.N, R.Path));
    EXPECT_EQ(R.Proved, S.Steps.BranchAndBound);
  }
  // FindRoute takes every step.
  const SearchResult R = FindRoute(G, c.N, Algorithm::AStar);
  EXPECT_EQ(R.ViewCost, c.Optimum);
  EXPECT_TRUE(R.Proved);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, OutsideTheRegimeSteps,
    ::testing::Values(
        // Bend 100, via 0: the carry-through route is 9 cells and 4 bends (409), the cut walk 11
        // cells, 3 vias and 1 bend (111), which is the optimum.
        StepsCase{.Name = "LoopCutIsOptimalFiveByFour",
                  .Layer1 = {".###.", "...#.", "..#..", "#...#"},
                  .Layer2 = {"..#.#", "..##.", ".#...", "....#"},
                  .Bend = 100,
                  .Via = 0,
                  .N = {1, {1, 4, 2}, {0, 2, 1}},
                  .LowerBound = 15,
                  .CarryThrough = 409,
                  .LoopCut = 111,
                  .Optimum = 111},
        // Bend 60, via 2: 13 cells, 2 vias and 5 bends (317) against 17 cells, 6 vias and 1 bend
        // (89), again the optimum.
        StepsCase{.Name = "LoopCutIsOptimalSixByThree",
                  .Layer1 = {"..##..", ".#....", ".#.##."},
                  .Layer2 = {"..#.#.", ".#..#.", "...###"},
                  .Bend = 60,
                  .Via = 2,
                  .N = {1, {0, 5, 2}, {0, 1, 0}},
                  .LowerBound = 37,
                  .CarryThrough = 317,
                  .LoopCut = 89,
                  .Optimum = 89},
        // Bend 30, via 1: 10 cells and 3 bends (100), the cut walk 8 cells, 2 vias and a bend
        // (40); the branch and bound finds 12 cells and 4 vias with no bend (16), the cheapest
        // walk's cost, so it stops there.
        StepsCase{.Name = "BranchAndBoundFindsTheBound",
                  .Layer1 = {"....", "##.#", "....", "..##"},
                  .Layer2 = {"....", ".#..", "..#.", "..##"},
                  .Bend = 30,
                  .Via = 1,
                  .N = {1, {1, 3, 1}, {1, 2, 3}},
                  .LowerBound = 16,
                  .CarryThrough = 100,
                  .LoopCut = 40,
                  .Optimum = 16}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Random small boards outside the regime: the route written is a route, at or above the
// exhaustive optimum, which is at or above the bound; proved means optimal; and it never costs more
// than the carry-through route alone.
TEST(OutsideTheRegime, RoutesAreBoundedByTheExhaustiveOptimum) {
  std::mt19937 Rng(17);
  int Routed = 0, Repeats = 0;
  for (int t = 0; t < 1500; ++t) {
    const int Via = static_cast<int>(Rng() % 4);
    const int Bend = 2 * Via + 4 + static_cast<int>(Rng() % 80);
    const Grid G = RandomGrid(Rng, 5, 4, Bend, Via, 1 + static_cast<int>(Rng() % 2));
    ASSERT_FALSE(ExactRegime(G));
    const Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    const CostView V = ViewFor(G, N);
    const std::int64_t Best = ExhaustiveCost(G, V, N.Pin1, N.Pin2);
    SearchWorkspace Work;
    for (const Algorithm A : {Algorithm::Dijkstra, Algorithm::AStar}) {
      SCOPED_TRACE("case " + std::to_string(t) + " " + std::string(AlgorithmName(A)));
      const SearchResult R = detail::FindRouteWith(Work, G, V, N.Pin1, N.Pin2, A, {}, {});
      ASSERT_EQ(R.Found, Best >= 0);
      if (!R.Found)
        continue;
      ++Routed;
      EXPECT_TRUE(IsRoute(G, V, N, R.Path));
      EXPECT_EQ(R.ViewCost, Measure(G, R.Path).Cost);
      EXPECT_GE(R.ViewCost, Best);
      EXPECT_GE(Best, R.LowerBound);
      if (R.Proved) {
        EXPECT_EQ(R.ViewCost, Best);
      }
      const SearchResult Carried = detail::FindRouteWith(
          Work, G, V, N.Pin1, N.Pin2, A, {}, {.CutLoops = false, .BranchAndBound = false});
      EXPECT_LE(R.ViewCost, Carried.ViewCost);
      Repeats += Carried.LowerBound < Carried.ViewCost;
    }
  }
  // Enough of the boards route, and enough of those need more than the cheapest walk.
  EXPECT_GT(Routed, 1500);
  EXPECT_GT(Repeats, 10);
}

// Random small boards outside the regime whose route the carry-through search and the cut walk
// left unproved: the branch and bound proves nearly all of them, and what it proves is the
// exhaustive optimum.
TEST(BranchAndBound, ProvesMostSmallBoardsTheOtherStepsLeaveOpen) {
  std::mt19937 Rng(29);
  int Open = 0, Proved = 0;
  for (int t = 0; t < 8000; ++t) {
    const int Via = static_cast<int>(Rng() % 3);
    const Grid G = RandomGrid(Rng, 5, 4, 2 * Via + 4 + static_cast<int>(Rng() % 80), Via, 2);
    const Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    const CostView V = ViewFor(G, N);
    SearchWorkspace Work;
    const Algorithm A = t % 2 ? Algorithm::AStar : Algorithm::Dijkstra;
    const SearchResult Before = detail::FindRouteWith(Work, G, V, N.Pin1, N.Pin2, A, {},
                                                      {.CutLoops = true, .BranchAndBound = false});
    if (!Before.Found || Before.Proved)
      continue;
    SCOPED_TRACE("case " + std::to_string(t));
    ++Open;
    const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, A);
    const std::int64_t Best = ExhaustiveCost(G, V, N.Pin1, N.Pin2);
    ASSERT_TRUE(R.Found);
    EXPECT_TRUE(IsRoute(G, V, N, R.Path));
    EXPECT_LE(R.ViewCost, Before.ViewCost);
    EXPECT_GE(R.ViewCost, Best);
    EXPECT_EQ(R.LowerBound, Before.LowerBound);
    if (R.Proved) {
      ++Proved;
      EXPECT_EQ(R.ViewCost, Best);
    }
  }
  EXPECT_GT(Open, 40);
  EXPECT_GE(Proved * 10, Open * 9) << Proved << " of " << Open;
}

// Boards too big for a proof: the branch and bound's node budget runs out, or the search region
// has more cells than a proof takes on. The route stays a route, unproved, and no dearer than the
// steps before gave. The boards are random, Blocked percent of their cells blocked.
struct TooBigCase {
  const char *Name = "";
  int Side = 0;
  int Blocked = 0;
  int Bend = 0;
  unsigned Seed = 0;
};

// The board of c, costs 1..3, via 0, and its net.
Grid TooBigBoard(const TooBigCase &c, Net &N) {
  std::mt19937 Rng(c.Seed);
  Grid G(c.Side, c.Side, c.Bend, 0);
  std::uniform_int_distribution<int> Cost(1, 3), Percent(0, 99);
  for (auto &Each : G.Costs)
    Each = Percent(Rng) < c.Blocked ? -1 : Cost(Rng);
  N = {1, RandomCell(Rng, G), RandomCell(Rng, G)};
  return G;
}

constexpr TooBigCase NodeBudgetRunsOut{
    .Name = "NodeBudgetRunsOut", .Side = 24, .Blocked = 40, .Bend = 60, .Seed = 253};

class BranchAndBoundGivesUp : public ::testing::TestWithParam<TooBigCase> {};

TEST_P(BranchAndBoundGivesUp, TheRouteStaysValidButUnproved) {
  Net N;
  const Grid G = TooBigBoard(GetParam(), N);
  const CostView V = ViewFor(G, N);
  SearchWorkspace Work;
  const SearchResult Before =
      detail::FindRouteWith(Work, G, V, N.Pin1, N.Pin2, Algorithm::AStar, {},
                            {.CutLoops = true, .BranchAndBound = false});
  ASSERT_TRUE(Before.Found);
  ASSERT_FALSE(Before.Proved);
  const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, Algorithm::AStar);
  ASSERT_TRUE(R.Found);
  EXPECT_FALSE(R.Proved);
  EXPECT_TRUE(IsRoute(G, V, N, R.Path));
  EXPECT_EQ(R.LowerBound, Before.LowerBound);
  EXPECT_LT(R.LowerBound, R.ViewCost);
  EXPECT_LE(R.ViewCost, Before.ViewCost);
  EXPECT_EQ(R.ViewCost, Measure(G, R.Path).Cost);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, BranchAndBoundGivesUp,
    ::testing::Values(
        // The cheapest walk costs 82 and the best route known 125: more partial routes come in
        // under that than the budget allows.
        NodeBudgetRunsOut,
        // The cheapest walk costs 149 and the best route known 544: the cells within reach of
        // that are far more than a proof takes on.
        TooBigCase{.Name = "RegionTooLarge", .Side = 64, .Blocked = 20, .Bend = 400, .Seed = 44}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A flag set once the main search is over stops one of the searches after it (on this board the
// proof's node budget alone is hundreds of polls), and what the main search found is dropped.
TEST(BranchAndBound, CancelAfterTheMainSearchDropsItsRoute) {
  struct CancelOnFallback : SearchObserver {
    std::atomic<bool> Flag{false};
    std::int64_t Count = 0;
    void Began(SearchPhase P) override {
      if (P == SearchPhase::CarryThrough)
        Flag = true;
    }
    void Settled(const SearchStep &) override { ++Count; }
  };
  Net N;
  const Grid G = TooBigBoard(NodeBudgetRunsOut, N);
  CancelOnFallback Stop;
  const SearchResult R = FindRoute(G, N, Algorithm::AStar, {&Stop, &Stop.Flag});
  ASSERT_TRUE(Stop.Flag);
  EXPECT_TRUE(R.Cancelled);
  EXPECT_FALSE(R.Found);
  EXPECT_TRUE(R.Path.Empty());
  EXPECT_EQ(R.Expanded, Stop.Count);
}

} // namespace
} // namespace lee::maze::test

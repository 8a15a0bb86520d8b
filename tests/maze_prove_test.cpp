// Outside the exact regime: the cheapest walk with its loops cut out, the better of that route and
// the carry-through route, and their bounds against the exhaustive optimum.
#include "maze/SearchParts.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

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

// Boards where the carry-through route costs far more than the cheapest walk with its loops cut,
// which is the optimum here. The figures were found by search over random boards and checked
// with ExhaustiveCost below.
struct LoopCutCase {
  const char *Name = "";
  std::vector<std::string> Layer1, Layer2;
  int Bend = 0, Via = 0;
  Net N;
  std::int64_t LowerBound = 0;   // the cheapest walk
  std::int64_t CarryThrough = 0; // the carry-through route alone
  std::int64_t LoopCut = 0;      // the cheapest walk with its loops cut
};

class LoopCutWins : public ::testing::TestWithParam<LoopCutCase> {};

TEST_P(LoopCutWins, TheCutWalkIsKeptOverTheCarryThroughRoute) {
  const LoopCutCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, c.Bend, c.Via);
  ASSERT_FALSE(ExactRegime(G));
  const CostView V = ViewFor(G, c.N);
  EXPECT_EQ(ExhaustiveCost(G, V, c.N.Pin1, c.N.Pin2), c.LoopCut);
  SearchWorkspace Work;
  const auto Run = [&](ProofSteps Steps) {
    return detail::FindRouteWith(Work, G, V, c.N.Pin1, c.N.Pin2, Algorithm::AStar, {}, Steps);
  };
  const SearchResult Carried = Run({.CutLoops = false, .BranchAndBound = false});
  ASSERT_TRUE(Carried.Found);
  EXPECT_EQ(Carried.LowerBound, c.LowerBound);
  EXPECT_EQ(Carried.ViewCost, c.CarryThrough);
  EXPECT_TRUE(IsRoute(G, V, c.N, Carried.Path));
  const SearchResult Cut = Run({.CutLoops = true, .BranchAndBound = false});
  ASSERT_TRUE(Cut.Found);
  EXPECT_EQ(Cut.LowerBound, c.LowerBound);
  EXPECT_EQ(Cut.ViewCost, c.LoopCut);
  EXPECT_EQ(Cut.Figures.Cost, c.LoopCut);
  EXPECT_TRUE(IsRoute(G, V, c.N, Cut.Path));
  EXPECT_FALSE(Cut.Proved);
  const SearchResult R = FindRoute(G, c.N, Algorithm::AStar);
  ASSERT_TRUE(R.Found);
  EXPECT_EQ(R.ViewCost, c.LoopCut);
  EXPECT_TRUE(IsRoute(G, V, c.N, R.Path));
}

INSTANTIATE_TEST_SUITE_P(Maze, LoopCutWins,
                         ::testing::Values(
                             // Bend 100, via 0: the carry-through route is 9 cells and 4 bends
                             // (409), the cut walk 11 cells, 3 vias and 1 bend (111).
                             LoopCutCase{.Name = "FiveByFourBend100Via0",
                                         .Layer1 = {".###.", "...#.", "..#..", "#...#"},
                                         .Layer2 = {"..#.#", "..##.", ".#...", "....#"},
                                         .Bend = 100,
                                         .Via = 0,
                                         .N = {1, {1, 4, 2}, {0, 2, 1}},
                                         .LowerBound = 15,
                                         .CarryThrough = 409,
                                         .LoopCut = 111},
                             // Bend 60, via 2: 13 cells, 2 vias and 5 bends (317) against 17 cells,
                             // 6 vias and 1 bend (89).
                             LoopCutCase{.Name = "SixByThreeBend60Via2",
                                         .Layer1 = {"..##..", ".#....", ".#.##."},
                                         .Layer2 = {"..#.#.", ".#..#.", "...###"},
                                         .Bend = 60,
                                         .Via = 2,
                                         .N = {1, {0, 5, 2}, {0, 1, 0}},
                                         .LowerBound = 37,
                                         .CarryThrough = 317,
                                         .LoopCut = 89}),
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

} // namespace
} // namespace lee::maze::test

// The cost view's border and its two forms, byte costs and wide ones; the four searches on grids
// one cell thin and on a single cell, where every step off the grid meets the border, and what a
// short net on a long row leaves allocated.
#include "maze/Search.h"
#include "maze/SearchParts.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lee::maze::test {
namespace {

// Costs from 0 to 255 take a byte; the first outside that range widens the table and keeps every
// cost already set. A step off the first or last row, or past the table, reads as shut.
TEST(CostCells, WidenAtTheFirstCostPastAByte) {
  for (const std::int32_t Wide : {256, -1, MaxCellCost}) {
    SCOPED_TRACE(Wide);
    CostView V(3, 2);
    V.Set({0, 0, 0}, 255);
    V.Set({1, 2, 1}, 7);
    EXPECT_FALSE(V.Costs.Widened());
    V.Set({0, 1, 0}, Wide);
    EXPECT_TRUE(V.Costs.Widened());
    EXPECT_EQ(V.Get({0, 0, 0}), 255);
    EXPECT_EQ(V.Get({1, 2, 1}), 7);
    EXPECT_EQ(V.Get({0, 1, 0}), Wide);
    EXPECT_EQ(V.Get({1, 1, 1}), 0);
    const auto First = static_cast<std::uint32_t>(V.Padded({0, 0, 0}));
    EXPECT_EQ(V.Costs[First - 2], 0); // west of the first cell
    EXPECT_EQ(V.Costs[First - 2 * static_cast<std::uint32_t>(V.Stride)], 0); // north of row 0
    EXPECT_EQ(V.Costs[static_cast<std::uint32_t>(V.Costs.size())], 0); // south of the last row
  }
}

// A view widened by a cost set and shut again holds the same costs in the wide form: every
// search settles the same states and finds the same route as over the byte form.
TEST(CostCells, TheWideFormRoutesAsTheByteForm) {
  const Grid G = AsciiGrid({"..3..", ".#9#.", "....#"}, {"2.#..", "..#..", "....."}, 2, 3);
  const Net N{1, {0, 0, 0}, {1, 4, 2}};
  CostView Bytes = ViewFor(G, N), Wide = Bytes;
  Wide.Set({0, 4, 2}, 1000);
  Wide.Shut({0, 4, 2});
  ASSERT_TRUE(Wide.Costs.Widened());
  ASSERT_FALSE(Bytes.Costs.Widened());
  SearchWorkspace Work;
  for (const Algorithm A :
       {Algorithm::Lee, Algorithm::Hadlock, Algorithm::Dijkstra, Algorithm::AStar}) {
    const SearchResult One = FindRoute(Work, G, Bytes, N.Pin1, N.Pin2, A);
    const SearchResult Two = FindRoute(Work, G, Wide, N.Pin1, N.Pin2, A);
    ASSERT_TRUE(One.Found) << AlgorithmName(A);
    EXPECT_EQ(One.Path.Cells, Two.Path.Cells) << AlgorithmName(A);
    EXPECT_EQ(One.Expanded, Two.Expanded) << AlgorithmName(A);
  }
}

constexpr Algorithm Searches[] = {Algorithm::Lee, Algorithm::Hadlock, Algorithm::Dijkstra,
                                  Algorithm::AStar};

struct ShapeCase {
  const char *Name;
  std::vector<std::string> Layer1, Layer2;
  int Bend = 1, Via = 3;
  Net N;
  bool Found = true;
};

class SearchOnThinGrid : public ::testing::TestWithParam<ShapeCase> {};

// Each search finds a route exactly when one exists; the cost searches' is the cheapest, Lee's
// and Hadlock's the shortest.
TEST_P(SearchOnThinGrid, FindsTheBestRouteOrNone) {
  const ShapeCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, c.Bend, c.Via);
  const CostView V = ViewFor(G, c.N);
  const std::int64_t Cheapest = ExhaustiveCost(G, V, c.N.Pin1, c.N.Pin2);
  ASSERT_EQ(Cheapest >= 0, c.Found);
  SearchWorkspace Work;
  for (const Algorithm A : Searches) {
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    const SearchResult R = FindRoute(Work, G, V, c.N.Pin1, c.N.Pin2, A);
    ASSERT_EQ(R.Found, c.Found);
    if (!R.Found)
      continue;
    EXPECT_TRUE(IsRoute(G, V, c.N, R.Path));
    if (MinimisesCost(A))
      EXPECT_EQ(R.Figures.Cost, Cheapest);
    else
      EXPECT_EQ(R.Figures.Length, BfsLength(G, V, c.N.Pin1, c.N.Pin2));
  }
}

INSTANTIATE_TEST_SUITE_P(Maze, SearchOnThinGrid,
                         ::testing::Values(ShapeCase{.Name = "OneRowOverTheWall",
                                                     .Layer1 = {"..#.."},
                                                     .Layer2 = {"....."},
                                                     .N = {1, {0, 0, 0}, {0, 4, 0}}},
                                           ShapeCase{.Name = "OneRowDearerStraight",
                                                     .Layer1 = {".99.."},
                                                     .Layer2 = {"....."},
                                                     .Via = 1,
                                                     .N = {1, {0, 0, 0}, {0, 4, 0}}},
                                           ShapeCase{.Name = "OneRowWalledOff",
                                                     .Layer1 = {"..#.."},
                                                     .Layer2 = {"..#.."},
                                                     .N = {1, {0, 0, 0}, {1, 4, 0}},
                                                     .Found = false},
                                           ShapeCase{.Name = "OneColumnOverTheWall",
                                                     .Layer1 = {".", ".", "#", ".", "."},
                                                     .Layer2 = {".", ".", ".", ".", "."},
                                                     .N = {1, {0, 0, 4}, {0, 0, 0}}},
                                           ShapeCase{.Name = "OneColumnWalledOff",
                                                     .Layer1 = {".", "#", "."},
                                                     .Layer2 = {".", "#", "."},
                                                     .N = {1, {1, 0, 0}, {0, 0, 2}},
                                                     .Found = false},
                                           ShapeCase{.Name = "OneCellThroughAVia",
                                                     .Layer1 = {"."},
                                                     .Layer2 = {"."},
                                                     .N = {1, {0, 0, 0}, {1, 0, 0}}},
                                           ShapeCase{.Name = "OneCellBothPinsBlocked",
                                                     .Layer1 = {"#"},
                                                     .Layer2 = {"#"},
                                                     .N = {1, {1, 0, 0}, {0, 0, 0}}}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A net the length of a long row or column: the route runs straight through every page of the
// tables, whichever way the grid lies.
TEST(SearchOnLongRow, CrossesALongRowOrColumnStraight) {
  constexpr int Long = 5000;
  for (const bool Row : {true, false}) {
    SCOPED_TRACE(Row ? "row" : "column");
    const Grid G(Row ? Long : 1, Row ? 1 : Long, 2, 8);
    const Net N{1, {1, 0, 0}, {1, Row ? Long - 1 : 0, Row ? 0 : Long - 1}};
    const CostView V = ViewFor(G, N);
    SearchWorkspace Work;
    for (const Algorithm A : Searches) {
      SCOPED_TRACE(std::string(AlgorithmName(A)));
      const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, A);
      ASSERT_TRUE(R.Found);
      EXPECT_TRUE(IsRoute(G, V, N, R.Path));
      EXPECT_EQ(R.Figures.Length, Long);
      EXPECT_EQ(R.Figures.Cost, Long);
      EXPECT_EQ(R.Figures.Bends + R.Figures.Vias, 0);
    }
  }
}

// A short net in the middle of a long row allocates the pages of the cells it reaches, not the
// row's: the tables follow the search, not the grid's shape.
TEST(SearchOnLongRow, AShortNetOnALongRowHoldsAFewPages) {
  constexpr int Long = 1 << 20;
  const Grid G(Long, 1, 2, 8);
  const Net N{1, {0, Long / 2, 0}, {0, Long / 2 + 4, 0}};
  const CostView V = ViewFor(G, N);
  SearchWorkspace Work;
  detail::Work &W = Work.State();
  ASSERT_EQ(FindRoute(Work, G, V, N.Pin1, N.Pin2, Algorithm::AStar).Figures.Length, 5);
  EXPECT_LE(W.Came.Of.PagesHeld(), 2u);
  ASSERT_EQ(FindRoute(Work, G, V, N.Pin1, N.Pin2, Algorithm::Lee).Figures.Length, 5);
  EXPECT_LE(W.Wave.Stamp.PagesHeld(), 2u);
  EXPECT_LE(W.Wave.Dist.PagesHeld(), 2u);
}

} // namespace
} // namespace lee::maze::test

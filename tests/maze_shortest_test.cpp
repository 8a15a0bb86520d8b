// The cells of every route of fewest cells between a net's pins, over its view and over a
// recorded Lee search, against a breadth-first search over (layer, x, y) with vias.
#include "maze/ShortestCells.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace lee::maze::test {
namespace {

// The states whose steps from both pins add up to the pins' distance, by Grid::Index.
std::vector<Cell> OnShortestRoutes(const Grid &G, const CostView &V, const Net &N) {
  const std::vector<int> A = BfsSteps(G, V, N.Pin1), B = BfsSteps(G, V, N.Pin2);
  const int Steps = A[G.Index(N.Pin2)];
  std::vector<Cell> Cells;
  for (int i = 0; Steps >= 0 && i < G.CellCount(); ++i)
    if (A[i] >= 0 && B[i] >= 0 && A[i] + B[i] == Steps)
      Cells.push_back(G.CellOf(i));
  return Cells;
}

// Cells as one picture per layer: '*' a listed cell, '#' a shut one, '.' another.
std::vector<std::string> Pictures(const Grid &G, const CostView &V,
                                  const std::vector<Cell> &Cells) {
  std::vector<std::string> Rows;
  for (int L = 0; L < 2; ++L)
    for (int y = 0; y < G.Y; ++y) {
      Rows.emplace_back();
      for (int x = 0; x < G.X; ++x)
        Rows.back() += V.Get({L, x, y}) > 0 ? '.' : '#';
    }
  for (const Cell &C : Cells)
    Rows[C.Layer * G.Y + C.Y][C.X] = '*';
  return Rows;
}

// The search FindRoute ran for N alone on G, recorded.
std::unique_ptr<SearchRecord> Recorded(const Grid &G, const Net &N, Algorithm A,
                                       SearchResult *Result = nullptr,
                                       std::size_t Cap = SearchRecord::DefaultCap) {
  auto Rec = std::make_unique<SearchRecord>(G.X, Cap);
  const SearchResult R = FindRoute(G, N, A, {Rec.get(), nullptr});
  if (Result)
    *Result = R;
  return Rec;
}

struct RouteCase {
  const char *Name;
  std::vector<std::string> Layer1, Layer2;
  Net N;
  std::vector<std::string> OnRoutes; // layer 1's rows, then layer 2's
};

class ShortestCellsKnown : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ShortestCellsKnown, OverTheViewAndOverTheRecordedSearch) {
  const RouteCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, 3, 5);
  const CostView V = ViewFor(G, c.N);
  const std::vector<Cell> Cells = ShortestCells(V, c.N.Pin1, c.N.Pin2);
  EXPECT_EQ(Pictures(G, V, Cells), c.OnRoutes);
  EXPECT_EQ(ShortestCellsOfSearch(*Recorded(G, c.N, Algorithm::Lee), c.N.Pin1, c.N.Pin2), Cells);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, ShortestCellsKnown,
    ::testing::Values(
        // Over the wall by the other layer: one route, the row below a detour on both layers.
        RouteCase{"OneRouteThroughVias",
                  {".#.", ".#."},
                  {"...", "..."},
                  Net{1, {0, 0, 0}, {0, 2, 0}},
                  {"*#*", ".#.", "***", "..."}},
        // Over on layer 2 or round the wall on layer 1, both five cells.
        RouteCase{"TwoWays",
                  {".#.", "..."},
                  {"...", "###"},
                  Net{1, {0, 0, 0}, {0, 2, 0}},
                  {"*#*", "***", "***", "###"}},
        // An open layer: every cell of the rectangle between the pins, and none of layer 2,
        // which costs two vias more.
        RouteCase{"Rectangle",
                  {"....", "....", "...."},
                  {"....", "....", "...."},
                  Net{1, {0, 0, 0}, {0, 2, 1}},
                  {"***.", "***.", "....", "....", "....", "...."}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(ShortestCells, RandomTwoLayerGridsMatchTheBreadthFirstSearch) {
  std::mt19937 Rng(7031);
  int Routed = 0;
  for (int Round = 0; Round < 200; ++Round) {
    const int X = std::uniform_int_distribution<int>(1, 12)(Rng);
    const int Y = std::uniform_int_distribution<int>(1, 12)(Rng);
    const Grid G = RandomGrid(Rng, X, Y, 2, 3);
    const Net N = RandomNets(Rng, G, 1).front();
    const CostView V = ViewFor(G, N);
    const std::vector<Cell> Want = OnShortestRoutes(G, V, N);
    EXPECT_EQ(Pictures(G, V, ShortestCells(V, N.Pin1, N.Pin2)), Pictures(G, V, Want));

    SearchResult R;
    const std::vector<Cell> OfSearch =
        ShortestCellsOfSearch(*Recorded(G, N, Algorithm::Lee, &R), N.Pin1, N.Pin2);
    EXPECT_EQ(Pictures(G, V, OfSearch), Pictures(G, V, Want));
    EXPECT_EQ(R.Found, !Want.empty());
    // The route found is one of them.
    for (const Cell &C : R.Path.Cells)
      EXPECT_NE(std::find(Want.begin(), Want.end(), C), Want.end());
    Routed += R.Found;
  }
  EXPECT_GT(Routed, 50); // both kinds of net were met
  EXPECT_LT(Routed, 200);
}

TEST(ShortestCells, NoneWithoutAWholeLeeSearchThatReachedPinTwo) {
  const Grid G = AsciiGrid({"......", "......"}, {"......", "......"}, 1, 1);
  const Net N{1, {0, 0, 0}, {0, 5, 1}};
  ASSERT_FALSE(ShortestCellsOfSearch(*Recorded(G, N, Algorithm::Lee), N.Pin1, N.Pin2).empty());
  // Another search's labels are not Lee's wave numbers.
  for (const Algorithm A : {Algorithm::Hadlock, Algorithm::Dijkstra, Algorithm::AStar})
    EXPECT_TRUE(ShortestCellsOfSearch(*Recorded(G, N, A), N.Pin1, N.Pin2).empty())
        << AlgorithmName(A);
  // A record cut short, or one of another net, does not hold the states it needs.
  EXPECT_TRUE(
      ShortestCellsOfSearch(*Recorded(G, N, Algorithm::Lee, nullptr, 5), N.Pin1, N.Pin2).empty());
  EXPECT_TRUE(ShortestCellsOfSearch(*Recorded(G, N, Algorithm::Lee), N.Pin1, {0, 4, 1}).empty());
  // A tree's growth is a search a branch, whichever pin it reached last.
  Net Tree{3, {0, 0, 0}, {0, 5, 1}};
  Tree.MorePins.push_back({0, 2, 0});
  EXPECT_TRUE(
      ShortestCellsOfSearch(*Recorded(G, Tree, Algorithm::Lee), Tree.Pin1, Tree.Pin2).empty());
  // Walled off: the search settled all it could without pin 2.
  const Grid Walled = AsciiGrid({"..#..", "..#.."}, {"..#..", "..#.."}, 1, 1);
  const Net Across{2, {0, 0, 0}, {1, 4, 1}};
  EXPECT_TRUE(ShortestCells(ViewFor(Walled, Across), Across.Pin1, Across.Pin2).empty());
  EXPECT_TRUE(
      ShortestCellsOfSearch(*Recorded(Walled, Across, Algorithm::Lee), Across.Pin1, Across.Pin2)
          .empty());
}

} // namespace
} // namespace lee::maze::test

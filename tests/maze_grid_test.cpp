// Measure, the cost model: cells, pins on blocked cells, bends and vias; the grid's numbering, what
// a via is, and what makes two grids or two nets the same.
#include "maze/Grid.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <utility>

namespace lee::maze::test {
namespace {

// Checks Measure against figures worked out by hand on one small two-layer board, then checks how
// Grid numbers its cells. Each table row pairs a path with its expected figures; the parameterized
// test wraps the path in a Route, measures it and compares the figures separately, so a failure
// shows which one is off.
struct MeasureCase {
  const char *Name;
  // Each cell is layer, x, y, with layers counted from 0.
  std::vector<Cell> Cells;
  // Filled by position as cost, length, bends, vias; length counts cells, not steps.
  RouteFigures Figures;
};

// Each of the four figures, so that a failure names the one that differs.
void ExpectFigures(const RouteFigures &F, const RouteFigures &Want) {
  EXPECT_EQ(F.Cost, Want.Cost);
  EXPECT_EQ(F.Length, Want.Length);
  EXPECT_EQ(F.Bends, Want.Bends);
  EXPECT_EQ(F.Vias, Want.Vias);
}

const Grid &MeasureBoard() {
  static const Grid G = AsciiGrid({"123", "#56"}, {"777", "777"}, 10, 100);
  return G;
}

class MeasureKnownAnswer : public ::testing::TestWithParam<MeasureCase> {};

// Layer 1 costs 1 2 3 / 4 5 6 with (0, 1) blocked; layer 2 costs 7 everywhere; bend 10, via 100.
TEST_P(MeasureKnownAnswer, GivesCostLengthBendsAndVias) {
  const RouteFigures F = Measure(MeasureBoard(), Route{GetParam().Cells});
  ExpectFigures(F, GetParam().Figures);
  // A path is a tree: its figures as a tree are the course's figures.
  ExpectFigures(MeasureTree(MeasureBoard(), Route{GetParam().Cells}), F);
}

// In TwoBends the cells cost 1 + 2 + 5 + 6 = 14, and the turns at (1, 0) and (1, 1) add 10 each,
// giving 34.
INSTANTIATE_TEST_SUITE_P(
    Maze, MeasureKnownAnswer,
    ::testing::Values(
        MeasureCase{"OneCell", {{0, 1, 0}}, {2, 1, 0, 0}},
        MeasureCase{"Straight", {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {6, 3, 0, 0}},
        MeasureCase{"OneBend", {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}}, {1 + 2 + 5 + 10, 3, 1, 0}},
        MeasureCase{"TwoBends", {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 2, 1}}, {14 + 20, 4, 2, 0}},
        MeasureCase{"BlockedPinCostsOne", {{0, 0, 1}, {0, 1, 1}}, {1 + 5, 2, 0, 0}},
        MeasureCase{"ViaBothCellsCount", {{0, 1, 0}, {1, 1, 0}}, {2 + 7 + 100, 2, 0, 1}},
        // East on layer 1, a via, north on layer 2 (a new run), then east: one bend.
        MeasureCase{"TurnAfterViaIsNoBend",
                    {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {1, 2, 0}},
                    {1 + 5 + 7 + 7 + 7 + 100 + 10, 5, 1, 1}},
        MeasureCase{"SameDirectionAcrossViaIsNoBend",
                    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 0}},
                    {1 + 2 + 7 + 7 + 100, 4, 0, 1}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

class MeasureTreeKnownAnswer : public ::testing::TestWithParam<MeasureCase> {};

// The same board: walks through trees, stepping back where they branch.
TEST_P(MeasureTreeKnownAnswer, CountsEachCellViaAndBendOnce) {
  ExpectFigures(MeasureTree(MeasureBoard(), Route{GetParam().Cells}), GetParam().Figures);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, MeasureTreeKnownAnswer,
    ::testing::Values(
        // A T: (1, 0) runs across and along, one bend there.
        MeasureCase{"TeeBendsAtItsBranch",
                    {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 1, 0}, {0, 1, 1}},
                    {1 + 2 + 3 + 5 + 10, 4, 1, 0}},
        // Out to (2, 0) and back: a straight tree, each cell once, no bend.
        MeasureCase{
            "StepBackIsNoBend", {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 1, 0}}, {1 + 2 + 3, 3, 0, 0}},
        // A branch up a via and back down it: one via, and no bend on either layer.
        MeasureCase{"BranchOverAVia",
                    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 0}},
                    {1 + 2 + 7 + 3 + 100, 4, 0, 1}},
        // Round the corner on layer 2 and back: the turn at (1, 0) on layer 2 is one bend, the
        // via between the layers is paid once.
        MeasureCase{"BendOnTheOtherLayer",
                    {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}},
                    {2 + 7 + 7 + 7 + 100 + 10, 4, 1, 1}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Grid, NumbersCellsWithBothLayersSideBySide) {
  const Grid G(5, 3, 0, 0);
  // Covers all 5 * 3 * 2 = 30 numbers, so no two can share a cell.
  for (int i = 0; i < G.CellCount(); ++i)
    ASSERT_EQ(G.Index(G.CellOf(i)), i);
  // Row 1, column 2, layer 1 gives 15; unequal sides expose swapped width and height.
  EXPECT_EQ(G.Index({1, 2, 1}), (1 * 5 + 2) * 2 + 1);
  EXPECT_EQ(G.Index({0, 2, 1}) + 1, G.Index({1, 2, 1}));
}

// A via is a change of layer at one (x, y), either way; a step to a neighbour is none, on one
// layer or both.
TEST(Grid, AViaIsOneSpotOnBothLayers) {
  EXPECT_TRUE(IsVia({0, 3, 2}, {1, 3, 2}));
  EXPECT_TRUE(IsVia({1, 3, 2}, {0, 3, 2}));
  EXPECT_FALSE(IsVia({0, 3, 2}, {0, 3, 2}));
  EXPECT_FALSE(IsVia({0, 3, 2}, {0, 4, 2}));
  EXPECT_FALSE(IsVia({0, 3, 2}, {1, 3, 3}));
}

// Two grids are the same only with the same size, penalties and every cost; two nets only with
// the same NetID and pins.
TEST(Grid, IsTheSameOnlyWithEverySizePenaltyAndCost) {
  const Grid G = AsciiGrid({"12#", "..."}, {"...", "3.."}, 2, 5);
  EXPECT_EQ(Grid(G), G);
  const struct {
    const char *What;
    void (*Change)(Grid &);
  } Grids[] = {
      {"bend", [](Grid &H) { H.BendPenalty = 3; }},
      {"via", [](Grid &H) { H.ViaPenalty = 4; }},
      {"cost",
       [](Grid &H) {
         H.Cost({1, 2, 1}) = 2;
       }},
      {"transposed", [](Grid &H) { std::swap(H.X, H.Y); }},
  };
  for (const auto &C : Grids) {
    Grid H = G;
    C.Change(H);
    EXPECT_NE(H, G) << C.What;
  }
  const Net N{7, {0, 1, 0}, {1, 2, 1}};
  EXPECT_EQ((Net{7, {0, 1, 0}, {1, 2, 1}}), N);
  EXPECT_NE((Net{8, {0, 1, 0}, {1, 2, 1}}), N);
  EXPECT_NE((Net{7, {1, 1, 0}, {1, 2, 1}}), N);
  EXPECT_NE((Net{7, {0, 1, 0}, {1, 2, 0}}), N);
  EXPECT_NE((Net{7, {1, 2, 1}, {0, 1, 0}}), N);
}

} // namespace
} // namespace lee::maze::test

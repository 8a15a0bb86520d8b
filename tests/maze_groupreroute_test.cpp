// Joint moves: a net that every other net hops over takes the other layer itself, which no
// single net's reroute and no move of one net and those in its way finds; the dearest nets over
// their cost alone come first.
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/GroupReroute.h"
#include "maze/Reroute.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

namespace lee::maze::test {
namespace {

constexpr int Bend = 1;
constexpr int Via = 2;
// Net 1 (v) runs down column 3 from the top row to the bottom one; nets 2 to 4 (h) cross it
// along rows 1, 3 and 5. Routed v first, v is straight (7 cells) and each h hops over it
// through two vias (9 cells and 2 vias); neither v nor any h alone can do better given the
// others, and moving one h onto v's column makes v hop over that one h for as much as the h
// saves. The cheaper way: v on layer 2 from pin to pin (9 cells and 2 vias), every h straight.
const std::vector<std::string> Open7(7, ".......");
const std::vector<Net> Crossing{{1, {0, 3, 0}, {0, 3, 6}},
                                {2, {0, 0, 1}, {0, 6, 1}},
                                {3, {0, 0, 3}, {0, 6, 3}},
                                {4, {0, 0, 5}, {0, 6, 5}}};
constexpr std::int64_t Straight = 7;
constexpr std::int64_t Hop = 9 + 2 * Via;

RoutingResult VerticalFirst(const Grid &G) {
  RoutingOptions Order;
  Order.Order = NetOrder::Given;
  Order.Given = {0};
  return RouteAll(G, Crossing, Order);
}

TEST(GroupMoves, TheNetEveryOtherHopsOverHopsInstead) {
  const Grid G = AsciiGrid(Open7, Open7, Bend, Via);
  RoutingResult R = VerticalFirst(G);
  ASSERT_EQ(R.Routed, 4);
  ASSERT_EQ(R.TotalCost, Straight + 3 * Hop);
  const auto Written = [&](const RoutingResult &Routing) {
    return ParseRoutes(FormatRoutes(Crossing, RoutesOf(Routing)), "r.txt", G, Crossing);
  };
  // A local optimum: the checker finds no net alone that could be cheaper.
  ASSERT_TRUE(Check(G, Crossing, Written(R), OptimalityScope::All).Passed());

  const RerouteReport Report = PolishRouting(G, Crossing, R, {});
  EXPECT_TRUE(Report.Kept);
  EXPECT_GE(Report.Displaced, 1);
  EXPECT_EQ(R.TotalCost, Hop + 3 * Straight);
  for (const NetOutcome &O : R.Outcomes)
    EXPECT_EQ(O.Figures.Vias, O.Net == 0 ? 2 : 0) << "net " << O.Net;
  const CheckReport Checked = Check(G, Crossing, Written(R), OptimalityScope::All);
  EXPECT_TRUE(Checked.Passed());
  EXPECT_EQ(Checked.TotalCost, Hop + 3 * Straight);
}

TEST(GroupMoves, KeepsTheRoutesWhenNoGroupIsCheaper) {
  const Grid G = AsciiGrid(Open7, Open7, Bend, Via);
  RoutingResult R = VerticalFirst(G);
  std::vector<NetOutcome> Out(R.Outcomes.size());
  for (const NetOutcome &O : R.Outcomes)
    Out[O.Net] = O;
  Board B(G, Crossing);
  for (const NetOutcome &O : Out)
    B.Lay(O.Net, O.Path);
  GroupMoves Moves(B, Out, Algorithm::AStar, nullptr);
  ASSERT_TRUE(Moves.Try(0));
  const std::vector<NetOutcome> Moved = Out;
  // Now each net is straight or hops over all the others at once: every move is dearer.
  for (int I = 0; I < 4; ++I)
    EXPECT_FALSE(Moves.Try(I)) << "net " << I;
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(Out[I].Path.Cells, Moved[I].Path.Cells) << "net " << I;
    for (const Cell &C : Out[I].Path.Cells)
      EXPECT_EQ(B.RouteOwner(C), I);
  }
}

// Layer 2's row 5 is dear, so that the last h's hop costs it more than the others' cost them
// (each Hop - Straight over its route alone), and v costs nothing over its own: the last h first,
// then the others in net order, at most Most of them.
struct DearestCase {
  const char *Name;
  std::size_t Most;
  std::vector<int> Nets;
};

class DearestNetsOf : public ::testing::TestWithParam<DearestCase> {};

TEST_P(DearestNetsOf, ComeDearestFirstUpToTheLimit) {
  const DearestCase &c = GetParam();
  std::vector<std::string> Layer2 = Open7;
  Layer2[5] = "3333333";
  const Grid G = AsciiGrid(Open7, Layer2, Bend, Via);
  const RoutingResult R = VerticalFirst(G);
  ASSERT_EQ(R.Routed, 4);
  std::vector<NetOutcome> Out(R.Outcomes.size());
  Board B(G, Crossing);
  for (const NetOutcome &O : R.Outcomes) {
    Out[O.Net] = O;
    B.Lay(O.Net, O.Path);
  }
  ASSERT_GT(Out[3].Figures.Cost, Hop);
  EXPECT_EQ(DearestNets(B, Out, Algorithm::AStar, nullptr, c.Most), c.Nets);
}

INSTANTIATE_TEST_SUITE_P(Maze, DearestNetsOf,
                         ::testing::Values(DearestCase{"All", 10, {3, 1, 2}},
                                           DearestCase{"Two", 2, {3, 1}},
                                           DearestCase{"None", 0, {}}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::maze::test

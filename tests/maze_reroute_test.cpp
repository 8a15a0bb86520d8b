// Rip-up and reroute: a net shut out by an earlier route gets in once that route moves, the
// result passes the checker, and nothing is kept when nothing improves.
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/Reroute.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <random>

namespace lee::maze::test {
namespace {

CheckReport CheckWritten(const Grid &G, const std::vector<Net> &Nets, const RoutingResult &R) {
  return Check(G, Nets, ParseRoutes(FormatRoutes(Nets, RoutesOf(R)), "r.txt", G, Nets),
               OptimalityScope::None);
}

TEST(Reroute, MovesTheRouteThatShutANetOut) {
  // Net 1 runs straight along row 1, which net 2 must cross; row 3 leaves net 1 a way round.
  const Grid G =
      AsciiGrid({".....", ".....", ".....", "....."}, {"#####", "#####", "#####", "#####"}, 1, 1);
  const std::vector<Net> Nets{{1, {0, 0, 1}, {0, 4, 1}}, {2, {0, 2, 0}, {0, 2, 2}}};
  RoutingResult R = RouteAll(G, Nets, {});
  ASSERT_EQ(R.Routed, 1);
  const RerouteReport Report = RipUpAndReroute(G, Nets, R, {});
  EXPECT_TRUE(Report.Kept);
  EXPECT_EQ(Report.RoutedBefore, 1);
  EXPECT_EQ(Report.RoutedAfter, 2);
  EXPECT_EQ(Report.CostBefore, 5);
  EXPECT_EQ(Report.CostAfter, R.TotalCost);
  EXPECT_GE(Report.RipUps, 1);
  EXPECT_EQ(R.Routed, 2);
  ASSERT_EQ(R.Outcomes.size(), 2u);
  // Net 1 round by row 3: 9 cells, 2 bends; net 2 straight down: 3 cells.
  EXPECT_EQ(R.TotalCost, 9 + 2 + 3);
  const CheckReport C = CheckWritten(G, Nets, R);
  EXPECT_TRUE(C.Passed());
  EXPECT_EQ(C.Routed, 2);
}

TEST(Reroute, NetWalledOffByBlockedCellsIsLeftAlone) {
  const Grid G = AsciiGrid({"..#..", "..#..", "..#.."}, {"#####", "#####", "#####"}, 1, 1);
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 1, 2}}, {2, {0, 0, 1}, {0, 4, 1}}};
  RoutingResult R = RouteAll(G, Nets, {});
  ASSERT_EQ(R.Routed, 1);
  const RoutingResult Before = R;
  const RerouteReport Report = RipUpAndReroute(G, Nets, R, {});
  EXPECT_FALSE(Report.Kept);
  EXPECT_EQ(Report.RoutedAfter, 1);
  EXPECT_EQ(R.TotalCost, Before.TotalCost);
  EXPECT_EQ(R.Outcomes[0].Net, Before.Outcomes[0].Net);
}

// On crowded random boards rerouting never loses a net or raises the cost at the same count, and
// what it writes is valid.
TEST(Reroute, NeverWorseAndAlwaysValid) {
  std::mt19937 Rng(29);
  int Gained = 0;
  for (int t = 0; t < 15; ++t) {
    Grid G = RandomGrid(Rng, 16, 12, 2, 8, 9);
    std::vector<Net> Nets;
    for (int i = 0; i < 20; ++i) {
      Nets.push_back({i + 1, RandomCell(Rng, G), RandomCell(Rng, G)});
      G.Cost(Nets.back().Pin1) = -1;
      G.Cost(Nets.back().Pin2) = -1;
    }
    RoutingResult R = RouteAll(G, Nets, {});
    const int Before = R.Routed;
    const std::int64_t CostBefore = R.TotalCost;
    RerouteOptions Options;
    Options.Patience = 30; // these boards often hold a net no rerouting can save
    const RerouteReport Report = RipUpAndReroute(G, Nets, R, Options);
    EXPECT_GE(R.Routed, Before);
    if (R.Routed == Before) {
      EXPECT_LE(R.TotalCost, CostBefore);
    }
    EXPECT_EQ(Report.RoutedAfter, R.Routed);
    Gained += R.Routed - Before;
    const CheckReport C = CheckWritten(G, Nets, R);
    EXPECT_TRUE(C.Passed()) << "case " << t;
    EXPECT_EQ(C.Routed, R.Routed);
    EXPECT_EQ(C.TotalCost, R.TotalCost);
  }
  EXPECT_GT(Gained, 0);
}

} // namespace
} // namespace lee::maze::test

// Rip-up and reroute by negotiation: nets that net-by-net routing shuts out get in, the result is
// never worse and passes the checker given every other route, the same files give the same
// bytes, and a cancelled or time-limited run keeps only valid routes; polishing a routing parts
// two crossing nets the cheaper way, which no single net's reroute finds.
#include "bench/course_boards.h"
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/Reroute.h"
#include "maze/StartRouting.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace lee::maze::test {
namespace {

CheckReport CheckWritten(const Grid &G, const std::vector<Net> &Nets, const RoutingResult &R,
                         OptimalityScope Scope) {
  return Check(G, Nets, ParseRoutes(FormatRoutes(Nets, RoutesOf(R)), "r.txt", G, Nets), Scope);
}

// R written out passes the checker given every other route, at Cost; the report, for more.
CheckReport ExpectPassesGivenAll(const Grid &G, const std::vector<Net> &Nets,
                                 const RoutingResult &R, std::int64_t Cost) {
  CheckReport Checked = CheckWritten(G, Nets, R, OptimalityScope::All);
  EXPECT_TRUE(Checked.Passed());
  EXPECT_EQ(Checked.TotalCost, Cost);
  return Checked;
}

struct DetourCase {
  const char *Name;
  std::vector<std::string> Layer1, Layer2;
  int Bend, Via;
  std::vector<Net> Nets;
  int FileOrderRouted;
  std::int64_t FileOrderCost;
  std::int64_t Cost; // every net routed
};

class RerouteDetour : public ::testing::TestWithParam<DetourCase> {};

TEST_P(RerouteDetour, RoutesEveryNetThatFileOrderShutsOut) {
  const DetourCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, c.Bend, c.Via);
  RoutingResult R = RouteAll(G, c.Nets, {});
  ASSERT_EQ(R.Routed, c.FileOrderRouted);
  ASSERT_EQ(R.TotalCost, c.FileOrderCost);
  const RerouteReport Report = RipUpAndReroute(G, c.Nets, R, {});
  EXPECT_TRUE(Report.Kept);
  EXPECT_EQ(Report.Before.Routed, c.FileOrderRouted);
  EXPECT_EQ(Report.After.Routed, static_cast<int>(c.Nets.size()));
  EXPECT_EQ(Report.SharedCells, 0);
  EXPECT_EQ(Report.FellBack, 0);
  EXPECT_EQ(R.Routed, static_cast<int>(c.Nets.size()));
  EXPECT_EQ(R.TotalCost, c.Cost);
  EXPECT_EQ(Report.After.TotalCost, c.Cost);
  ExpectPassesGivenAll(G, c.Nets, R, c.Cost);
}

constexpr const char *Shut5 = "#####";

INSTANTIATE_TEST_SUITE_P(
    Maze, RerouteDetour,
    ::testing::Values(
        // Net 1 runs straight along row 1, which net 2 must cross; row 3 leaves net 1 a way
        // round: 9 cells and 2 bends, and net 2 straight down.
        DetourCase{"RowAcrossTheColumn",
                   {".....", ".....", ".....", "....."},
                   {Shut5, Shut5, Shut5, Shut5},
                   1,
                   1,
                   {{1, {0, 0, 1}, {0, 4, 1}}, {2, {0, 2, 0}, {0, 2, 2}}},
                   1,
                   5,
                   9 + 2 + 3},
        // Net 1's cheap way is over the top of the wall, the only way between net 2's pins; the
        // dear row below is its way out: 1 + 5 x 2 + 1 and 2 bends, and net 2's 5 cells and 2
        // bends over the top.
        DetourCase{"RingAroundTheWall",
                   {"#.#.#", ".....", ".###.", "22222"},
                   {Shut5, Shut5, Shut5, Shut5},
                   1,
                   1,
                   {{1, {0, 0, 2}, {0, 4, 2}}, {2, {0, 1, 0}, {0, 3, 0}}},
                   1,
                   9,
                   14 + 7},
        // Net 2 has only the corridor on layer 1; net 1 can pass under it on layer 2, at two
        // vias: 7 cells and 2 x 3, and net 2's 5 cells and 2 bends.
        DetourCase{"UnderTheCorridor",
                   {"#.#.#", ".....", "#####"},
                   {"#####", ".....", "....."},
                   1,
                   3,
                   {{1, {0, 0, 1}, {0, 4, 1}}, {2, {0, 1, 0}, {0, 3, 0}}},
                   1,
                   5,
                   (5 + 2 * 3 + 2) + 7}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Net 1 (a) runs along row 2 and net 2 (b) down column 6 across it. Routed b first, b goes
// straight and a pays the dear row 4 to pass under b's lower pin; each is then the cheapest it can
// be given the other. Polishing puts a straight and moves b out of its way, past a's end or under
// it through two vias: a cheaper total.
struct CrossingCase {
  const char *Name;
  std::vector<std::string> Layer1, Layer2;
  std::vector<Net> Nets;
  std::int64_t InputCost; // b first: b straight, a under it
  std::int64_t Cost;      // after polishing
  int Vias;               // b's, after polishing
};

class PolishCrossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(PolishCrossing, MovesBothNetsForALowerTotal) {
  const CrossingCase &c = GetParam();
  const Grid G = AsciiGrid(c.Layer1, c.Layer2, 1, 4);
  RoutingOptions Order;
  Order.Order = NetOrder::Given;
  Order.Given = {1};
  RoutingResult R = RouteAll(G, c.Nets, Order);
  ASSERT_EQ(R.Routed, 2);
  ASSERT_EQ(R.TotalCost, c.InputCost);
  // No net alone can be made cheaper: the checker passes the input given every other route.
  ASSERT_TRUE(CheckWritten(G, c.Nets, R, OptimalityScope::All).Passed());

  const RerouteReport Report = PolishRouting(G, c.Nets, R, {});
  EXPECT_TRUE(Report.Kept);
  EXPECT_GE(Report.Displaced, 1);
  EXPECT_EQ(Report.Before.TotalCost, c.InputCost);
  EXPECT_EQ(Report.After.TotalCost, c.Cost);
  EXPECT_EQ(R.TotalCost, c.Cost);
  ASSERT_EQ(R.Outcomes.size(), 2u);
  EXPECT_EQ(R.Outcomes[0].Figures.Cost, 8); // a straight: 8 cells
  EXPECT_EQ(R.Outcomes[1].Figures.Vias, c.Vias);
  for (const NetCheck &N : ExpectPassesGivenAll(G, c.Nets, R, c.Cost).Nets)
    EXPECT_EQ(N.Verdict, Optimality::Optimal) << "net " << N.Net;
  // Rip-up and reroute ends with the same moves: never dearer than the polished routing.
  RoutingResult Again = RouteAll(G, c.Nets, Order);
  RipUpAndReroute(G, c.Nets, Again, {});
  EXPECT_LE(Again.TotalCost, c.Cost);
}

constexpr const char *Shut10 = "##########";

INSTANTIATE_TEST_SUITE_P(
    Maze, PolishCrossing,
    ::testing::Values(
        // Column 9 beyond a's end is b's way round: 10 cells and 2 bends. Input: b's 4 cells and
        // a's 5 + 1 + 3 x 5 + 3 cells and 4 bends.
        CrossingCase{"PastTheEnd",
                     {"..........", "..........", "..........", "..........", "5555555555"},
                     {Shut10, Shut10, Shut10, Shut10, Shut10},
                     {{1, {0, 1, 2}, {0, 8, 2}}, {2, {0, 6, 0}, {0, 6, 3}}},
                     4 + 24 + 4,
                     8 + 10 + 2,
                     0},
        // a reaches the edge, so b can only pass under it on layer 2: 6 cells and 2 vias. Input
        // as above, a ending at the edge: 5 + 1 + 3 x 5 + 4 cells and 4 bends.
        CrossingCase{"UnderTheNet",
                     {".........", ".........", ".........", ".........", "555555555"},
                     {"#########", "######.##", "######.##", "######.##", "#########"},
                     {{1, {0, 1, 2}, {0, 8, 2}}, {2, {0, 6, 0}, {0, 6, 3}}},
                     4 + 24 + 4,
                     8 + 6 + 2 * 4,
                     2}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Reroute, NetWalledOffByBlockedCellsIsLeftAlone) {
  const Grid G = AsciiGrid({"..#..", "..#..", "..#.."}, {"#####", "#####", "#####"}, 1, 1);
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 1, 2}}, {2, {0, 0, 1}, {0, 4, 1}}};
  RoutingResult R = RouteAll(G, Nets, {});
  ASSERT_EQ(R.Routed, 1);
  const RoutingResult Before = R;
  const RerouteReport Report = RipUpAndReroute(G, Nets, R, {});
  EXPECT_FALSE(Report.Kept);
  EXPECT_EQ(Report.After.Routed, 1);
  EXPECT_EQ(R.TotalCost, Before.TotalCost);
  EXPECT_EQ(FormatRoutes(Nets, RoutesOf(R)), FormatRoutes(Nets, RoutesOf(Before)));
}

// A crowded random board: costs 1..9, a fifth of the cells blocked, every pin on a blocked cell
// as the course's files have them.
struct Crowded {
  Grid G;
  std::vector<Net> Nets;
};

Crowded CrowdedBoard(std::mt19937 &Rng, int X, int Y, int NetCount, int Bend, int Via) {
  Crowded B{RandomGrid(Rng, X, Y, Bend, Via, 9), {}};
  while (static_cast<int>(B.Nets.size()) < NetCount) {
    const Cell P1 = RandomCell(Rng, B.G), P2 = RandomCell(Rng, B.G);
    B.Nets.push_back({static_cast<int>(B.Nets.size()) + 1, P1, P2});
    B.G.Cost(P1) = B.G.Cost(P2) = -1;
  }
  return B;
}

// Never a worse ranking than net-by-net routing, always valid, and no net alone can be made
// cheaper given all the others; in the exact regime every route is then proved optimal.
TEST(Reroute, NeverWorseValidAndOptimalGivenAllOthers) {
  std::mt19937 Rng(29);
  int Gained = 0;
  for (int t = 0; t < 20; ++t) {
    const bool Exact = t % 4 != 3;
    const Crowded B = CrowdedBoard(Rng, 16, 12, 20, Exact ? 2 : 30, Exact ? 8 : 0);
    RoutingResult R = RouteAll(B.G, B.Nets, {});
    const Ranking Before = R.Rank();
    const RerouteReport Report = RipUpAndReroute(B.G, B.Nets, R, {});
    EXPECT_FALSE(Before.Beats(R.Rank())) << "case " << t;
    EXPECT_EQ(Report.After.Routed, R.Routed);
    EXPECT_EQ(Report.After.TotalCost, R.TotalCost);
    Gained += R.Routed - Before.Routed;
    const CheckReport C = CheckWritten(B.G, B.Nets, R, OptimalityScope::All);
    EXPECT_TRUE(C.Passed()) << "case " << t;
    EXPECT_EQ(C.Routed, R.Routed);
    EXPECT_EQ(C.TotalCost, R.TotalCost);
    for (const NetCheck &N : C.Nets)
      if (Exact && N.Routed) {
        EXPECT_EQ(N.Verdict, Optimality::Optimal) << "case " << t << " net " << N.Net;
      }
  }
  EXPECT_GT(Gained, 0);
}

TEST(Reroute, SameFilesGiveTheSameBytes) {
  std::mt19937 Rng(41);
  const Crowded B = CrowdedBoard(Rng, 30, 20, 40, 3, 5);
  std::string First;
  for (int Run = 0; Run < 2; ++Run) {
    RoutingResult R = RouteAll(B.G, B.Nets, {});
    RipUpAndReroute(B.G, B.Nets, R, {});
    const std::string Text = FormatRoutes(B.Nets, RoutesOf(R));
    if (Run == 0)
      First = Text;
    else
      EXPECT_EQ(Text, First);
  }
}

// A cancel at any point (before the start, in negotiation, in refinement) returns at once with
// valid routes only, marked cancelled, and never a worse ranking.
TEST(Reroute, CancelledRunKeepsOnlyValidRoutes) {
  std::mt19937 Rng(43);
  const Crowded B = CrowdedBoard(Rng, 30, 20, 40, 3, 5);
  const RoutingResult Input = RouteAll(B.G, B.Nets, {});
  for (const RoutingPhase At :
       {RoutingPhase::NetByNet, RoutingPhase::Negotiation, RoutingPhase::Refinement}) {
    SCOPED_TRACE(std::string(PhaseName(At)));
    std::atomic<bool> Cancel{At == RoutingPhase::NetByNet};
    RerouteOptions Options;
    Options.Cancel = &Cancel;
    int AfterCancel = 0;
    Options.Progress = [&](const RoutingProgress &P) {
      AfterCancel += Cancel.load();
      if (P.Phase == At && P.Net == 5)
        Cancel = true;
    };
    RoutingResult R = Input;
    const RerouteReport Report = RipUpAndReroute(B.G, B.Nets, R, Options);
    EXPECT_TRUE(Report.Cancelled);
    EXPECT_TRUE(R.Cancelled);
    EXPECT_LE(AfterCancel, 1); // the net whose search saw the flag may still report
    EXPECT_FALSE(Input.Rank().Beats(R.Rank()));
    const CheckReport C = CheckWritten(B.G, B.Nets, R, OptimalityScope::None);
    EXPECT_EQ(C.Invalid, 0);
    EXPECT_EQ(C.Routed, R.Routed);
  }
}

// What a run tells as it goes on a board it routes whole: negotiation first, its iterations
// counted from 1 in order, never past the most it may run, each net's report
// with the cells shared then, down to none at the end; then the refinement passes in order, a
// displacement round told after the pass before it and numbered in order too.
TEST(Reroute, TellsItsIterationsSharedCellsAndPassesInOrder) {
  std::mt19937 Rng(41);
  const Crowded B = CrowdedBoard(Rng, 30, 20, 20, 3, 5);
  RoutingResult R = RouteAll(B.G, B.Nets, {});
  std::vector<RoutingProgress> Told;
  RerouteOptions Options;
  Options.Progress = [&Told](const RoutingProgress &P) { Told.push_back(P); };
  const RerouteReport Report = RipUpAndReroute(B.G, B.Nets, R, Options);
  ASSERT_EQ(Report.SharedCells, 0);
  ASSERT_EQ(Report.FellBack, 0);
  ASSERT_GT(Report.Iterations, 2);
  std::size_t I = 0;
  int Iteration = 1, Net = 0;
  for (; I < Told.size() && Told[I].Phase == RoutingPhase::Negotiation; ++I) {
    const RoutingProgress &P = Told[I];
    SCOPED_TRACE("report " + std::to_string(I));
    if (P.Iteration != Iteration) {
      ASSERT_EQ(P.Iteration, Iteration + 1);
      Iteration = P.Iteration;
      Net = 0;
    }
    EXPECT_GT(P.Net, Net); // within an iteration, nets in order
    Net = P.Net;
    EXPECT_LE(P.Net, P.Nets);
    EXPECT_EQ(P.Nets, static_cast<int>(B.Nets.size()));
    EXPECT_EQ(P.MaxIterations, Told.front().MaxIterations);
    EXPECT_GE(P.SharedCells, 0);
  }
  ASSERT_GT(I, 0u);
  EXPECT_EQ(Told.front().Iteration, 1);
  // The reports follow the run on the calling thread; the report is that of the run kept, which
  // may be the other schedule's, so only the limit is common to both.
  EXPECT_LE(Told[I - 1].Iteration, Told.front().MaxIterations);
  EXPECT_LE(Report.Iterations, Told.front().MaxIterations);
  EXPECT_EQ(Told[I - 1].SharedCells, 0);
  EXPECT_GT(std::max_element(Told.begin(), Told.begin() + static_cast<long>(I),
                             [](const RoutingProgress &A, const RoutingProgress &B) {
                               return A.SharedCells < B.SharedCells;
                             })
                ->SharedCells,
            0);
  ASSERT_LT(I, Told.size());
  int Pass = 1, Round = 0;
  for (; I < Told.size(); ++I) {
    const RoutingProgress &P = Told[I];
    SCOPED_TRACE("report " + std::to_string(I));
    ASSERT_EQ(P.Phase, RoutingPhase::Refinement);
    if (P.Round == 0) {
      ASSERT_GE(P.Iteration, Pass);
      ASSERT_LE(P.Iteration, Pass + 1);
      Pass = P.Iteration;
    } else {
      EXPECT_EQ(P.Iteration, Pass); // after the pass before it
      ASSERT_GE(P.Round, Round);
      ASSERT_LE(P.Round, Round + 1);
      Round = P.Round;
    }
  }
  EXPECT_GE(Round, 1); // a round of displacement moves follows the first whole pass
  EXPECT_EQ(Pass, Report.RefinePasses);
}

TEST(Reroute, TimeLimitStopsWithValidRoutes) {
  std::mt19937 Rng(47);
  const Crowded B = CrowdedBoard(Rng, 30, 20, 40, 3, 5);
  RoutingResult R = RouteAll(B.G, B.Nets, {});
  const Ranking Before = R.Rank();
  RerouteOptions Options;
  Options.TimeLimit = 1e-9;
  const RerouteReport Report = RipUpAndReroute(B.G, B.Nets, R, Options);
  EXPECT_TRUE(Report.TimedOut);
  EXPECT_FALSE(Report.Cancelled);
  EXPECT_FALSE(Before.Beats(R.Rank()));
  EXPECT_EQ(CheckWritten(B.G, B.Nets, R, OptimalityScope::None).Invalid, 0);
}

// From no route at all on primary1's rows at four times the size, a second's negotiation leaves
// over a thousand nets shared, which once took ten seconds more to route net by net: the limit
// now ends that too. The bound is loose, for slow and busy machines; it only catches a run that
// goes on long after its limit.
TEST(Reroute, TimeLimitHoldsWhenManyNetsFallBack) {
  const bench::Generated B = bench::GenerateRows(bench::BigRowShape, bench::RowSeeds[0]);
  RoutingResult R = RerouteStart({}, B.Nets.size());
  RerouteOptions Options;
  Options.TimeLimit = 1;
  const auto Start = std::chrono::steady_clock::now();
  const RerouteReport Report = RipUpAndReroute(B.G, B.Nets, R, Options);
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  EXPECT_TRUE(Report.TimedOut);
  EXPECT_FALSE(R.Cancelled);
  EXPECT_LT(Seconds, 3 * Options.TimeLimit + 1);
  ASSERT_EQ(R.Outcomes.size(), B.Nets.size());
  const CheckReport C = CheckWritten(B.G, B.Nets, R, OptimalityScope::None);
  EXPECT_EQ(C.Invalid, 0);
  EXPECT_EQ(C.Routed, R.Routed);
  EXPECT_GT(R.Routed, 0);
}

// A cancel stops a run with a time limit not reached as it stops one without: cancelled, not timed
// out.
class RouteAllCancelled : public ::testing::TestWithParam<double> {};

TEST_P(RouteAllCancelled, LeavesTheRestNotTried) {
  std::mt19937 Rng(53);
  const Crowded B = CrowdedBoard(Rng, 20, 15, 12, 2, 8);
  std::atomic<bool> Cancel{false};
  RoutingOptions Options;
  Options.Cancel = &Cancel;
  Options.TimeLimit = GetParam();
  Options.Progress = [&](const RoutingProgress &P) {
    if (P.Net == 4)
      Cancel = true;
  };
  const RoutingResult R = RouteAll(B.G, B.Nets, Options);
  EXPECT_TRUE(R.Cancelled);
  EXPECT_FALSE(R.TimedOut);
  ASSERT_EQ(R.Outcomes.size(), B.Nets.size());
  for (std::size_t i = 4; i < R.Outcomes.size(); ++i)
    EXPECT_EQ(R.Outcomes[i].Status, NetStatus::NotTried) << i;
  const CheckReport C = CheckWritten(B.G, B.Nets, R, OptimalityScope::None);
  EXPECT_EQ(C.Invalid, 0);
  EXPECT_EQ(C.Routed, R.Routed);
}

INSTANTIATE_TEST_SUITE_P(Maze, RouteAllCancelled, ::testing::Values(0.0, 1e6),
                         [](const auto &Info) {
                           return std::string(Info.param > 0 ? "UnderATimeLimit" : "Unlimited");
                         });

// A time limit that is not reached changes nothing: net by net, and routing then rerouting, the
// same routes as without one.
TEST(RouteAndReroute, ALimitNotReachedRoutesAsWithoutOne) {
  std::mt19937 Rng(47);
  const Crowded B = CrowdedBoard(Rng, 30, 20, 40, 3, 5);
  const RoutingResult Unlimited = RouteAll(B.G, B.Nets, {});
  RoutingOptions Limited;
  Limited.TimeLimit = 1e6;
  const RoutingResult First = RouteAll(B.G, B.Nets, Limited);
  EXPECT_FALSE(First.TimedOut);
  EXPECT_EQ(FormatRoutes(B.Nets, RoutesOf(First)), FormatRoutes(B.Nets, RoutesOf(Unlimited)));

  RoutingResult Rerouted = Unlimited;
  RipUpAndReroute(B.G, B.Nets, Rerouted, {});
  RerouteOptions Options;
  Options.TimeLimit = 1e6;
  RoutingResult R;
  const RerouteReport Report = RouteAndReroute(B.G, B.Nets, {}, Options, R);
  EXPECT_FALSE(Report.TimedOut);
  EXPECT_GT(Report.Iterations, 0);
  EXPECT_EQ(FormatRoutes(B.Nets, RoutesOf(R)), FormatRoutes(B.Nets, RoutesOf(Rerouted)));
}

// On primary1's rows at four times the size the net-by-net routing alone takes many seconds (its
// walled-off nets search the whole grid): a limit of a second ends it, the nets not reached
// unrouted, and leaves no time for rerouting. The bound is loose, for slow and busy machines.
TEST(RouteAndReroute, TheLimitCoversTheNetByNetRouting) {
  const bench::Generated B = bench::GenerateRows(bench::BigRowShape, bench::RowSeeds[0]);
  RerouteOptions Options;
  Options.TimeLimit = 1;
  RoutingResult R;
  const auto Start = std::chrono::steady_clock::now();
  const RerouteReport Report = RouteAndReroute(B.G, B.Nets, {}, Options, R);
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  EXPECT_LT(Seconds, 3 * Options.TimeLimit + 1);
  EXPECT_TRUE(Report.TimedOut);
  EXPECT_TRUE(R.TimedOut);
  EXPECT_FALSE(R.Cancelled);
  EXPECT_EQ(Report.Iterations, 0);
  EXPECT_EQ(Report.After.Routed, R.Routed);
  ASSERT_EQ(R.Outcomes.size(), B.Nets.size());
  // File order, up to the limit: once a net is not tried, none after it is.
  const auto Reached = std::find_if(R.Outcomes.begin(), R.Outcomes.end(), [](const NetOutcome &O) {
    return O.Status == NetStatus::NotTried;
  });
  ASSERT_NE(Reached, R.Outcomes.end());
  EXPECT_TRUE(std::all_of(Reached, R.Outcomes.end(),
                          [](const NetOutcome &O) { return O.Status == NetStatus::NotTried; }));
  for (std::size_t I = 0; I < R.Outcomes.size(); ++I)
    ASSERT_EQ(R.Outcomes[I].Net, static_cast<int>(I));
  const CheckReport C = CheckWritten(B.G, B.Nets, R, OptimalityScope::None);
  EXPECT_EQ(C.Invalid, 0);
  EXPECT_EQ(C.Routed, R.Routed);
  EXPECT_GT(R.Routed, 0);
}

} // namespace
} // namespace lee::maze::test

// The checker: each broken route rejected with its reason and line, verdicts with --optimal, the
// blocks judged in file order, and every file that RouteAll writes passing.
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "maze/SearchParts.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace lee::maze::test {
namespace {

const Grid &CheckGrid() {
  static const Grid G = AsciiGrid({".....", ".....", "..#.."}, {".....", ".....", "....."}, 1, 3);
  return G;
}

const std::vector<Net> &CheckNets() {
  static const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 4, 0}}, {2, {0, 0, 1}, {0, 4, 1}}};
  return Nets;
}

// Both nets straight along their rows: lines 2..8 are net 1's block, 9..15 net 2's.
std::vector<std::string> GoodLines() {
  return {"2", "1",     "1 0 0", "1 1 0", "1 2 0", "1 3 0", "1 4 0", "0",
          "2", "1 0 1", "1 1 1", "1 2 1", "1 3 1", "1 4 1", "0"};
}

std::string Join(const std::vector<std::string> &Lines) {
  std::string Text;
  for (const std::string &L : Lines)
    Text += L + "\n";
  return Text;
}

CheckReport CheckLines(const std::vector<std::string> &Lines, bool Optimal) {
  const OptimalityScope Scope = Optimal ? OptimalityScope::Before : OptimalityScope::None;
  const auto Blocks = ParseRoutes(Join(Lines), "r.txt", CheckGrid(), CheckNets());
  return Check(CheckGrid(), CheckNets(), Blocks, Scope);
}

using Lines = std::vector<std::string>;
Lines Replace(Lines L, std::size_t From, std::size_t Count, const Lines &With) {
  L.erase(L.begin() + static_cast<long>(From), L.begin() + static_cast<long>(From + Count));
  L.insert(L.begin() + static_cast<long>(From), With.begin(), With.end());
  return L;
}

TEST(Check, StraightRoutesAreValidAndOptimal) {
  const CheckReport R = CheckLines(GoodLines(), true);
  ASSERT_EQ(R.Nets.size(), 2u);
  for (const NetCheck &N : R.Nets) {
    EXPECT_TRUE(N.Valid) << N.Reason;
    EXPECT_EQ(N.Figures.Cost, 5);
    EXPECT_EQ(N.Verdict, Optimality::Optimal);
  }
  EXPECT_EQ(R.Routed, 2);
  EXPECT_EQ(R.TotalCost, 10);
  EXPECT_TRUE(R.Passed());
}

struct Mutation {
  const char *Name;
  std::function<Lines()> Make;
  std::size_t Block; // the block that must be invalid
  int Line;
  const char *Reason;
};

class CheckRejects : public ::testing::TestWithParam<Mutation> {};

TEST_P(CheckRejects, BrokenRouteWithItsReasonAndLine) {
  const Mutation &M = GetParam();
  const CheckReport R = CheckLines(M.Make(), false);
  ASSERT_GT(R.Nets.size(), M.Block);
  const NetCheck &N = R.Nets[M.Block];
  EXPECT_FALSE(N.Valid);
  EXPECT_EQ(N.ReasonLine, M.Line);
  EXPECT_NE(N.Reason.find(M.Reason), std::string::npos) << N.Reason;
  EXPECT_EQ(R.Invalid, 1);
  EXPECT_FALSE(R.Passed());
  EXPECT_EQ(R.Routed, 1);
}

// Net 2 over layer 2: lines 9.. become 1 0 1, 3 0 1, 2 0 1, .., 2 4 1, 3 4 1, 1 4 1.
Lines Net2OnLayer2() {
  return Replace(GoodLines(), 9, 5,
                 {"1 0 1", "3 0 1", "2 0 1", "2 1 1", "2 2 1", "2 3 1", "2 4 1", "3 4 1", "1 4 1"});
}

INSTANTIATE_TEST_SUITE_P(
    Maze, CheckRejects,
    ::testing::Values(
        Mutation{"CellDropped", [] { return Replace(GoodLines(), 4, 1, {}); }, 0, 5,
                 "is not to a neighbouring cell"},
        Mutation{"DiagonalStep", [] { return Replace(GoodLines(), 3, 1, {"1 1 1"}); }, 0, 4,
                 "is not to a neighbouring cell"},
        Mutation{"MissingViaLine", [] { return Replace(Net2OnLayer2(), 10, 1, {}); }, 1, 11,
                 "without a via line"},
        Mutation{"ExtraViaLine", [] { return Replace(GoodLines(), 4, 0, {"3 1 0"}); }, 0, 5,
                 "is not between the two layers"},
        Mutation{"ViaLineAtTheEnd", [] { return Replace(GoodLines(), 7, 0, {"3 4 0"}); }, 0, 8,
                 "ends the route"},
        Mutation{"BlockedCell",
                 [] {
                   return Replace(GoodLines(), 9, 5,
                                  {"1 0 1", "1 1 1", "1 1 2", "1 2 2", "1 3 2", "1 3 1", "1 4 1"});
                 },
                 1, 13, "(2, 2) on layer 1 is blocked"},
        Mutation{"AnotherNetsCell",
                 [] {
                   return Replace(GoodLines(), 9, 5,
                                  {"1 0 1", "1 1 1", "1 1 0", "1 2 0", "1 2 1", "1 3 1", "1 4 1"});
                 },
                 1, 12, "used by net 1, routed before it"},
        Mutation{"AnotherNetsPin",
                 [] {
                   return Replace(GoodLines(), 2, 5,
                                  {"1 0 0", "1 0 1", "1 1 1", "1 1 0", "1 2 0", "1 3 0", "1 4 0"});
                 },
                 0, 4, "a pin of net 2"},
        Mutation{"RepeatedCell",
                 [] {
                   return Replace(GoodLines(), 4, 0, {"1 1 1", "1 1 0"});
                 },
                 0, 6, "used twice"},
        Mutation{"WrongStart", [] { return Replace(GoodLines(), 2, 1, {}); }, 0, 3, "not at pin 1"},
        Mutation{"WrongEnd", [] { return Replace(GoodLines(), 6, 1, {}); }, 0, 6, "not at pin 2"},
        Mutation{"OutsideTheGrid", [] { return Replace(GoodLines(), 7, 0, {"1 5 0"}); }, 0, 8,
                 "outside the grid"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Nets of more than two pins on an open 5 x 3 board, bend 5, via 3: each walk below is net 7's
// block, its lines from line 3 on.
//   T (pins a, b, c)    cross (a, b, c, d)    ring (a, b, c)
//   ..c..               ..c..                 ab...
//   a...b               a...b                 .c...
//   .....               ..d..                 .....
struct TreeWalk {
  const char *Name;
  std::vector<Cell> Pins;
  Lines Walk;
  int Line;           // of the fault, 0 for a valid tree
  const char *Reason; // the fault's words, or ""
  RouteFigures Figures;
};

const std::vector<Cell> Tee{{0, 0, 1}, {0, 4, 1}, {0, 2, 0}};
const std::vector<Cell> Cross{{0, 0, 1}, {0, 4, 1}, {0, 2, 0}, {0, 2, 2}};
const std::vector<Cell> Ring{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}};
const Lines TeeWalk{"1 0 1", "1 1 1", "1 2 1", "1 2 0", "1 2 1", "1 3 1", "1 4 1"};

class CheckTrees : public ::testing::TestWithParam<TreeWalk> {};

TEST_P(CheckTrees, ValidWalksAndTheFirstFaultOfOthers) {
  const TreeWalk &c = GetParam();
  const Grid G = AsciiGrid({".....", ".....", "....."}, {".....", ".....", "....."}, 5, 3);
  Net N{7, c.Pins[0], c.Pins[1]};
  N.MorePins.assign(c.Pins.begin() + 2, c.Pins.end());
  const std::vector<Net> Nets{N};
  const auto Blocks =
      ParseRoutes(Join(Replace(c.Walk, 0, 0, {"1", "7"})) + "0\n", "r.txt", G, Nets);
  const CheckReport R = Check(G, Nets, Blocks, OptimalityScope::None);
  ASSERT_EQ(R.Nets.size(), 1u);
  const NetCheck &Nc = R.Nets[0];
  EXPECT_EQ(Nc.Valid, c.Line == 0);
  EXPECT_EQ(Nc.ReasonLine, c.Line);
  EXPECT_EQ(Nc.Reason, c.Reason);
  EXPECT_EQ(Nc.Figures.Cost, c.Figures.Cost);
  EXPECT_EQ(Nc.Figures.Length, c.Figures.Length);
  EXPECT_EQ(Nc.Figures.Bends, c.Figures.Bends);
  EXPECT_EQ(Nc.Figures.Vias, c.Figures.Vias);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, CheckTrees,
    ::testing::Values(
        TreeWalk{"Tee", Tee, TeeWalk, 0, "", {6 + 5, 6, 1, 0}},
        TreeWalk{"Cross",
                 Cross,
                 {"1 0 1", "1 1 1", "1 2 1", "1 2 0", "1 2 1", "1 2 2", "1 2 1", "1 3 1", "1 4 1"},
                 0,
                 "",
                 {7 + 5, 7, 1, 0}},
        // c on layer 2, its branch a via up and back at (2, 1): no bend on either layer.
        TreeWalk{"BranchOverVias",
                 {{0, 0, 1}, {0, 4, 1}, {1, 2, 0}},
                 {"1 0 1", "1 1 1", "1 2 1", "3 2 1", "2 2 1", "2 2 0", "2 2 1", "3 2 1", "1 2 1",
                  "1 3 1", "1 4 1"},
                 0,
                 "",
                 {7 + 3, 7, 0, 1}},
        TreeWalk{"RingClosed",
                 Ring,
                 {"1 0 0", "1 1 0", "1 1 1", "1 0 1", "1 0 0"},
                 7,
                 "step from (0, 1) on layer 1 to (0, 0) on layer 1 closes a loop: a net's route is "
                 "a tree",
                 {}},
        TreeWalk{"PinMissing",
                 Tee,
                 {"1 0 1", "1 1 1", "1 2 1", "1 3 1", "1 4 1"},
                 7,
                 "the route does not reach pin (2, 0) on layer 1",
                 {}},
        // Back from the branch's tip to a cell it did not come from.
        TreeWalk{"JumpBack",
                 Tee,
                 {"1 0 1", "1 1 1", "1 2 1", "1 2 0", "1 3 1", "1 4 1"},
                 7,
                 "step from (2, 0) on layer 1 to (3, 1) on layer 1 is not to a neighbouring cell",
                 {}},
        TreeWalk{"BackDownAViaWithoutItsLine",
                 Tee,
                 {"1 0 1", "1 1 1", "1 2 1", "3 2 1", "2 2 1", "2 2 0", "2 2 1", "1 2 1"},
                 10,
                 "layer change at (2, 1) without a via line (3 x y)",
                 {}},
        TreeWalk{"StandingStill",
                 Tee,
                 {"1 0 1", "1 0 1"},
                 4,
                 "cell (0, 1) on layer 1 is used twice",
                 {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Net 7 of Pins, its block the walk Walk (empty: written unroutable), graded given nothing before.
NetCheck GradeTree(const Grid &G, const std::vector<Cell> &Pins, const Lines &Walk) {
  Net N{7, Pins[0], Pins[1]};
  N.MorePins.assign(Pins.begin() + 2, Pins.end());
  const std::vector<Net> Nets{N};
  const auto Blocks = ParseRoutes(Join(Replace(Walk, 0, 0, {"1", "7"})) + "0\n", "r.txt", G, Nets);
  return Check(G, Nets, Blocks, OptimalityScope::Before).Nets.at(0);
}

TEST(Check, TreeIsOptimalOnlyWhereProved) {
  const Lines Straight{"1 0 1", "1 1 1", "1 2 1", "1 3 1", "1 4 1"};
  const std::vector<Cell> InARow{{0, 0, 1}, {0, 4, 1}, {0, 2, 1}};
  // No bend penalty: the exact programme is the cheapest tree.
  const Grid Flat = AsciiGrid({".....", ".....", "....."}, {".....", ".....", "....."}, 0, 3);
  EXPECT_EQ(GradeTree(Flat, Tee, TeeWalk).Verdict, Optimality::Optimal);
  const NetCheck Detour = GradeTree(
      Flat, Tee,
      {"1 0 1", "1 0 0", "1 1 0", "1 2 0", "1 3 0", "1 4 0", "1 4 1", "1 3 1", "1 2 1", "1 1 1"});
  EXPECT_EQ(Detour.Verdict, Optimality::NotOptimal);
  EXPECT_EQ(Detour.CheaperCost, 6);
  EXPECT_EQ(VerdictText(GradeTree(Flat, Tee, {})), "not optimal: routable after all, at cost 6");
  // A bend penalty: the programme leaves bends out, so only a tree without one can be proved.
  const Grid Bent = AsciiGrid({".....", ".....", "....."}, {".....", ".....", "....."}, 5, 3);
  EXPECT_EQ(GradeTree(Bent, InARow, Straight).Verdict, Optimality::Optimal);
  EXPECT_EQ(VerdictText(GradeTree(Bent, Tee, TeeWalk)),
            "optimality not proved: lower bound 6, best route known 11");
  // Beyond the programme's cells: the dearest cheapest route from pin 1 bounds every tree.
  const Grid Big(80, 30, 5, 3);
  EXPECT_EQ(GradeTree(Big, InARow, Straight).Verdict, Optimality::Optimal);
  EXPECT_EQ(VerdictText(GradeTree(Big, Tee, TeeWalk)),
            "optimality not proved: lower bound 9, best route known 11");
  const Lines Roundabout{"1 0 1", "1 0 2", "1 1 2", "1 2 2", "1 3 2",
                         "1 4 2", "1 4 1", "1 3 1", "1 2 1", "1 2 0"};
  const NetCheck Dear = GradeTree(Big, Tee, Roundabout);
  EXPECT_EQ(Dear.Verdict, Optimality::NotOptimal);
  EXPECT_EQ(Dear.CheaperCost, 11);
}

TEST(Check, NeedlessDetourIsValidButNotOptimal) {
  const CheckReport Plain = CheckLines(Net2OnLayer2(), false);
  EXPECT_TRUE(Plain.Passed());
  EXPECT_EQ(Plain.Nets[1].Verdict, Optimality::NotAsked);
  const CheckReport R = CheckLines(Net2OnLayer2(), true);
  ASSERT_TRUE(R.Nets[1].Valid) << R.Nets[1].Reason;
  EXPECT_EQ(R.Nets[1].Figures.Cost, 7 + 2 * 3);
  EXPECT_EQ(R.Nets[1].Figures.Vias, 2);
  EXPECT_EQ(R.Nets[1].Verdict, Optimality::NotOptimal);
  EXPECT_EQ(R.Nets[1].CheaperCost, 5);
  EXPECT_EQ(R.NotOptimal, 1);
  EXPECT_FALSE(R.Passed());
}

TEST(Check, UnroutableNetThatHadARouteIsNotOptimal) {
  const CheckReport R = CheckLines(Replace(GoodLines(), 9, 5, {}), true);
  ASSERT_TRUE(R.Nets[1].Valid);
  EXPECT_FALSE(R.Nets[1].Routed);
  EXPECT_TRUE(R.Nets[1].RoutableAfterAll);
  EXPECT_EQ(R.Nets[1].Verdict, Optimality::NotOptimal);
  EXPECT_EQ(R.Routed, 1);
}

// The same two routes, net 2 written first: net 2 is judged first, and net 1's route now runs
// into net 2's cell.
TEST(Check, BlocksAreJudgedInFileOrder) {
  const Lines Crossing =
      Replace(GoodLines(), 9, 5, {"1 0 1", "1 1 1", "1 1 0", "1 2 0", "1 2 1", "1 3 1", "1 4 1"});
  Lines Swapped{"2"};
  Swapped.insert(Swapped.end(), Crossing.begin() + 8, Crossing.end());
  Swapped.insert(Swapped.end(), Crossing.begin() + 1, Crossing.begin() + 8);
  const CheckReport R = CheckLines(Swapped, false);
  ASSERT_EQ(R.Nets.size(), 2u);
  EXPECT_EQ(R.Nets[0].Net, 1);
  EXPECT_TRUE(R.Nets[0].Valid) << R.Nets[0].Reason;
  EXPECT_EQ(R.Nets[1].Net, 0);
  EXPECT_FALSE(R.Nets[1].Valid);
  EXPECT_NE(R.Nets[1].Reason.find("used by net 2, routed before it"), std::string::npos);
}

// Via 0 and bend 50 with both layers open: the cheapest walk (cost 8) crosses one cell twice.
// The route written is then the best the router can build and prove (here the branch and bound
// proves 8, the exhaustive optimum), and a file holding the dearer route that carries its runs
// through vias is not optimal, with the cheaper cost named.
TEST(Check, OutsideTheExactRegimeTheCheapestRouteFoundJudges) {
  const Grid G = AsciiGrid({"#..", ".#.", "..."}, {".#.", "...", "..."}, 50, 0);
  ASSERT_FALSE(ExactRegime(G));
  const std::vector<Net> Nets{{1, {1, 0, 0}, {1, 2, 1}}};
  const RoutingResult Routed = RouteAll(G, Nets, {});
  ASSERT_EQ(Routed.Routed, 1);
  const NetOutcome &O = Routed.Outcomes[0];
  EXPECT_TRUE(O.Proved);
  EXPECT_EQ(O.Figures.Cost, 8);
  EXPECT_EQ(ExhaustiveCost(G, ViewFor(G, Nets[0]), Nets[0].Pin1, Nets[0].Pin2), 8);
  const auto Graded = [&](const Route &Path) {
    const auto Blocks = ParseRoutes(FormatRoutes(Nets, {{0, Path}}), "r.txt", G, Nets);
    return Check(G, Nets, Blocks, OptimalityScope::Before);
  };
  const CheckReport Best = Graded(O.Path);
  ASSERT_TRUE(Best.Nets[0].Valid) << Best.Nets[0].Reason;
  EXPECT_EQ(Best.Nets[0].Verdict, Optimality::Optimal);
  EXPECT_TRUE(Best.Passed());

  SearchWorkspace Work;
  const SearchResult Carry =
      detail::FindRouteWith(Work, G, ViewFor(G, Nets[0]), Nets[0].Pin1, Nets[0].Pin2,
                            Algorithm::AStar, {}, {.CutLoops = false, .BranchAndBound = false});
  ASSERT_TRUE(Carry.Found);
  ASSERT_GT(Carry.Figures.Cost, 8);
  const CheckReport Dear = Graded(Carry.Path);
  ASSERT_TRUE(Dear.Nets[0].Valid) << Dear.Nets[0].Reason;
  EXPECT_EQ(Dear.Nets[0].Verdict, Optimality::NotOptimal);
  EXPECT_EQ(Dear.Nets[0].CheaperCost, 8);
  EXPECT_EQ(VerdictText(Dear.Nets[0]), "not optimal: a valid route costs 8");
  EXPECT_FALSE(Dear.Passed());
}

// Via 0 and bend 60 on a crowded 24 x 24 board: the cheapest walk (cost 82) crosses cells twice,
// and the net is too big for the branch and bound to prove its route (cost 125) optimal, so the
// checker cannot call it optimal either.
TEST(Check, RouteTooBigToProveIsNotProved) {
  std::mt19937 Rng(253);
  Grid G(24, 24, 60, 0);
  std::uniform_int_distribution<int> Cost(1, 3), Percent(0, 99);
  for (auto &C : G.Costs)
    C = Percent(Rng) < 40 ? -1 : Cost(Rng);
  const Cell Pin1 = RandomCell(Rng, G);
  const std::vector<Net> Nets{{1, Pin1, RandomCell(Rng, G)}};
  ASSERT_FALSE(ExactRegime(G));
  const RoutingResult Routed = RouteAll(G, Nets, {});
  ASSERT_EQ(Routed.Routed, 1);
  const NetOutcome &O = Routed.Outcomes[0];
  EXPECT_FALSE(O.Proved);
  EXPECT_EQ(O.LowerBound, 82);
  EXPECT_EQ(O.Figures.Cost, 125);
  const auto Blocks = ParseRoutes(FormatRoutes(Nets, RoutesOf(Routed)), "r.txt", G, Nets);
  const CheckReport R = Check(G, Nets, Blocks, OptimalityScope::Before);
  ASSERT_TRUE(R.Nets[0].Valid) << R.Nets[0].Reason;
  EXPECT_EQ(R.Nets[0].Verdict, Optimality::NotProved);
  EXPECT_EQ(VerdictText(R.Nets[0]), "optimality not proved: lower bound 82, best route known 125");
  EXPECT_TRUE(R.Passed());
}

// Net 1's pins sit either side of a wall; the way over it is the only way between net 2's pins,
// and the dear row below is net 1's way round.
const Grid &RingGrid() {
  static const Grid G =
      AsciiGrid({"#.#.#", ".....", ".###.", "22222"}, {"#####", "#####", "#####", "#####"}, 1, 1);
  return G;
}

const std::vector<Net> &RingNets() {
  static const std::vector<Net> Nets{{1, {0, 0, 2}, {0, 4, 2}}, {2, {0, 1, 0}, {0, 3, 0}}};
  return Nets;
}

const Lines RingBelow{"1", "1 0 2", "1 0 3", "1 1 3", "1 2 3", "1 3 3", "1 4 3", "1 4 2", "0"};
const Lines RingAbove{"1", "1 0 2", "1 0 1", "1 1 1", "1 2 1", "1 3 1", "1 4 1", "1 4 2", "0"};
const Lines Net2OverTheWall{"2", "1 1 0", "1 1 1", "1 2 1", "1 3 1", "1 3 0", "0"};
const Lines Net1Unroutable{"1", "0"};
const Lines Net2Unroutable{"2", "0"};

Lines RingFile(const Lines &First, const Lines &Second) {
  Lines L{"2"};
  L.insert(L.end(), First.begin(), First.end());
  L.insert(L.end(), Second.begin(), Second.end());
  return L;
}

struct ScopeCase {
  const char *Name;
  Lines File;
  OptimalityScope Scope;
  std::vector<Optimality> Verdicts;  // by block
  std::vector<std::int64_t> Cheaper; // by block, for NotOptimal
  bool Passed;
};

class CheckScope : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(CheckScope, JudgesEachNetAgainstTheRoutesInScope) {
  const ScopeCase &c = GetParam();
  const auto Blocks = ParseRoutes(Join(c.File), "r.txt", RingGrid(), RingNets());
  const CheckReport R = Check(RingGrid(), RingNets(), Blocks, c.Scope);
  ASSERT_EQ(R.Nets.size(), c.Verdicts.size());
  for (std::size_t i = 0; i < R.Nets.size(); ++i) {
    EXPECT_TRUE(R.Nets[i].Valid) << R.Nets[i].Reason;
    EXPECT_EQ(R.Nets[i].Verdict, c.Verdicts[i]) << "block " << i;
    if (c.Verdicts[i] == Optimality::NotOptimal) {
      EXPECT_EQ(R.Nets[i].CheaperCost, c.Cheaper[i]) << "block " << i;
    }
  }
  EXPECT_EQ(R.Passed(), c.Passed);
}

using O = Optimality;
INSTANTIATE_TEST_SUITE_P(
    Maze, CheckScope,
    ::testing::Values(
        // Given nothing before it, net 1 could go over the wall at 9; given net 2's route it
        // cannot, and the row below is its cheapest.
        ScopeCase{"DetourForALaterNetFailsBefore",
                  RingFile(RingBelow, Net2OverTheWall),
                  OptimalityScope::Before,
                  {O::NotOptimal, O::Optimal},
                  {9, 0},
                  false},
        ScopeCase{"DetourForALaterNetPassesAll",
                  RingFile(RingBelow, Net2OverTheWall),
                  OptimalityScope::All,
                  {O::Optimal, O::Optimal},
                  {0, 0},
                  true},
        // Over the wall, net 1 shuts net 2 out for good: each net alone is as good as it gets.
        ScopeCase{"ShutOutNetIsTrulyUnroutableGivenAll",
                  RingFile(RingAbove, Net2Unroutable),
                  OptimalityScope::All,
                  {O::Optimal, O::Optimal},
                  {0, 0},
                  true},
        // Net 1 written unroutable though the row below is open to it beside net 2's route.
        ScopeCase{"UnroutableNetWithAWayRoundFailsAll",
                  RingFile(Net2OverTheWall, Net1Unroutable),
                  OptimalityScope::All,
                  {O::Optimal, O::NotOptimal},
                  {0, 14},
                  false},
        // Net 1 below with nothing above it: over the wall is cheaper given everything.
        ScopeCase{"NeedlessDetourFailsAll",
                  RingFile(RingBelow, Net2Unroutable),
                  OptimalityScope::All,
                  {O::NotOptimal, O::NotOptimal},
                  {9, 7},
                  false}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The other routes only take cells away: on a valid file, a net that is optimal given the routes
// before it is optimal given all the others.
TEST(Check, OptimalGivenTheNetsBeforeIsOptimalGivenAll) {
  std::mt19937 Rng(31);
  int Compared = 0;
  for (int t = 0; t < 20; ++t) {
    const Grid G = RandomGrid(Rng, 12, 10, 2, 8, 9);
    const std::vector<Net> Nets = RandomNets(Rng, G, 10);
    const RoutingResult Routed = RouteAll(G, Nets, {});
    const auto Blocks = ParseRoutes(FormatRoutes(Nets, RoutesOf(Routed)), "r.txt", G, Nets);
    const CheckReport Before = Check(G, Nets, Blocks, OptimalityScope::Before);
    const CheckReport All = Check(G, Nets, Blocks, OptimalityScope::All);
    ASSERT_EQ(Before.Nets.size(), All.Nets.size());
    for (std::size_t i = 0; i < All.Nets.size(); ++i)
      if (Before.Nets[i].Verdict == Optimality::Optimal) {
        EXPECT_EQ(All.Nets[i].Verdict, Optimality::Optimal) << "case " << t << " block " << i;
        ++Compared;
      }
  }
  EXPECT_GT(Compared, 100);
}

// Whatever RouteAll writes reads back valid, and optimal or (outside the exact regime) not
// disproved, with the same figures.
TEST(Check, EveryRoutesFileRouteAllWritesPassesOptimal) {
  std::mt19937 Rng(23);
  for (int t = 0; t < 30; ++t) {
    const bool Exact = t % 3 != 0;
    const Grid G = RandomGrid(Rng, 12, 10, Exact ? 2 : 40, Exact ? 8 : 0, 9);
    const std::vector<Net> Nets = RandomNets(Rng, G, 10, 0, 7);
    RoutingOptions O;
    O.Order = t % 2 ? NetOrder::ShortFirst : NetOrder::File;
    const RoutingResult Routed = RouteAll(G, Nets, O);
    const auto Blocks = ParseRoutes(FormatRoutes(Nets, RoutesOf(Routed)), "r.txt", G, Nets);
    const CheckReport R = Check(G, Nets, Blocks, OptimalityScope::Before);
    EXPECT_TRUE(R.Passed()) << "case " << t;
    EXPECT_EQ(R.Routed, Routed.Routed);
    EXPECT_EQ(R.TotalCost, Routed.TotalCost);
    for (std::size_t i = 0; i < R.Nets.size(); ++i) {
      EXPECT_EQ(R.Nets[i].Net, Routed.Outcomes[i].Net);
      if (Exact) {
        EXPECT_EQ(R.Nets[i].Verdict, Optimality::Optimal) << "case " << t << " block " << i;
      }
    }
  }
}

} // namespace
} // namespace lee::maze::test

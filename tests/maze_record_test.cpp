// SearchRecord: a recorded search replays state for state as a plain observer saw it, its wave
// fronts marked, over every search, two phases and labels too far apart for a byte; the cap cuts
// with its note; and a state costs a few bytes.
#include "maze/SearchRecord.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lee::maze::test {
namespace {

// Tells both observers everything: the plain one keeps every step whole.
struct Both : SearchObserver {
  Both(SearchObserver &A, SearchObserver &B) : A(A), B(B) {}
  SearchObserver &A, &B;
  void Began(SearchPhase P) override {
    A.Began(P);
    B.Began(P);
  }
  void Settled(const SearchStep &S) override {
    A.Settled(S);
    B.Settled(S);
  }
};

// Every step, the phase it fell in, and whether it was its phase's first.
struct Plain : SearchObserver {
  std::vector<SearchStep> Steps;
  std::vector<SearchPhase> Phases;
  std::vector<bool> Starts;
  SearchPhase Now = SearchPhase::Main;
  bool Starting = false;
  void Began(SearchPhase P) override {
    Now = P;
    Starting = true;
  }
  void Settled(const SearchStep &S) override {
    Steps.push_back(S);
    Phases.push_back(Now);
    Starts.push_back(Starting);
    Starting = false;
  }
};

// The first Count steps of Rec are the plain observer's.
void ExpectSameSteps(const SearchRecord &Rec, const Plain &P, std::size_t Count) {
  ASSERT_GE(P.Steps.size(), Count);
  ASSERT_EQ(Rec.Size(), Count);
  for (std::size_t i = 0; i < Count; ++i) {
    const SearchStep S = Rec.Step(i);
    ASSERT_EQ(S.At, P.Steps[i].At) << "step " << i;
    ASSERT_EQ(S.Dir, P.Steps[i].Dir) << "step " << i;
    ASSERT_EQ(S.AfterVia, P.Steps[i].AfterVia) << "step " << i;
    ASSERT_EQ(S.Label, P.Steps[i].Label) << "step " << i;
    ASSERT_EQ(Rec.PhaseOf(i), P.Phases[i]) << "step " << i;
    ASSERT_EQ(Rec.StartsPhase(i), P.Starts[i]) << "step " << i;
    const bool Front = i == 0 || P.Starts[i] || P.Steps[i].Label != P.Steps[i - 1].Label;
    ASSERT_EQ(Rec.StartsFront(i), Front) << "step " << i;
  }
  // NextFront goes from each front's first state to the next one's, then to the end.
  std::size_t Fronts = 0;
  for (std::size_t i = 0; i < Count; i = Rec.NextFront(i)) {
    ASSERT_TRUE(Rec.StartsFront(i)) << "step " << i;
    ++Fronts;
  }
  std::size_t Want = 0;
  for (std::size_t i = 0; i < Count; ++i)
    Want += Rec.StartsFront(i);
  EXPECT_EQ(Fronts, Want);
  if (Count > 0) {
    EXPECT_EQ(Rec.NextFront(Count - 1), Count);
  }
}

Grid Random60() {
  std::mt19937 Rng(41);
  return RandomGrid(Rng, 60, 45, 3, 7, 9);
}
// Cells and penalties in the hundreds of thousands: the cost searches' labels jump past a byte.
Grid DearCells() {
  std::mt19937 Rng(43);
  return RandomGrid(Rng, 25, 20, 400000, 300000, 900000);
}
// The check's inexact board: A* runs a carry-through search after its main one.
Grid Inexact() { return AsciiGrid({"#..", ".#.", "..."}, {".#.", "...", "..."}, 50, 0); }

struct ReplayCase {
  const char *Name = "";
  Grid (*Board)() = nullptr;
  Net N;
  Algorithm Search = Algorithm::AStar;
  int Searches = 1; // the same net searched again into the same record
};

class SearchRecordReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(SearchRecordReplay, GivesBackEveryStepAsSettled) {
  const ReplayCase &c = GetParam();
  const Grid G = c.Board();
  SearchRecord Rec(G.X);
  Plain P;
  Both Tee(Rec, P);
  for (int i = 0; i < c.Searches; ++i)
    ASSERT_TRUE(FindRoute(G, c.N, c.Search, {&Tee}).Found);
  ASSERT_GT(P.Steps.size(), 0u);
  ExpectSameSteps(Rec, P, P.Steps.size());
  EXPECT_FALSE(Rec.Cut());
  EXPECT_EQ(Rec.Note(), "");
}

const Net Across{1, {0, 1, 2}, {1, 57, 41}};
const Net InexactNet{1, {1, 0, 0}, {1, 2, 1}};

INSTANTIATE_TEST_SUITE_P(
    Maze, SearchRecordReplay,
    ::testing::Values(
        ReplayCase{.Name = "Lee", .Board = Random60, .N = Across, .Search = Algorithm::Lee},
        ReplayCase{.Name = "Hadlock", .Board = Random60, .N = Across, .Search = Algorithm::Hadlock},
        ReplayCase{
            .Name = "Dijkstra", .Board = Random60, .N = Across, .Search = Algorithm::Dijkstra},
        ReplayCase{.Name = "AStar", .Board = Random60, .N = Across, .Search = Algorithm::AStar},
        ReplayCase{.Name = "Soukup", .Board = Random60, .N = Across, .Search = Algorithm::Soukup},
        ReplayCase{.Name = "MikamiTabuchi",
                   .Board = Random60,
                   .N = {1, {0, 1, 2}, {0, 57, 41}},
                   .Search = Algorithm::MikamiTabuchi},
        ReplayCase{.Name = "Hightower",
                   .Board = Random60,
                   .N = {1, {0, 1, 2}, {0, 57, 41}},
                   .Search = Algorithm::Hightower},
        ReplayCase{.Name = "Bidirectional",
                   .Board = Random60,
                   .N = Across,
                   .Search = Algorithm::Bidirectional},
        ReplayCase{.Name = "DijkstraDearCells",
                   .Board = DearCells,
                   .N = {1, {0, 0, 0}, {1, 24, 19}},
                   .Search = Algorithm::Dijkstra},
        ReplayCase{.Name = "AStarDearCells",
                   .Board = DearCells,
                   .N = {1, {0, 0, 0}, {1, 24, 19}},
                   .Search = Algorithm::AStar},
        ReplayCase{.Name = "AStarTwoPhases",
                   .Board = Inexact,
                   .N = InexactNet,
                   .Search = Algorithm::AStar},
        // The labels fall where the second search begins, inside a run of 64 states.
        ReplayCase{.Name = "AStarTwice",
                   .Board = Random60,
                   .N = {1, {0, 1, 2}, {0, 6, 3}},
                   .Search = Algorithm::AStar,
                   .Searches = 2}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(SearchRecord, TheInexactBoardsPhasesAreTold) {
  const Grid G = Inexact();
  SearchRecord Rec(G.X);
  ASSERT_TRUE(FindRoute(G, InexactNet, Algorithm::AStar, {&Rec}).Found);
  ASSERT_GT(Rec.Size(), 2u);
  EXPECT_TRUE(Rec.StartsPhase(0));
  EXPECT_EQ(Rec.PhaseOf(0), SearchPhase::Main);
  std::size_t Starts = 0, Carry = 0;
  for (std::size_t i = 0; i < Rec.Size(); ++i) {
    Starts += Rec.StartsPhase(i);
    Carry += Rec.PhaseOf(i) == SearchPhase::CarryThrough;
  }
  EXPECT_EQ(Starts, 2u);
  EXPECT_GT(Carry, 0u);
  EXPECT_EQ(Rec.PhaseOf(Rec.Size() - 1), SearchPhase::CarryThrough);
}

// A cap below the search's states keeps the first ones exactly and says where it cut; a cap the
// search just fills cuts nothing.
TEST(SearchRecord, TheCapKeepsTheFirstStatesAndSaysSo) {
  const Grid G = Random60();
  Plain P;
  ASSERT_TRUE(FindRoute(G, Across, Algorithm::Dijkstra, {&P}).Found);
  ASSERT_GT(P.Steps.size(), 5000u);
  for (const std::size_t Cap : {std::size_t{1}, std::size_t{1000}, std::size_t{4097}}) {
    SCOPED_TRACE("cap " + std::to_string(Cap));
    SearchRecord Rec(G.X, Cap);
    ASSERT_TRUE(FindRoute(G, Across, Algorithm::Dijkstra, {&Rec}).Found);
    EXPECT_TRUE(Rec.Cut());
    EXPECT_EQ(Rec.Note(), "replay cut at " + std::to_string(Cap) + " states");
    ExpectSameSteps(Rec, P, Cap);
  }
  SearchRecord Full(G.X, P.Steps.size());
  ASSERT_TRUE(FindRoute(G, Across, Algorithm::Dijkstra, {&Full}).Found);
  EXPECT_FALSE(Full.Cut());
  EXPECT_EQ(Full.Note(), "");
  EXPECT_EQ(Full.Size(), P.Steps.size());
}

// A long search takes little over six bytes a state, where the steps themselves are 24.
TEST(SearchRecord, AStateTakesAFewBytes) {
  std::mt19937 Rng(47);
  const Grid G = RandomGrid(Rng, 300, 300, 2, 8, 9);
  SearchRecord Rec(G.X);
  const SearchResult R =
      FindRoute(G, Net{1, {0, 0, 0}, {1, 299, 299}}, Algorithm::Dijkstra, {&Rec});
  ASSERT_TRUE(R.Found);
  ASSERT_EQ(static_cast<std::int64_t>(Rec.Size()), R.Expanded);
  ASSERT_GT(Rec.Size(), 300'000u);
  EXPECT_LT(Rec.BytesUsed(), 7 * Rec.Size());
  EXPECT_GT(Rec.BytesUsed(), 6 * Rec.Size());
}

} // namespace
} // namespace lee::maze::test

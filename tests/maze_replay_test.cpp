// ReplayCursor: a recorded search's frames, one wave front or one state each, spread over at most
// so many frames; the cursor's moves; and the frames of real searches.
#include "maze/ReplayCursor.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace lee::maze::test {
namespace {

// Records the main search's labels, then the carry-through search's, into R, every state on cell
// (0, 0).
void Record(SearchRecord &R, const std::vector<std::int64_t> &Main,
            const std::vector<std::int64_t> &Carry = {}) {
  R.Began(SearchPhase::Main);
  for (const std::int64_t Label : Main)
    R.Settled({{0, 0, 0}, -1, false, Label});
  if (!Carry.empty())
    R.Began(SearchPhase::CarryThrough);
  for (const std::int64_t Label : Carry)
    R.Settled({{0, 1, 0}, -1, false, Label});
}

// Fronts of 1, 2, 3, 1 and 2 states, then the carry-through search's fronts of 2 and 1: its
// first label is the main search's last, and still a front of its own (frames 10 and 12).
void EightFronts(SearchRecord &R) { Record(R, {0, 1, 1, 2, 2, 2, 3, 4, 4, 5}, {5, 5, 6}); }
// Two fronts: fewer than MinFronts.
void TwoFronts(SearchRecord &R) { Record(R, {7, 7, 7, 7, 7, 9}); }
void NoState(SearchRecord &) {}

// The record that Fill makes.
struct Made {
  explicit Made(void (*Fill)(SearchRecord &)) { Fill(R); }
  SearchRecord R{4};
};

struct FramesCase {
  const char *Name = "";
  void (*Record)(SearchRecord &) = nullptr;
  ReplayPace Pace = ReplayPace::Fronts;
  std::size_t MaxFrames = ReplayCursor::NoFrameLimit;
  std::vector<std::size_t> Shown; // the states each frame shows
  // The wave fronts each frame shows; none when a frame is a state.
  std::vector<std::size_t> Fronts = {};
};

class ReplayFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(ReplayFrames, EachFrameShowsItsStates) {
  const FramesCase &c = GetParam();
  const ReplayCursor Cursor(Made(c.Record).R, c.Pace, c.MaxFrames);
  ASSERT_EQ(Cursor.Frames(), c.Shown.size());
  EXPECT_EQ(Cursor.LastFrame(), c.Shown.size() - 1);
  std::vector<std::size_t> Shown;
  for (std::size_t F = 0; F < Cursor.Frames(); ++F)
    Shown.push_back(Cursor.ShownAt(F));
  EXPECT_EQ(Shown, c.Shown);
  EXPECT_EQ(Cursor.ShownAt(Cursor.Frames() + 5), c.Shown.back()); // past the end: the last
  EXPECT_EQ(Cursor.ByFronts(), !c.Fronts.empty());
  if (!Cursor.ByFronts())
    return;
  std::vector<std::size_t> Fronts;
  for (std::size_t F = 0; F < Cursor.Frames(); ++F)
    Fronts.push_back(Cursor.FrontsAt(F));
  EXPECT_EQ(Fronts, c.Fronts);
  EXPECT_EQ(Cursor.Fronts(), c.Fronts.back());
}

INSTANTIATE_TEST_SUITE_P(Maze, ReplayFrames,
                         ::testing::Values(FramesCase{.Name = "OneFrontAFrame",
                                                      .Record = EightFronts,
                                                      .MaxFrames = 100,
                                                      .Shown = {1, 3, 6, 7, 9, 10, 12, 13},
                                                      .Fronts = {1, 2, 3, 4, 5, 6, 7, 8}},
                                           FramesCase{.Name = "FrontsSpreadOverFewerFrames",
                                                      .Record = EightFronts,
                                                      .MaxFrames = 2,
                                                      .Shown = {7, 13},
                                                      .Fronts = {4, 8}},
                                           FramesCase{.Name = "FrontsAtMostOneFrame",
                                                      .Record = EightFronts,
                                                      .MaxFrames = 0,
                                                      .Shown = {13},
                                                      .Fronts = {8}},
                                           FramesCase{.Name = "FewFrontsGoStateByState",
                                                      .Record = TwoFronts,
                                                      .MaxFrames = 100,
                                                      .Shown = {1, 2, 3, 4, 5, 6}},
                                           FramesCase{.Name = "FewFrontsStatesSpread",
                                                      .Record = TwoFronts,
                                                      .MaxFrames = 3,
                                                      .Shown = {2, 4, 6}},
                                           FramesCase{.Name = "NoStateOneFrontFrame",
                                                      .Record = NoState,
                                                      .MaxFrames = 10,
                                                      .Shown = {0},
                                                      .Fronts = {1}},
                                           FramesCase{.Name = "StateByStateFromNone",
                                                      .Record = TwoFronts,
                                                      .Pace = ReplayPace::States,
                                                      .Shown = {0, 1, 2, 3, 4, 5, 6}},
                                           FramesCase{.Name = "StatesSpread",
                                                      .Record = EightFronts,
                                                      .Pace = ReplayPace::States,
                                                      .MaxFrames = 4,
                                                      .Shown = {2, 6, 9, 13}},
                                           FramesCase{.Name = "NoStateOneStateFrame",
                                                      .Record = NoState,
                                                      .Pace = ReplayPace::States,
                                                      .Shown = {0}}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A tree's growth replays branch by branch: each search from the tree so far is a search of its
// own in the record, its labels again from 0, and its first front starts a frame.
TEST(ReplayCursor, ATreesBranchesPlayInOrder) {
  const Grid G(7, 5, 0, 2);
  Net N{1, {0, 0, 2}, {0, 6, 2}};
  N.MorePins = {{0, 3, 0}, {1, 3, 4}};
  for (const Algorithm A : {Algorithm::Lee, Algorithm::Dijkstra, Algorithm::AStar}) {
    SearchRecord Rec(G.X);
    const SearchResult S = FindRoute(G, N, A, {&Rec, nullptr});
    ASSERT_TRUE(S.Found) << AlgorithmName(A);
    EXPECT_EQ(Rec.Search(), A == Algorithm::Lee ? A : Algorithm::Dijkstra);
    EXPECT_EQ(static_cast<std::int64_t>(Rec.Size()), S.Expanded);
    std::vector<std::size_t> Starts;
    for (std::size_t i = 0; i < Rec.Size(); ++i)
      if (Rec.StartsPhase(i))
        Starts.push_back(i);
    ASSERT_EQ(Starts.size(), 3u) << AlgorithmName(A); // one branch a pin after the first
    const ReplayCursor Replay(Rec, ReplayPace::Fronts);
    ASSERT_TRUE(Replay.ByFronts());
    EXPECT_EQ(Starts.front(), 0u);
    for (const std::size_t Start : Starts) {
      EXPECT_EQ(Rec.Step(Start).Label, 0) << AlgorithmName(A);
      // The frame before the branch shows every state before it, and none of it.
      bool Framed = Start == 0;
      for (std::size_t F = 0; F < Replay.Frames(); ++F)
        Framed = Framed || Replay.ShownAt(F) == Start;
      EXPECT_TRUE(Framed) << AlgorithmName(A) << " state " << Start;
    }
  }
}

TEST(ReplayCursor, MadeEmptyHasOneFrameOfNoState) {
  ReplayCursor Cursor;
  EXPECT_EQ(Cursor.Frames(), 1u);
  EXPECT_TRUE(Cursor.AtEnd());
  Cursor.Forward(3);
  EXPECT_EQ(Cursor.Frame(), 0u);
  EXPECT_EQ(Cursor.Shown(), 0u);
  EXPECT_FALSE(Cursor.Shows(0));
}

// The cursor's moves over EightFronts' frames 1 3 6 7 9 10 12 13, one after another.
struct Move {
  const char *Name = "";
  void (ReplayCursor::*Go)(std::size_t) = nullptr;
  std::size_t By = 0;
  std::size_t Frame = 0; // where the cursor is then
  std::size_t Shown = 0;
};

TEST(ReplayCursor, MovesForwardBackAndToAFrameOrAState) {
  using C = ReplayCursor;
  const Move Moves[] = {
      {.Name = "forward", .Go = &C::Forward, .By = 1, .Frame = 1, .Shown = 3},
      {.Name = "forward past the end", .Go = &C::Forward, .By = 99, .Frame = 7, .Shown = 13},
      {.Name = "back", .Go = &C::Back, .By = 2, .Frame = 5, .Shown = 10},
      {.Name = "back past the start", .Go = &C::Back, .By = 99, .Frame = 0, .Shown = 1},
      {.Name = "to a frame", .Go = &C::ToFrame, .By = 3, .Frame = 3, .Shown = 7},
      {.Name = "to a frame past the end", .Go = &C::ToFrame, .By = 8, .Frame = 7, .Shown = 13},
      {.Name = "to the first state", .Go = &C::ToState, .By = 0, .Frame = 0, .Shown = 1},
      {.Name = "to a front's middle", .Go = &C::ToState, .By = 4, .Frame = 2, .Shown = 6},
      {.Name = "to a front's end", .Go = &C::ToState, .By = 5, .Frame = 2, .Shown = 6},
      {.Name = "to a front's start", .Go = &C::ToState, .By = 6, .Frame = 3, .Shown = 7},
      {.Name = "to the last state", .Go = &C::ToState, .By = 12, .Frame = 7, .Shown = 13},
      {.Name = "to no state kept", .Go = &C::ToState, .By = 13, .Frame = 7, .Shown = 13},
  };
  ReplayCursor Cursor(Made(EightFronts).R, ReplayPace::Fronts);
  EXPECT_EQ(Cursor.Frame(), 0u);
  for (const Move &m : Moves) {
    (Cursor.*m.Go)(m.By);
    EXPECT_EQ(Cursor.Frame(), m.Frame) << m.Name;
    EXPECT_EQ(Cursor.Shown(), m.Shown) << m.Name;
    EXPECT_EQ(Cursor.AtEnd(), m.Frame == 7) << m.Name;
    EXPECT_TRUE(Cursor.Shows(m.Shown - 1)) << m.Name;
    EXPECT_FALSE(Cursor.Shows(m.Shown)) << m.Name;
  }
}

// State by state, a state's frame is the one after it: frame k shows k states.
TEST(ReplayCursor, StateByStateTheFrameOfAStateIsTheOneThatAddsIt) {
  ReplayCursor Cursor(Made(TwoFronts).R, ReplayPace::States);
  for (std::size_t State = 0; State < 6; ++State) {
    Cursor.ToState(State);
    EXPECT_EQ(Cursor.Frame(), State + 1);
    EXPECT_EQ(Cursor.Shown(), State + 1);
  }
}

// The states shown once each wave front of R is complete, read from its labels: a front ends
// where the label changes or where a search of FindRoute begins.
std::vector<std::size_t> FrontEnds(const SearchRecord &R) {
  std::vector<std::size_t> Ends;
  for (std::size_t I = 1; I < R.Size(); ++I)
    if (R.StartsPhase(I) || R.Step(I).Label != R.Step(I - 1).Label)
      Ends.push_back(I);
  Ends.push_back(R.Size());
  return Ends;
}

struct SearchCase {
  const char *Name = "";
  Algorithm Search = Algorithm::Lee;
  std::size_t Cap = SearchRecord::DefaultCap;
};

class ReplayOfASearch : public ::testing::TestWithParam<SearchCase> {
protected:
  // A 60 x 45 board of costs 1..9, searched from corner to corner.
  static Grid Board() {
    std::mt19937 Rng(41);
    return RandomGrid(Rng, 60, 45, 3, 7, 9);
  }
  static constexpr Net Across{1, {0, 1, 2}, {1, 57, 41}};
};

// The cursor finds the fronts from the record's marks: the same ones its labels give, whole or
// spread over fewer frames, on a record the cap cut inside a front too.
TEST_P(ReplayOfASearch, FramesEndWhereTheLabelsSayTheFrontsEnd) {
  const SearchCase &c = GetParam();
  const Grid G = Board();
  SearchRecord R(G.X, c.Cap);
  FindRoute(G, Across, c.Search, {&R});
  ASSERT_GT(R.Size(), 1000u);
  const std::vector<std::size_t> Ends = FrontEnds(R);
  ASSERT_GE(Ends.size(), ReplayCursor::MinFronts);
  const ReplayCursor All(R, ReplayPace::Fronts);
  ASSERT_TRUE(All.ByFronts());
  ASSERT_EQ(All.Frames(), Ends.size());
  for (std::size_t F = 0; F < All.Frames(); ++F)
    ASSERT_EQ(All.ShownAt(F), Ends[F]) << "frame " << F;
  EXPECT_EQ(All.ShownAt(All.LastFrame()), R.Size());
  const ReplayCursor Few(R, ReplayPace::Fronts, 7);
  ASSERT_EQ(Few.Frames(), 7u);
  for (std::size_t F = 0; F < 7; ++F)
    EXPECT_EQ(Few.ShownAt(F), Ends[(F + 1) * Ends.size() / 7 - 1]) << "frame " << F;
}

// Far ahead, at the middle and back at the start: ToState lands on the first frame that shows
// the state, and stepping from there moves one front either way.
TEST_P(ReplayOfASearch, ToStateFarAheadLandsOnTheStatesFront) {
  const SearchCase &c = GetParam();
  const Grid G = Board();
  SearchRecord R(G.X, c.Cap);
  FindRoute(G, Across, c.Search, {&R});
  const std::vector<std::size_t> Ends = FrontEnds(R);
  ReplayCursor Cursor(R, ReplayPace::Fronts);
  ASSERT_TRUE(Cursor.ByFronts());
  for (const std::size_t State : {R.Size() - 1, R.Size() / 2, std::size_t{0}, R.Size() - 2}) {
    SCOPED_TRACE("state " + std::to_string(State));
    Cursor.ToState(State);
    const std::size_t F = Cursor.Frame();
    EXPECT_TRUE(Cursor.Shows(State));
    EXPECT_EQ(Cursor.Shown(), Ends[F]);
    if (F > 0) {
      EXPECT_LE(Cursor.ShownAt(F - 1), State);
      Cursor.Back();
      EXPECT_EQ(Cursor.Shown(), Ends[F - 1]);
      EXPECT_FALSE(Cursor.Shows(State));
      Cursor.Forward();
      EXPECT_EQ(Cursor.Frame(), F);
    }
  }
  Cursor.ToState(R.Size() + 1000); // past the states kept: the last frame
  EXPECT_TRUE(Cursor.AtEnd());
  EXPECT_EQ(Cursor.Shown(), R.Size());
}

INSTANTIATE_TEST_SUITE_P(
    Maze, ReplayOfASearch,
    ::testing::Values(SearchCase{.Name = "Lee", .Search = Algorithm::Lee},
                      SearchCase{.Name = "Dijkstra", .Search = Algorithm::Dijkstra},
                      SearchCase{.Name = "AStar", .Search = Algorithm::AStar},
                      // Cut past a few blocks of states, inside a front.
                      SearchCase{.Name = "LeeCut", .Search = Algorithm::Lee, .Cap = 3001},
                      SearchCase{
                          .Name = "DijkstraCut", .Search = Algorithm::Dijkstra, .Cap = 3001}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A record the cap cut gives the uncut record's fronts up to the cut, its last one cut short.
TEST(ReplayCursor, ACutRecordsFrontsAreTheWholeRecordsUpToTheCut) {
  std::mt19937 Rng(41);
  const Grid G = RandomGrid(Rng, 60, 45, 3, 7, 9);
  const Net N{1, {0, 1, 2}, {1, 57, 41}};
  SearchRecord Whole(G.X), Cut(G.X, 3001);
  FindRoute(G, N, Algorithm::Dijkstra, {&Whole});
  FindRoute(G, N, Algorithm::Dijkstra, {&Cut});
  ASSERT_TRUE(Cut.Cut());
  ASSERT_FALSE(Whole.Cut());
  const std::vector<std::size_t> Ends = FrontEnds(Whole);
  // Inside a front: the last frame then shows less than a whole front.
  ASSERT_EQ(std::find(Ends.begin(), Ends.end(), Cut.Size()), Ends.end());
  std::vector<std::size_t> Want;
  for (const std::size_t End : Ends)
    if (End < Cut.Size())
      Want.push_back(End);
  Want.push_back(Cut.Size());
  const ReplayCursor Cursor(Cut, ReplayPace::Fronts);
  std::vector<std::size_t> Shown;
  for (std::size_t F = 0; F < Cursor.Frames(); ++F)
    Shown.push_back(Cursor.ShownAt(F));
  EXPECT_EQ(Shown, Want);
}

// Lee's wave from the corner of an open 8 x 3 board (layer 2 blocked) grows a diagonal a front:
// frame F shows every cell with x + y <= F and nothing further, whatever the order the wave
// settles a diagonal's cells in.
TEST(ReplayCursor, LeesWaveGrowsADiagonalAFrame) {
  const Grid G =
      AsciiGrid({"........", "........", "........"}, {"########", "########", "########"}, 0, 0);
  SearchRecord R(G.X);
  ASSERT_TRUE(FindRoute(G, Net{1, {0, 0, 0}, {0, 7, 2}}, Algorithm::Lee, {&R}).Found);
  const ReplayCursor Cursor(R, ReplayPace::Fronts);
  ASSERT_EQ(Cursor.Frames(), 10u); // the diagonals x + y = 0 .. 9
  for (std::size_t F = 0; F + 1 < Cursor.Frames(); ++F) {
    std::size_t Diagonal = 0;
    for (int x = 0; x < G.X; ++x)
      for (int y = 0; y < G.Y; ++y)
        Diagonal += static_cast<std::size_t>(x + y) <= F;
    ASSERT_EQ(Cursor.ShownAt(F), Diagonal) << "frame " << F;
    for (std::size_t I = 0; I < Cursor.ShownAt(F); ++I)
      ASSERT_LE(static_cast<std::size_t>(R.Step(I).At.X + R.Step(I).At.Y), F) << "frame " << F;
  }
  EXPECT_EQ(Cursor.ShownAt(Cursor.LastFrame()), R.Size());
}

// A* on an open board settles nearly every state at one key: too few fronts, so its replay goes
// state by state, and at most MaxFrames frames spread the states evenly.
TEST(ReplayCursor, AStarOnAnOpenBoardGoesStateByState) {
  const Grid G(12, 12, 0, 3);
  SearchRecord R(G.X);
  ASSERT_TRUE(FindRoute(G, Net{1, {0, 0, 0}, {0, 11, 11}}, Algorithm::AStar, {&R}).Found);
  ASSERT_GT(R.Size(), 20u);
  const ReplayCursor All(R, ReplayPace::Fronts);
  ASSERT_EQ(All.Frames(), R.Size());
  for (std::size_t F = 0; F < All.Frames(); ++F)
    ASSERT_EQ(All.ShownAt(F), F + 1);
  const ReplayCursor Ten(R, ReplayPace::Fronts, 10);
  ASSERT_EQ(Ten.Frames(), 10u);
  for (std::size_t F = 0; F < 10; ++F)
    EXPECT_EQ(Ten.ShownAt(F), (F + 1) * R.Size() / 10);
}

} // namespace
} // namespace lee::maze::test

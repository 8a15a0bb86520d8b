// The cells of every shortest path of a Run, and the trace-back's choice at each track cell.
#include "boards.h"
#include "picture.h"
#include "routing/ShortestPaths.h"
#include "routing/TraceExplain.h"

#include <gtest/gtest.h>

#include <random>

namespace lee {

// How a failing comparison shows steps and cells.
static void PrintTo(TStep Step, std::ostream *Os) {
  static const char *const Names[] = {"Right", "Left", "Down", "Up"};
  *Os << Names[static_cast<int>(Step)];
}
static void PrintTo(const TPoint &p, std::ostream *Os) { *Os << "(" << p.X << ", " << p.Y << ")"; }

} // namespace lee

namespace lee::test {
namespace {

// Where the one cell holding Code lies on Read.
TPoint Find(const TArray &Read, std::uint8_t Code) {
  for (int x = 0; x < Cols(Read); ++x)
    for (int y = 0; y < Rows(Read); ++y)
      if (Read[x][y] == Code)
        return {x, y};
  return {-1, -1};
}

// Cells as rows over Read's board: '*' for a listed cell, the board's own symbol elsewhere.
std::vector<std::string> Mask(const TArray &Read, const std::vector<TPoint> &Cells) {
  std::vector<std::string> Rows(test::Rows(Read));
  for (int y = 0; y < test::Rows(Read); ++y)
    for (int x = 0; x < test::Cols(Read); ++x)
      Rows[y] += Read[x][y] == ccObstacle ? '#' : '.';
  for (const TPoint c : Cells)
    Rows[c.Y][c.X] = '*';
  return Rows;
}

// Distances from From through free cells, To reached but not passed; every other disc a wall.
std::vector<std::vector<int>> DistancesFrom(const TArray &Read, TPoint From, TPoint To) {
  TArray Alone = Read;
  for (auto &Column : Alone)
    for (std::uint8_t &c : Column)
      if (c != ccFree)
        c = ccObstacle;
  Alone[From.X][From.Y] = ccEnd;
  Alone[To.X][To.Y] = ccStart;
  return BreadthFirst(Alone);
}

struct PathCase {
  const char *Name;
  std::vector<std::string> Board;
  std::vector<std::string> OnPaths;
};

class ShortestPaths : public ::testing::TestWithParam<PathCase> {};

// The cells named are those of every shortest path, and a real Run's track is among them.
TEST_P(ShortestPaths, AreTheCellsOfEveryShortestPathTheTrackAmongThem) {
  const PathCase &c = GetParam();
  const TArray Read = Board(c.Board);
  const std::vector<TPoint> OnPaths =
      ShortestPathCells(Read, Find(Read, ccStart), Find(Read, ccEnd));
  EXPECT_EQ(Mask(Read, OnPaths), c.OnPaths);

  PictureBoard b(c.Board);
  const TRunOutcome o = RunRouting(*b.Plata);
  ASSERT_TRUE(o.Routed);
  EXPECT_EQ(ShortestPathCells(o.Read, b.Plata->Track.front(), b.Plata->Track.back()), OnPaths);
  for (const TPoint t : b.Plata->Track)
    EXPECT_EQ(Mask(Read, OnPaths)[t.Y][t.X], '*') << t.X << ", " << t.Y;
}

INSTANTIATE_TEST_SUITE_P(
    Run, ShortestPaths,
    ::testing::Values(
        // A corridor with a dead end: one shortest path, the side branch never a choice.
        PathCase{"OnePath",
                 {"G.#..", //
                  "#.#.#", //
                  "#...R"},
                 {"**#..", //
                  "#*#.#", //
                  "#****"}},
        // An open rectangle: every cell lies on some staircase from corner to corner.
        PathCase{"EveryCell",
                 {"G....", //
                  ".....", //
                  "....R"},
                 {"*****", //
                  "*****", //
                  "*****"}},
        // Round a wall by either side; the row beyond is a detour.
        PathCase{"EitherWayRound",
                 {"......", //
                  "G.##.R", //
                  "......", //
                  "......"},
                 {"******", //
                  "**##**", //
                  "******", //
                  "......"}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(ShortestPathsOf, RandomBoardsGiveTheCellsWhoseDistancesAddUp) {
  std::mt19937 Rng(20240611);
  int Routed = 0;
  for (int Round = 0; Round < 300; ++Round) {
    const int W = std::uniform_int_distribution<int>(2, 14)(Rng);
    const int H = std::uniform_int_distribution<int>(2, 14)(Rng);
    std::bernoulli_distribution Wall(0.3);
    TArray Read(W, std::vector<std::uint8_t>(H, ccFree));
    for (auto &Column : Read)
      for (std::uint8_t &c : Column)
        c = Wall(Rng) ? ccObstacle : ccFree;
    const TPoint S{std::uniform_int_distribution<int>(0, W - 1)(Rng),
                   std::uniform_int_distribution<int>(0, H - 1)(Rng)};
    TPoint E{std::uniform_int_distribution<int>(0, W - 1)(Rng),
             std::uniform_int_distribution<int>(0, H - 1)(Rng)};
    if (E == S)
      E = {(S.X + 1) % W, S.Y};
    Read[S.X][S.Y] = ccStart;
    Read[E.X][E.Y] = ccEnd;

    const auto FromS = DistancesFrom(Read, S, E), FromE = DistancesFrom(Read, E, S);
    const int Steps = FromS[E.X][E.Y];
    std::vector<TPoint> Want;
    for (int x = 0; x < W; ++x)
      for (int y = 0; y < H; ++y)
        if (Steps >= 0 && FromS[x][y] >= 0 && FromE[x][y] >= 0 &&
            FromS[x][y] + FromE[x][y] == Steps)
          Want.push_back({x, y});
    Routed += Steps >= 0;
    EXPECT_EQ(Mask(Read, ShortestPathCells(Read, S, E)), Mask(Read, Want)) << Show(Read);
  }
  EXPECT_GT(Routed, 100); // both kinds of board were met
  EXPECT_LT(Routed, 300);
}

TEST(ShortestPathsOf, NoPathGivesNoCells) {
  const TArray Walled = Board({"G.#..", "..#.R"});
  EXPECT_TRUE(ShortestPathCells(Walled, {4, 1}, {0, 0}).empty());
  // Farther than a Run traces: 252 steps down the winding corridor.
  TArray Long;
  const std::vector<TPoint> Path = CorridorRoute(Long, 252);
  EXPECT_TRUE(ShortestPathCells(Long, Path.back(), Path.front()).empty());
  // 251 steps are still traced: the corridor is its one shortest path.
  TArray Traced;
  const std::vector<TPoint> Shorter = CorridorRoute(Traced, 251);
  EXPECT_EQ(ShortestPathCells(Traced, Shorter.back(), Shorter.front()).size(), 252u);
}

// The choice at every cell of a real Run's track, next to what the trace-back did.
TWaveModel RunWave(PictureBoard &b) {
  const TRunOutcome o = RunRouting(*b.Plata);
  EXPECT_TRUE(o.Routed);
  return TWaveModel(o.Read, Cells, b.Plata->Track);
}

TEST(TraceChoice, NamesEveryNeighbourOneLowerAndTakesTheTracksNextStep) {
  PictureBoard b({"G....", ".....", "....R"});
  const TWaveModel Wave = RunWave(b);
  const std::vector<TPoint> &Track = Wave.Track();
  ASSERT_EQ(Track.size(), 7u);
  for (std::size_t i = 0; i + 1 < Track.size(); ++i) {
    const std::optional<TTraceChoice> c = TraceChoiceAt(Wave, Track[i].X, Track[i].Y);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Number, static_cast<int>(Track.size() - 1 - i));
    ASSERT_TRUE(c->Taken);
    // The step taken leads to the track's next cell and is the first candidate in the order.
    const TNeighbour &n = NeighbourOrder[c->Rule];
    EXPECT_EQ(n.Step, *c->Taken);
    EXPECT_EQ((TPoint{Track[i].X + n.Dx, Track[i].Y + n.Dy}), Track[i + 1]);
    ASSERT_FALSE(c->Candidates.empty());
    EXPECT_EQ(c->Candidates.front(), *c->Taken);
    // Every neighbour holding one less is named, and only those.
    std::vector<TStep> Lower;
    for (const TNeighbour &m : NeighbourOrder) {
      const int x = Track[i].X + m.Dx, y = Track[i].Y + m.Dy;
      if (x >= 0 && y >= 0 && x < 5 && y < 3 && Wave.Number(x, y) == c->Number - 1)
        Lower.push_back(m.Step);
    }
    EXPECT_EQ(c->Candidates, Lower);
  }
  // At the start point (4, 2) both the left and the upper neighbour hold 5; left comes first.
  ASSERT_EQ(Track.front(), (TPoint{4, 2}));
  const TTraceChoice Start = *TraceChoiceAt(Wave, 4, 2);
  EXPECT_TRUE(Start.IsStart);
  EXPECT_EQ(Start.Number, 6);
  EXPECT_EQ(Start.Candidates, (std::vector<TStep>{TStep::Left, TStep::Up}));
  EXPECT_EQ(Start.Taken, TStep::Left);
  EXPECT_EQ(Start.Rule, 1);
  // Left again all along the bottom row; up the left column, the only way on.
  EXPECT_EQ(Track, (std::vector<TPoint>{{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
  const TTraceChoice Side = *TraceChoiceAt(Wave, 0, 1);
  EXPECT_EQ(Side.Candidates, (std::vector<TStep>{TStep::Up}));
  EXPECT_EQ(Side.Taken, TStep::Up);
  // The end point ends the walk.
  const TTraceChoice End = *TraceChoiceAt(Wave, 0, 0);
  EXPECT_TRUE(End.IsEnd);
  EXPECT_EQ(End.Number, 0);
  EXPECT_FALSE(End.Taken);
  EXPECT_FALSE(TraceChoiceAt(Wave, 1, 0)); // off the track
}

TEST(TraceChoice, OneCandidateInACorridor) {
  PictureBoard b({"G.#..", "#.#.#", "#...R"});
  const TWaveModel Wave = RunWave(b);
  for (const TPoint t : Wave.Track()) {
    const TTraceChoice c = *TraceChoiceAt(Wave, t.X, t.Y);
    if (c.IsEnd)
      continue;
    EXPECT_EQ(c.Candidates.size(), 1u) << t.X << ", " << t.Y;
    EXPECT_EQ(c.Candidates.front(), c.Taken);
  }
  // From (1, 2) the walk turns up: the fourth direction tried.
  const TTraceChoice Corner = *TraceChoiceAt(Wave, 1, 2);
  EXPECT_EQ(Corner.Taken, TStep::Up);
  EXPECT_EQ(Corner.Rule, 3);
}

} // namespace
} // namespace lee::test

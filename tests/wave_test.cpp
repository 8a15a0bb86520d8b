// Lee's wave: known answers on small boards, long corridors, and breadth-first distance on random
// boards.
#include "boards.h"
#include "routing/DinamArray1.h"
#include "wave_reference.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace lee::test {
namespace {

struct WaveCase {
  const char *Name;
  std::vector<std::string> Input;
  int WaveNo;
  std::vector<std::string> Expected;
};

class WaveKnownAnswer : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveKnownAnswer, LeavesGridAndWaveNo) {
  const WaveCase &c = GetParam();
  TArray Cells = Board(c.Input);
  int No = -7;
  PropagateWave(Cols(Cells), Rows(Cells), Cells, No);
  EXPECT_EQ(No, c.WaveNo);
  EXPECT_EQ(Show(Cells), Show(Grid(c.Expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Wave, WaveKnownAnswer,
    ::testing::Values(
        WaveCase{"StartRightOfEnd", {"GR..", "...."}, 0, {"G R . .", ". . . ."}},
        WaveCase{"ThreeApart", {"G..R", "...."}, 2, {"G 1 2 R", "1 2 3 ."}},
        WaveCase{"TwoEndPointsNearerWins", {"G.....R.G"}, 1, {"G 1 2 . . . R 1 G"}},
        WaveCase{"EndBoxedIn", {".#.", "#G#", ".#R"}, 253, {". # .", "# G #", ". # R"}},
        WaveCase{"OrderStartLeft",
                 {".......", ".......", ".......", ".......", ".......", "....RG.", "......."},
                 0,
                 {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . . .", ". . . . R G 1", ". . . . . . ."}},
        WaveCase{"OrderStartBelow",
                 {".......", ".......", ".......", ".......", ".......", ".....G.", ".....R."},
                 0,
                 {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . . .", ". . . . 1 G 1", ". . . . . R ."}},
        WaveCase{"OrderStartAbove",
                 {".......", ".......", ".......", ".......", ".....R.", ".....G.", "......."},
                 0,
                 {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . R .", ". . . . 1 G 1", ". . . . . 1 ."}},
        WaveCase{"NoEndPoint", {"R...", "...."}, 253, {"R . . .", ". . . ."}},
        WaveCase{"TwoStartsNoEnd", {"RR", ".."}, 253, {"R R", ". ."}},
        WaveCase{"NoStartPoint", {"G...", "..#."}, 253, {"G 1 2 3", "1 2 # 4"}},
        WaveCase{"ObstaclesDetour", {"G#R", ".#.", "..."}, 5, {"G # R", "1 # 5", "2 3 4"}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A start point Distance steps down the corridor: its wave number and the numbers it leaves.
struct CorridorCase {
  int Distance;
  int WaveNo;
};

class WaveCorridor : public ::testing::TestWithParam<CorridorCase> {};

TEST_P(WaveCorridor, NumbersCorridorUpToTouch) {
  const auto [Distance, Expected] = GetParam();
  TArray Cells;
  const std::vector<TPoint> Path = CorridorRoute(Cells, Distance);
  TArray Want = Cells;
  // Passes 0..WaveNo-1 number the corridor up to WaveNo; pass 252 writes 253 (one beyond).
  const int Last = std::min(Expected == 253 ? 253 : Expected, Distance - 1);
  for (int k = 1; k <= Last; ++k)
    Want[Path[k].X][Path[k].Y] = static_cast<std::uint8_t>(k);

  int No = 0;
  PropagateWave(60, 60, Cells, No);
  EXPECT_EQ(No, Expected);
  EXPECT_EQ(Cells, Want);
}

INSTANTIATE_TEST_SUITE_P(Wave, WaveCorridor,
                         ::testing::Values(CorridorCase{1, 0}, CorridorCase{251, 250},
                                           CorridorCase{252, 251}, CorridorCase{253, 252},
                                           CorridorCase{254, 253}, CorridorCase{300, 253}),
                         [](const auto &Info) {
                           return "Steps" + std::to_string(Info.param.Distance);
                         });

TEST(Wave, PassTwoFiftyTwoMeetsItsOwnNumbers) {
  // A corridor of 230 steps opens into a room where the wave front runs diagonally: pass 252
  // writes 253 into a cell that a later cell of the same pass then takes for a start point.
  TArray Cells;
  const std::vector<TPoint> Path = Serpentine(Cells, 231);
  Cells[Path.front().X][Path.front().Y] = ccEnd;
  const TPoint Door = Path.back();
  for (int x = 0; x < 60; ++x)
    for (int y = Door.Y + 2; y < 60; ++y)
      Cells[x][y] = ccFree;
  Cells[Door.X][Door.Y + 1] = ccFree;

  int No = 0;
  PropagateWave(60, 60, Cells, No);
  EXPECT_EQ(No, 252);
  int Written253 = 0;
  for (const auto &Column : Cells)
    Written253 += static_cast<int>(std::count(Column.begin(), Column.end(), ccStart));
  EXPECT_GT(Written253, 0);
}

// Distances from the end points through free cells, by a plain queue; -1 where unreachable.
std::vector<std::vector<int>> BreadthFirst(const TArray &Cells) {
  const int W = Cols(Cells), H = Rows(Cells);
  std::vector<std::vector<int>> Dist(W, std::vector<int>(H, -1));
  std::deque<TPoint> Queue;
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y)
      if (Cells[x][y] == ccEnd) {
        Dist[x][y] = 0;
        Queue.push_back({x, y});
      }
  while (!Queue.empty()) {
    const TPoint p = Queue.front();
    Queue.pop_front();
    for (const TPoint d : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
      const int x = p.X + d.X, y = p.Y + d.Y;
      if (x < 0 || y < 0 || x >= W || y >= H || Dist[x][y] >= 0)
        continue;
      if (Cells[x][y] == ccFree || Cells[x][y] == ccStart) {
        Dist[x][y] = Dist[p.X][p.Y] + 1;
        if (Cells[x][y] == ccFree)
          Queue.push_back({x, y});
      }
    }
  }
  return Dist;
}

TEST(Wave, EqualsBreadthFirstDistanceOnRandomBoards) {
  std::mt19937 Random(20261222);
  for (int Round = 0; Round < 400; ++Round) {
    const int W = std::uniform_int_distribution<int>(1, 60)(Random);
    const int H = std::uniform_int_distribution<int>(W == 1 ? 2 : 1, 60)(Random);
    const double Density = std::uniform_real_distribution<double>(0.0, 0.45)(Random);
    TArray Cells(W, std::vector<std::uint8_t>(H));
    for (auto &Column : Cells)
      for (auto &c : Column)
        c = std::bernoulli_distribution(Density)(Random) ? ccObstacle : ccFree;
    std::uniform_int_distribution<int> Pick(0, W * H - 1);
    const int End = Pick(Random);
    int Start = Pick(Random);
    while (Start == End)
      Start = Pick(Random);
    Cells[End / H][End % H] = ccEnd;
    Cells[Start / H][Start % H] = ccStart;

    const TArray Before = Cells;
    const auto Dist = BreadthFirst(Before);
    const int StartDist = Dist[Start / H][Start % H];
    int No = 0;
    PropagateWave(W, H, Cells, No);

    SCOPED_TRACE("round " + std::to_string(Round) + Show(Before));
    if (StartDist > 0 && StartDist - 1 <= 251)
      ASSERT_EQ(No, StartDist - 1);
    else
      ASSERT_GT(No, MaxTracedWaveNo);
    for (int x = 0; x < W; ++x)
      for (int y = 0; y < H; ++y) {
        if (Before[x][y] != ccFree) {
          ASSERT_EQ(Cells[x][y], Before[x][y]) << "(" << x << ", " << y << ")";
        } else if (Cells[x][y] != ccFree) {
          ASSERT_EQ(Cells[x][y], Dist[x][y]) << "(" << x << ", " << y << ")";
        } else {
          // Left free: unreachable, or not reached before the touch ended the wave.
          ASSERT_TRUE(Dist[x][y] < 0 || Dist[x][y] > No) << "(" << x << ", " << y << ")";
        }
      }
  }
}

// Random grids of any codes at all, as a grid may hold when cells keep earlier codes, and boards
// of end, start, free and obstacle cells: the wave leaves what the plain pass-scan leaves.
TEST(Wave, MatchesThePassScanExactly) {
  std::mt19937 Random(31);
  for (int Round = 0; Round < 600; ++Round) {
    const int W = std::uniform_int_distribution<int>(1, 60)(Random);
    const int H = std::uniform_int_distribution<int>(1, 60)(Random);
    TArray Cells(W, std::vector<std::uint8_t>(H));
    const int Kind = Round % 3;
    for (auto &Column : Cells)
      for (auto &c : Column) {
        const int r = std::uniform_int_distribution<int>(0, 999)(Random);
        if (Kind == 0) // any byte
          c = static_cast<std::uint8_t>(r % 256);
        else if (Kind == 1) // a board with a few end and start points
          c = r < 4 ? ccEnd : r < 8 ? ccStart : r < 300 ? ccObstacle : ccFree;
        else // a board with leftover wave numbers among free cells
          c = r < 3     ? ccEnd
              : r < 5   ? ccStart
              : r < 60  ? static_cast<std::uint8_t>(r % 254)
              : r < 250 ? ccObstacle
                        : ccFree;
      }
    TArray Want = Cells;
    int WantNo = -1, No = -1;
    PropagateWaveByScan(W, H, Want, WantNo);
    PropagateWave(W, H, Cells, No);
    ASSERT_EQ(No, WantNo) << "round " << Round;
    ASSERT_EQ(Cells, Want) << "round " << Round;
  }
}

TEST(Wave, MatchesThePassScanOnCorridors) {
  for (const int Steps : {1, 100, 251, 252, 253, 254, 255, 300, 1000}) {
    TArray Cells;
    CorridorRoute(Cells, Steps);
    TArray Want = Cells;
    int WantNo = -1, No = -1;
    PropagateWaveByScan(60, 60, Want, WantNo);
    PropagateWave(60, 60, Cells, No);
    EXPECT_EQ(No, WantNo) << Steps;
    EXPECT_EQ(Cells, Want) << Steps;
  }
}

TEST(SetLength, GrowsWithZeroesAndKeepsCommonCells) {
  TArray Grid;
  SetLength(Grid, 8, 12);
  for (auto &Column : Grid)
    std::fill(Column.begin(), Column.end(), ccFree);
  Grid[7][11] = ccStart;

  SetLength(Grid, 12, 12);
  ASSERT_EQ(Grid.size(), 12u);
  for (int x = 0; x < 12; ++x) {
    ASSERT_EQ(Grid[x].size(), 12u);
    for (int y = 0; y < 12; ++y)
      EXPECT_EQ(Grid[x][y], x == 7 && y == 11 ? ccStart : x < 8 ? ccFree : ccEnd);
  }

  SetLength(Grid, 4, 14);
  ASSERT_EQ(Grid.size(), 4u);
  for (int x = 0; x < 4; ++x) {
    ASSERT_EQ(Grid[x].size(), 14u);
    for (int y = 0; y < 14; ++y)
      EXPECT_EQ(Grid[x][y], y < 12 ? ccFree : ccEnd);
  }
}

TEST(Geometry, CellsAndRectangles) {
  EXPECT_EQ(CellAt(20, 20), (TPoint{0, 0}));
  EXPECT_EQ(CellAt(21, 0), (TPoint{1, 0}));
  EXPECT_EQ(CellAt(50, 70), (TPoint{2, 3}));
  EXPECT_EQ(SamplePixel(3, 4), (TPoint{71, 92}));
  EXPECT_EQ(DiscRect(2, 3), (TRect{44, 65, 63, 84}));
  EXPECT_EQ(CellFillRect(2, 3), (TRect{43, 64, 63, 84}));
  EXPECT_EQ(BoardRect(60, 60), (TRect{0, 0, 1260, 1260}));
  // Each bar, seen from cell (4, 5), covers the new cell's sample pixel.
  EXPECT_EQ(SegmentRect(4, 5, TStep::Right), (TRect{97, 113, 118, 118}));
  EXPECT_EQ(SegmentRect(5, 5, TStep::Left), (TRect{92, 113, 115, 118}));
  EXPECT_EQ(SegmentRect(4, 5, TStep::Down), (TRect{92, 118, 97, 139}));
  EXPECT_EQ(SegmentRect(4, 5, TStep::Up), (TRect{92, 92, 97, 114}));
}

TEST(Colours, ReadBackAsCodes) {
  EXPECT_EQ(CodeOfColor(clBlack), ccObstacle);
  EXPECT_EQ(CodeOfColor(clRed), ccStart);
  EXPECT_EQ(CodeOfColor(clGreen), ccEnd);
  EXPECT_EQ(CodeOfColor(clWhite), ccFree);
  EXPECT_EQ(CodeOfColor(0x00FF00), std::nullopt); // bright green is not the board's green
  EXPECT_EQ(CodeOfColor(0xFFFFFFFF), std::nullopt);
}

} // namespace
} // namespace lee::test

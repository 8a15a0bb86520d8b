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

// Runs the wave over Cells and compares the result with the case's.
void ExpectWave(TArray Cells, const WaveCase &c) {
  int No = -7;
  PropagateWave(Cols(Cells), Rows(Cells), Cells, No);
  EXPECT_EQ(No, c.WaveNo);
  EXPECT_EQ(Show(Cells), Show(Grid(c.Expected)));
}

class WaveKnownAnswer : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveKnownAnswer, LeavesGridAndWaveNo) { ExpectWave(Board(GetParam().Input), GetParam()); }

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

// Grids that may hold wave numbers before the wave, read as tokens: a leftover number joins the
// pass of its number, and pass 252's 253s are start points for the rest of that pass.
class WaveFromGrid : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveFromGrid, LeavesGridAndWaveNo) { ExpectWave(Grid(GetParam().Input), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Wave, WaveFromGrid,
    ::testing::Values(
        WaveCase{
            "SeveralEndsInOneColumn", {"G . .", ". . .", "G . R"}, 1, {"G 1 2", "1 2 .", "G 1 R"}},
        WaveCase{"LeftoverNumberJoinsItsPass", {"G . . . . 3 . . R"}, 5, {"G 1 2 3 4 3 4 5 R"}},
        WaveCase{"LeftoverNumberWithoutEnd", {"1 . . R"}, 3, {"1 2 3 R"}},
        WaveCase{"LeftoverNumbersInOneColumn",
                 {"2 . .", ". # .", "5 . R"},
                 5,
                 {"2 3 4", "3 # 5", "5 6 R"}},
        WaveCase{"PassTwoFiftyTwoTouchesItsOwnWrite", {"252 . 252"}, 252, {"252 R 252"}},
        WaveCase{"PassTwoFiftyTwoWritesNextToStart", {"252 . R"}, 253, {"252 R R"}},
        WaveCase{"OnlyHighCodes", {"R 253", "# ."}, 253, {"R R", "# ."}}),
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

// A grid of one of three kinds: any byte at all, as a grid may hold when cells keep earlier codes;
// a board of end, start, free and obstacle cells; or such a board with leftover wave numbers.
TArray RandomCells(int W, int H, int Kind, std::mt19937 &Random) {
  TArray Cells(W, std::vector<std::uint8_t>(H));
  for (auto &Column : Cells)
    for (auto &c : Column) {
      const int r = std::uniform_int_distribution<int>(0, 999)(Random);
      if (Kind == 0)
        c = static_cast<std::uint8_t>(r % 256);
      else if (Kind == 1)
        c = r < 4 ? ccEnd : r < 8 ? ccStart : r < 300 ? ccObstacle : ccFree;
      else
        c = r < 3     ? ccEnd
            : r < 5   ? ccStart
            : r < 60  ? static_cast<std::uint8_t>(r % 254)
            : r < 250 ? ccObstacle
                      : ccFree;
    }
  return Cells;
}

// Whether the wave leaves Cells and WaveNo as the plain pass-scan does.
::testing::AssertionResult MatchesScan(TArray Cells) {
  const int W = Cols(Cells), H = Rows(Cells);
  TArray Want = Cells;
  int WantNo = -1, No = -1;
  PropagateWaveByScan(W, H, Want, WantNo);
  PropagateWave(W, H, Cells, No);
  if (No != WantNo)
    return ::testing::AssertionFailure() << "WaveNo " << No << ", the scan's " << WantNo;
  if (Cells != Want)
    return ::testing::AssertionFailure() << "the grid\n"
                                         << Show(Cells) << "\nis not the scan's\n"
                                         << Show(Want);
  return ::testing::AssertionSuccess();
}

// Random grids of every kind: the wave leaves what the plain pass-scan leaves.
TEST(Wave, MatchesThePassScanExactly) {
  std::mt19937 Random(31);
  for (int Round = 0; Round < 600; ++Round) {
    const int W = std::uniform_int_distribution<int>(1, 60)(Random);
    const int H = std::uniform_int_distribution<int>(1, 60)(Random);
    ASSERT_TRUE(MatchesScan(RandomCells(W, H, Round % 3, Random))) << "round " << Round;
  }
}

// Shapes beyond the largest board: one row, one column, more than 64 rows (a column takes several
// mask words), more columns than fit the wave's stack buffers.
struct ShapeCase {
  int Cols;
  int Rows;
};

class WaveShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(WaveShape, MatchesThePassScan) {
  const auto [W, H] = GetParam();
  std::mt19937 Random(static_cast<unsigned>(W * 1000 + H));
  for (int Round = 0; Round < 60; ++Round) {
    ASSERT_TRUE(MatchesScan(RandomCells(W, H, Round % 3, Random))) << "round " << Round;
  }
}

INSTANTIATE_TEST_SUITE_P(Wave, WaveShape,
                         ::testing::Values(ShapeCase{1, 1}, ShapeCase{300, 1}, ShapeCase{1, 300},
                                           ShapeCase{2, 64}, ShapeCase{2, 65}, ShapeCase{3, 130},
                                           ShapeCase{20, 200}, ShapeCase{64, 64}, ShapeCase{256, 2},
                                           ShapeCase{257, 3}, ShapeCase{70, 70}),
                         [](const auto &Info) {
                           return std::to_string(Info.param.Cols) + "x" +
                                  std::to_string(Info.param.Rows);
                         });

// A straight line of Length cells, end point first and start point last, along one row or one
// column: the numbers cross mask words and columns the way a corridor does.
struct LineCase {
  bool Vertical;
  int Length;
};

class WaveLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(WaveLine, NumbersTheLineUpToTouch) {
  const auto [Vertical, Length] = GetParam();
  const int W = Vertical ? 1 : Length, H = Vertical ? Length : 1;
  TArray Cells(W, std::vector<std::uint8_t>(H, ccFree));
  const auto At = [&](TArray &Grid, int k) -> std::uint8_t & {
    return Vertical ? Grid[0][k] : Grid[k][0];
  };
  At(Cells, 0) = ccEnd;
  At(Cells, Length - 1) = ccStart;
  const int Steps = Length - 1;
  const int Expected = std::min(Steps - 1, LastWavePass);
  TArray Want = Cells;
  for (int k = 1; k <= std::min(Expected, Steps - 1); ++k)
    At(Want, k) = static_cast<std::uint8_t>(k);

  int No = 0;
  PropagateWave(W, H, Cells, No);
  EXPECT_EQ(No, Expected);
  EXPECT_EQ(Cells, Want);
}

INSTANTIATE_TEST_SUITE_P(Wave, WaveLine,
                         ::testing::Values(LineCase{true, 2}, LineCase{true, 64},
                                           LineCase{true, 65}, LineCase{true, 129},
                                           LineCase{true, 254}, LineCase{true, 300},
                                           LineCase{false, 65}, LineCase{false, 257},
                                           LineCase{false, 300}),
                         [](const auto &Info) {
                           return std::string(Info.param.Vertical ? "Column" : "Row") +
                                  std::to_string(Info.param.Length);
                         });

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

struct PictureSizeCase {
  int Width, Height;
  bool Board;
};

class BoardPicture : public ::testing::TestWithParam<PictureSizeCase> {};

// A board picture is whole centimetres (84 pixels) on each side, from 1 to 15 of them.
TEST_P(BoardPicture, IsWholeCentimetresFromOneToFifteen) {
  EXPECT_EQ(IsBoardPicture(GetParam().Width, GetParam().Height), GetParam().Board);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, BoardPicture,
    ::testing::Values(PictureSizeCase{84, 84, true}, PictureSizeCase{168, 252, true},
                      PictureSizeCase{1260, 1260, true}, PictureSizeCase{1260, 84, true},
                      PictureSizeCase{0, 84, false}, PictureSizeCase{84, 0, false},
                      PictureSizeCase{1344, 84, false}, PictureSizeCase{84, 1344, false},
                      PictureSizeCase{85, 84, false}, PictureSizeCase{84, 83, false},
                      PictureSizeCase{21, 21, false}, PictureSizeCase{-84, 84, false}));

TEST(Geometry, BoardSidesInCentimetres) {
  EXPECT_FALSE(IsBoardCm(0));
  EXPECT_TRUE(IsBoardCm(1));
  EXPECT_TRUE(IsBoardCm(15));
  EXPECT_FALSE(IsBoardCm(16));
  EXPECT_FALSE(IsBoardCm(-1));
  EXPECT_EQ(CmPitch * MaxBoardCm, 1260);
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

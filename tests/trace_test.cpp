// The track's trace-back on a real picture: exact bars, unbroken tracks, bounded walks.
#include "picture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace lee::test {
namespace {

struct TraceCase {
  const char *Name;
  std::vector<std::string> Board;
  int WaveNo;
  TPoint From; // the start point walked from
  std::vector<TRect> Segments;
  TPoint Reached;
  std::vector<std::string> After;
};

class TraceKnownAnswer : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceKnownAnswer, DrawsDiscsThenOneBarPerStep) {
  const TraceCase &c = GetParam();
  PictureBoard b(c.Board);
  b.Plata->ReadCells();
  PropagateWave(b.Plata->CellsX, b.Plata->CellsY, Cells, WaveNo);
  ASSERT_EQ(WaveNo, c.WaveNo);

  std::vector<TRect> Drawn;
  int Updates = 0;
  b.Picture.SetRepaintHook([&](TRepaint Kind, const TRect &R) {
    if (Kind == TRepaint::Changed)
      Drawn.push_back(R);
    Updates += Kind == TRepaint::Update;
  });
  ASSERT_TRUE(b.Plata->DrawTrack());

  std::vector<TRect> Want = {DiscRect(c.From.X, c.From.Y), DiscRect(c.Reached.X, c.Reached.Y)};
  Want.insert(Want.end(), c.Segments.begin(), c.Segments.end());
  EXPECT_EQ(Drawn, Want);
  EXPECT_EQ(Updates, static_cast<int>(c.Segments.size()));
  EXPECT_EQ(WaveNo, -1);
  EXPECT_EQ((TPoint{b.Plata->StartX, b.Plata->StartY}), c.Reached);
  // The walked cells, start first: one more than the bars.
  ASSERT_EQ(b.Plata->Track.size(), c.Segments.size() + 1);
  EXPECT_EQ(b.Plata->Track.front(), c.From);
  EXPECT_EQ(b.Plata->Track.back(), c.Reached);
  EXPECT_EQ(b.Read(), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Trace, TraceKnownAnswer,
    ::testing::Values(
        TraceCase{"OneStepLeft",
                  {"........", "........", "........", "........", "........", "....GR.."},
                  0,
                  {5, 5},
                  {{92, 113, 115, 118}},
                  {4, 5},
                  {"........", "........", "........", "........", "........", "....##.."}},
        TraceCase{"ThreeStepsLeft",
                  {"G..R", "...."},
                  2,
                  {3, 0},
                  {{50, 8, 73, 13}, {29, 8, 52, 13}, {8, 8, 31, 13}},
                  {0, 0},
                  {"####", "...."}},
        TraceCase{"EndInTheTopRow",
                  {"R.G.", "...."},
                  1,
                  {0, 0},
                  {{13, 8, 34, 13}, {34, 8, 55, 13}},
                  {2, 0},
                  {"###.", "...."}},
        TraceCase{"RightThenDown",
                  {"R..", "...", "..G"},
                  3,
                  {0, 0},
                  {{13, 8, 34, 13}, {34, 8, 55, 13}, {50, 13, 55, 34}, {50, 34, 55, 55}},
                  {2, 2},
                  {"###", "..#", "..#"}},
        TraceCase{
            "UpAroundAWall",
            {"G#..", ".#..", "...R"},
            4,
            {3, 2},
            {{50, 50, 73, 55}, {29, 50, 52, 55}, {8, 50, 31, 55}, {8, 29, 13, 51}, {8, 8, 13, 30}},
            {0, 0},
            {"##..", "##..", "####"}},
        // The nearer of two end points is reached, and its disc is the one blackened.
        TraceCase{"TwoEndsNearerReached",
                  {"G.R....G"},
                  1,
                  {2, 0},
                  {{29, 8, 52, 13}, {8, 8, 31, 13}},
                  {0, 0},
                  {"###....G"}},
        // The recorded start (the last red disc) is as far as the touched one: it is walked.
        TraceCase{"TwoStartsEquallyFar",
                  {"R...G...R"},
                  3,
                  {8, 0},
                  {{155, 8, 178, 13}, {134, 8, 157, 13}, {113, 8, 136, 13}, {92, 8, 115, 13}},
                  {4, 0},
                  {"R...#####"}},
        // The recorded start is farther than the touched one: the touched one is walked.
        TraceCase{"TwoStartsNearerTouched",
                  {"R.G...R"},
                  1,
                  {0, 0},
                  {{13, 8, 34, 13}, {34, 8, 55, 13}},
                  {2, 0},
                  {"###...R"}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Trace, CornerBarsMeetInTheMiddleOfTheCornerCell) {
  PictureBoard b({"R..", "...", "..G"});
  ASSERT_TRUE(b.Route());
  // Corner cell (2, 0): the right bar ends at column 54, the down bar starts at row 13.
  for (int x = 29; x <= 54; ++x)
    EXPECT_EQ(b.Picture.Pixel(x, 10), clBlack) << x;
  for (int y = 8; y <= 54; ++y)
    EXPECT_EQ(b.Picture.Pixel(52, y), clBlack) << y;
  EXPECT_EQ(b.Picture.Pixel(55, 10), clWhite);
  EXPECT_EQ(b.Picture.Pixel(49, 14), clWhite);
}

TEST(Trace, SecondRunAfterSuccessFindsNoStartPoint) {
  PictureBoard b({"G..R", "...."});
  ASSERT_TRUE(b.Route());
  const QImage Routed = b.Picture.Image();
  const TPointsFound Found = b.Plata->ReadCells();
  EXPECT_EQ(Found.Starts, 0);
  EXPECT_EQ(Found.Ends, 0);
  EXPECT_EQ(Show(Cells), Show(Board({"####", "...."})));
  EXPECT_EQ((TPoint{b.Plata->StartX, b.Plata->StartY}), (TPoint{0, 0}));
  EXPECT_EQ((TPoint{b.Plata->EndX, b.Plata->EndY}), (TPoint{0, 0}));
  PropagateWave(4, 2, Cells, WaveNo);
  EXPECT_EQ(WaveNo, 253);
  // Asked to trace all the same, it finds nothing to walk and draws nothing.
  EXPECT_FALSE(b.Plata->DrawTrack());
  EXPECT_EQ(b.Picture.Image(), Routed);
  EXPECT_TRUE(b.Plata->Track.empty());
}

TEST(Trace, LaterTracksAvoidEarlierOnes) {
  PictureBoard b(8, 8);
  b.Put(0, 3, 'G');
  b.Put(5, 3, 'R');
  ASSERT_TRUE(b.Route());
  const std::vector<std::string> First = b.Read();
  EXPECT_EQ(First[3], "######..");

  b.Put(2, 0, 'G');
  b.Put(2, 6, 'R');
  ASSERT_TRUE(b.Route());
  EXPECT_EQ(WaveNo, -1);
  const std::vector<std::string> Second = b.Read();
  // Around the first track's right end, 14 steps, never through row 3's track.
  EXPECT_EQ(Second, (std::vector<std::string>{"..#.....", "..#.....", "..#####.", "#######.",
                                              "......#.", "......#.", "..#####.", "........"}));

  // A track across the whole board walls the two halves off from each other.
  PictureBoard Wall(8, 8);
  Wall.Put(0, 4, 'G');
  Wall.Put(7, 4, 'R');
  ASSERT_TRUE(Wall.Route());
  Wall.Put(3, 0, 'G');
  Wall.Put(3, 7, 'R');
  EXPECT_FALSE(Wall.Route());
  EXPECT_EQ(WaveNo, 253);
}

// The cells that turned black between two readings of the board.
std::set<std::pair<int, int>> Blackened(const std::vector<std::string> &Before,
                                        const std::vector<std::string> &After) {
  std::set<std::pair<int, int>> Cells;
  for (std::size_t y = 0; y < Before.size(); ++y)
    for (std::size_t x = 0; x < Before[y].size(); ++x) {
      if (Before[y][x] != After[y][x]) {
        EXPECT_EQ(After[y][x], '#') << "(" << x << ", " << y << ") changed to " << After[y][x];
        Cells.insert({static_cast<int>(x), static_cast<int>(y)});
      }
    }
  return Cells;
}

// Whether Chain is one unbroken 4-connected path of Length cells from From to To, and the
// picture is black along the line between the middles of each pair of neighbouring cells.
::testing::AssertionResult IsTrack(const TBoardSurface &Picture,
                                   const std::set<std::pair<int, int>> &Chain, TPoint From,
                                   TPoint To, int Length) {
  if (static_cast<int>(Chain.size()) != Length)
    return ::testing::AssertionFailure() << Chain.size() << " cells, not " << Length;
  std::set<std::pair<int, int>> Seen = {{From.X, From.Y}};
  TPoint At = From;
  while (!(At == To)) {
    bool Moved = false;
    for (const TNeighbour &d : NeighbourOrder) {
      const TPoint n{At.X + d.Dx, At.Y + d.Dy};
      if (!Chain.count({n.X, n.Y}) || Seen.count({n.X, n.Y}))
        continue;
      for (int k = 10; k <= 31; ++k) {
        const int x = CellPitch * At.X + 10 + d.Dx * (k - 10),
                  y = CellPitch * At.Y + 10 + d.Dy * (k - 10);
        if (Picture.Pixel(x, y) != clBlack)
          return ::testing::AssertionFailure() << "gap at pixel (" << x << ", " << y << ")";
      }
      Seen.insert({n.X, n.Y});
      At = n;
      Moved = true;
      break;
    }
    if (!Moved)
      return ::testing::AssertionFailure() << "chain broken at (" << At.X << ", " << At.Y << ")";
  }
  if (Seen.size() != Chain.size())
    return ::testing::AssertionFailure() << "chain has branches";
  return ::testing::AssertionSuccess();
}

bool OnlyBoardColours(const TBoardSurface &Picture) {
  for (int y = 0; y < Picture.Height(); ++y)
    for (int x = 0; x < Picture.Width(); ++x)
      if (!CodeOfColor(Picture.Pixel(x, y)))
        return false;
  return true;
}

// A random board of random size with random obstacles and the given numbers of discs.
std::vector<std::string> RandomBoard(std::mt19937 &Random, int Reds, int Greens) {
  const int W = std::uniform_int_distribution<int>(2, 24)(Random);
  const int H = std::uniform_int_distribution<int>(2, 24)(Random);
  const double Density = std::uniform_real_distribution<double>(0.0, 0.4)(Random);
  std::vector<std::string> Rows(H, std::string(W, '.'));
  for (auto &Row : Rows)
    for (char &c : Row)
      c = std::bernoulli_distribution(Density)(Random) ? '#' : '.';
  std::uniform_int_distribution<int> X(0, W - 1), Y(0, H - 1);
  for (int i = 0; i < Reds + Greens; ++i)
    Rows[Y(Random)][X(Random)] = i < Reds ? 'R' : 'G';
  return Rows;
}

TEST(Trace, RandomBoardsGiveUnbrokenBlackTracks) {
  std::mt19937 Random(4);
  int Routed = 0;
  for (int Round = 0; Round < 300; ++Round) {
    const std::vector<std::string> Rows = RandomBoard(Random, 1, 1);
    PictureBoard b(Rows);
    const std::vector<std::string> Before = b.Read();
    const TPointsFound Found = b.Plata->ReadCells();
    if (Found.Starts != 1 || Found.Ends != 1)
      continue; // the two discs fell on one cell
    const TPoint Start{b.Plata->StartX, b.Plata->StartY}, End{b.Plata->EndX, b.Plata->EndY};
    PropagateWave(b.Plata->CellsX, b.Plata->CellsY, Cells, WaveNo);
    const int Traced = WaveNo;
    SCOPED_TRACE(::testing::PrintToString(Rows));
    if (Traced > MaxTracedWaveNo)
      continue;
    ASSERT_TRUE(b.Plata->DrawTrack());
    ++Routed;
    EXPECT_EQ(WaveNo, -1);
    EXPECT_EQ((TPoint{b.Plata->StartX, b.Plata->StartY}), End);
    const auto Chain = Blackened(Before, b.Read());
    EXPECT_TRUE(IsTrack(b.Picture, Chain, Start, End, Traced + 2));
    EXPECT_EQ(b.Plata->Track.size(), Chain.size());
    for (const TPoint p : b.Plata->Track)
      EXPECT_TRUE(Chain.count({p.X, p.Y})) << p.X << ", " << p.Y;
    EXPECT_TRUE(OnlyBoardColours(b.Picture));
  }
  EXPECT_GT(Routed, 100);
}

TEST(Trace, RandomBoardsWithSeveralDiscsEndOnAnEndPoint) {
  std::mt19937 Random(5);
  int Routed = 0;
  for (int Round = 0; Round < 300; ++Round) {
    const int Reds = std::uniform_int_distribution<int>(1, 4)(Random);
    const int Greens = std::uniform_int_distribution<int>(1, 4)(Random);
    const std::vector<std::string> Rows = RandomBoard(Random, Reds, Greens);
    PictureBoard b(Rows);
    const std::vector<std::string> Before = b.Read();
    b.Plata->ReadCells();
    PropagateWave(b.Plata->CellsX, b.Plata->CellsY, Cells, WaveNo);
    const int Traced = WaveNo;
    SCOPED_TRACE(::testing::PrintToString(Rows));
    if (Traced > MaxTracedWaveNo)
      continue;
    ASSERT_TRUE(b.Plata->DrawTrack());
    ++Routed;
    EXPECT_EQ(WaveNo, -1);
    const TPoint Reached{b.Plata->StartX, b.Plata->StartY};
    EXPECT_EQ(Before[Reached.Y][Reached.X], 'G');
    // The walk began on a red disc Traced + 1 steps away; only the chain turned black.
    const auto Chain = Blackened(Before, b.Read());
    ASSERT_EQ(static_cast<int>(Chain.size()), Traced + 2);
    int RedEnds = 0;
    for (const auto &[x, y] : Chain)
      if (Before[y][x] == 'R' && IsTrack(b.Picture, Chain, {x, y}, Reached, Traced + 2))
        ++RedEnds;
    EXPECT_EQ(RedEnds, 1);
    EXPECT_TRUE(OnlyBoardColours(b.Picture));
  }
  EXPECT_GT(Routed, 100);
}

} // namespace
} // namespace lee::test

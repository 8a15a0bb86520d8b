// The board picture surface: lines, discs, fills, exact colours, reads off the surface, repaints.
#include "surface/BoardSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lee {
namespace {

// A TColor keeps red in its low byte and blue in its third, the reverse of QRgb, so 0x0000FF is
// red. Green is the half-bright 0x80.
constexpr TColor Black = 0x000000, Red = 0x0000FF, Green = 0x008000, White = 0xFFFFFF;

// The picture as rows of one symbol per pixel: '.' white, '#' black, 'r' red, 'g' green.
std::vector<std::string> Map(const TBoardSurface &s) {
  std::vector<std::string> Rows;
  for (int y = 0; y < s.Height(); ++y) {
    Rows.emplace_back();
    for (int x = 0; x < s.Width(); ++x) {
      const TColor c = s.Pixel(x, y);
      // Any other colour becomes '?', so a blended edge pixel from smoothed drawing would show up
      // in a comparison.
      Rows.back() += c == White ? '.' : c == Black ? '#' : c == Red ? 'r' : c == Green ? 'g' : '?';
    }
  }
  return Rows;
}

// Whether exactly the pixels of R hold Inside and every other pixel holds Outside.
::testing::AssertionResult Covers(const TBoardSurface &s, const TRect &R, TColor Inside,
                                  TColor Outside) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      // Right and Bottom are exclusive. An empty R has no inside, so passing {} checks that the
      // entire surface holds Outside.
      const bool In = x >= R.Left && x < R.Right && y >= R.Top && y < R.Bottom;
      if (s.Pixel(x, y) != (In ? Inside : Outside))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
    }
  return ::testing::AssertionSuccess();
}

TEST(Surface, StartsWhiteWithBlackPenAndWhiteBrush) {
  TBoardSurface s(30, 20);
  EXPECT_EQ(s.Width(), 30);
  EXPECT_EQ(s.Height(), 20);
  EXPECT_EQ(s.PenColor(), Black);
  EXPECT_EQ(s.BrushColor(), White);
  EXPECT_TRUE(Covers(s, {}, White, White));
}

// Covered is the half-open rectangle of pixels that must turn black, already cut to the 30 x 30
// surface; it is empty when nothing may be drawn.
struct LineCase {
  const char *Name;
  TPoint From, To;
  TRect Covered;
};

class SurfaceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SurfaceLine, CoversStartStopsShortOfEnd) {
  const LineCase &c = GetParam();
  TBoardSurface s(30, 30);
  s.SetPenColor(Black);
  s.MoveTo(c.From.X, c.From.Y);
  s.LineTo(c.To.X, c.To.Y);
  EXPECT_TRUE(Covers(s, c.Covered, Black, White));
  // The pen moves to the full end point even where drawing was clipped: PastTheEdge paints columns
  // 0 to 29 but leaves the pen at x = 40.
  EXPECT_EQ(s.PenPos(), c.To);
}

// The end pixel is left out in whichever direction the line runs. Leftwards from 10 to 3 paints
// columns 10 down to 4, hence {4, 5, 11, 6}, and ZeroLength paints nothing.
INSTANTIATE_TEST_SUITE_P(Surface, SurfaceLine,
                         ::testing::Values(LineCase{"Rightwards", {3, 5}, {10, 5}, {3, 5, 10, 6}},
                                           LineCase{"Leftwards", {10, 5}, {3, 5}, {4, 5, 11, 6}},
                                           LineCase{"Downwards", {7, 2}, {7, 21}, {7, 2, 8, 21}},
                                           LineCase{"Upwards", {7, 21}, {7, 2}, {7, 3, 8, 22}},
                                           LineCase{"OnePixel", {4, 4}, {5, 4}, {4, 4, 5, 5}},
                                           LineCase{"ZeroLength", {4, 4}, {4, 4}, {}},
                                           LineCase{
                                               "PastTheEdge", {0, 21}, {40, 21}, {0, 21, 30, 22}},
                                           LineCase{"OffTheSurface", {0, 30}, {30, 30}, {}}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Surface, SlantedLineLeavesItsEndPixel) {
  TBoardSurface s(20, 20);
  s.MoveTo(2, 2);
  s.LineTo(12, 7);
  EXPECT_EQ(s.Pixel(2, 2), Black);
  EXPECT_EQ(s.Pixel(12, 7), White);
  // At x = 7 the line is halfway, at y = 2 + 5 * 5 / 10 = 4.5, so either neighbouring row is
  // accepted.
  EXPECT_EQ(s.Pixel(7, 4) == Black || s.Pixel(7, 5) == Black, true);
}

TEST(Surface, DiscOfOneCellStaysInsideItsRectangle) {
  // The disc of cell (0, 0): ellipse in (2, 2, 21, 21), pen black, brush red.
  TBoardSurface s(23, 23);
  s.SetBrushColor(Red);
  s.Ellipse({2, 2, 21, 21});
  // The outline lies inside the rectangle: it touches columns and rows 2 and 20, while 21, the
  // exclusive edge, stays white. Comparing whole rows also fixes the exact shape of the rim.
  const std::vector<std::string> Want = {
      ".......................", ".......................", ".........#####.........",
      ".......##rrrrr##.......", ".....##rrrrrrrrr##.....", "....#rrrrrrrrrrrrr#....",
      "....#rrrrrrrrrrrrr#....", "...#rrrrrrrrrrrrrrr#...", "...#rrrrrrrrrrrrrrr#...",
      "..#rrrrrrrrrrrrrrrrr#..", "..#rrrrrrrrrrrrrrrrr#..", "..#rrrrrrrrrrrrrrrrr#..",
      "..#rrrrrrrrrrrrrrrrr#..", "..#rrrrrrrrrrrrrrrrr#..", "...#rrrrrrrrrrrrrrr#...",
      "...#rrrrrrrrrrrrrrr#...", "....#rrrrrrrrrrrrr#....", "....#rrrrrrrrrrrrr#....",
      ".....##rrrrrrrrr##.....", ".......##rrrrr##.......", ".........#####.........",
      ".......................", "......................."};
  EXPECT_EQ(Map(s), Want);
  EXPECT_EQ(s.Pixel(8, 8), Red);
}

// The fill uses the brush alone. The pen is still black here, so an outline drawn with it would
// break the check at the rectangle's border.
TEST(Surface, FillCoversExactlyTheRectangle) {
  TBoardSurface s(30, 30);
  s.SetBrushColor(Green);
  s.FillRect({1, 1, 21, 21});
  EXPECT_TRUE(Covers(s, {1, 1, 21, 21}, Green, White));
  s.FillRect({5, 5, 5, 9}); // empty: nothing
  EXPECT_TRUE(Covers(s, {1, 1, 21, 21}, Green, White));
}

class SurfaceColour : public ::testing::TestWithParam<TColor> {};

// Row 0 is drawn over by the line, so (1, 1) reads a filled pixel and (3, 0) the last pixel before
// the line's excluded end at x = 4.
TEST_P(SurfaceColour, ReadsBackExactly) {
  const TColor c = GetParam();
  TBoardSurface s(4, 4);
  s.SetBrushColor(c);
  s.FillRect({0, 0, 4, 4});
  s.SetPenColor(c);
  s.MoveTo(0, 0);
  s.LineTo(4, 0);
  EXPECT_EQ(s.Pixel(1, 1), c);
  EXPECT_EQ(s.Pixel(3, 0), c);
  EXPECT_EQ(FromQRgb(ToQRgb(c)), c);
}

// 0x123456 has three different bytes, so a conversion that swapped or lost a channel in one
// direction would not return it.
INSTANTIATE_TEST_SUITE_P(Surface, SurfaceColour,
                         ::testing::Values(Black, Red, Green, White, TColor{0x123456}));

TEST(Surface, RedLivesInTheLowByte) {
  EXPECT_EQ(ToQRgb(Red), qRgb(255, 0, 0));
  EXPECT_EQ(ToQRgb(Green), qRgb(0, 128, 0));
  // qRgb sets the alpha byte to 255, and the expected value has none: FromQRgb must drop it, or
  // colours read from an image would not equal the plain constants.
  EXPECT_EQ(FromQRgb(qRgb(0, 0, 255)), TColor{0xFF0000});
}

TEST(Surface, OutsideReadsAsNoBoardColour) {
  TBoardSurface s(10, 10);
  // One point just beyond each edge; with a width and height of 10, the last valid index is 9.
  for (const TPoint p : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{10, 0}, TPoint{0, 10}}) {
    const TColor c = s.Pixel(p.X, p.Y);
    EXPECT_EQ(c, OutsideColor);
    EXPECT_NE(c, Black);
    EXPECT_NE(c, Red);
    EXPECT_NE(c, Green);
    EXPECT_NE(c, White);
  }
}

// Pen, brush, pixels and position are all moved off their defaults first, so that the checks after
// Reset show each one restored and not merely untouched.
TEST(Surface, ResetGivesAFreshWhitePictureOfTheNewSize) {
  TBoardSurface s(10, 10);
  s.SetPenColor(Red);
  s.SetBrushColor(Green);
  s.FillRect({0, 0, 10, 10});
  s.MoveTo(3, 3);
  s.Reset(40, 20);
  EXPECT_EQ(s.Width(), 40);
  EXPECT_EQ(s.Height(), 20);
  EXPECT_TRUE(Covers(s, {}, White, White));
  EXPECT_EQ(s.PenColor(), Black);
  EXPECT_EQ(s.BrushColor(), White);
  EXPECT_EQ(s.PenPos(), (TPoint{0, 0}));
}

// Drawing reports its own rectangle at once as Changed, and the surface also gathers these areas
// until Refresh or Update hands them on and starts afresh. Setting a colour or moving the pen
// reports nothing.
TEST(Surface, RepaintsReachTheHookWithWhatChanged) {
  TBoardSurface s(50, 50);
  s.Refresh(); // nothing connected: nothing happens
  struct Call {
    TRepaint Kind;
    TRect Rect;
    bool operator==(const Call &) const = default;
  };
  std::vector<Call> Calls;
  s.SetRepaintHook([&](TRepaint Kind, const TRect &R) { Calls.push_back({Kind, R}); });
  s.SetBrushColor(Black);
  s.FillRect({1, 1, 5, 5});
  s.Ellipse({10, 10, 20, 20});
  // Passes on the bounding rectangle of both shapes: {1, 1, 5, 5} and {10, 10, 20, 20} join to {1,
  // 1, 20, 20}.
  s.Refresh();
  s.MoveTo(0, 30);
  s.LineTo(4, 30);
  // Reports the line only, because Refresh has already cleared the earlier area. The second Update
  // still reaches the hook, with an empty rectangle.
  s.Update();
  s.Update();
  const std::vector<Call> Want = {
      {TRepaint::Changed, {1, 1, 5, 5}},   {TRepaint::Changed, {10, 10, 20, 20}},
      {TRepaint::Refresh, {1, 1, 20, 20}}, {TRepaint::Changed, {0, 30, 4, 31}},
      {TRepaint::Update, {0, 30, 4, 31}},  {TRepaint::Update, {}}};
  EXPECT_EQ(Calls.size(), Want.size());
  // The size check above does not stop the test, so the loop is bounded by the shorter list; a
  // missing or extra call then still shows where the sequences part.
  for (std::size_t i = 0; i < std::min(Calls.size(), Want.size()); ++i) {
    EXPECT_EQ(Calls[i].Kind, Want[i].Kind) << i;
    EXPECT_EQ(Calls[i].Rect, Want[i].Rect) << i;
  }
}

} // namespace
} // namespace lee

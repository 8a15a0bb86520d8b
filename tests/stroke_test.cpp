// The cells a painted stroke crosses.
#include "routing/Stroke.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace lee {

// GoogleTest finds this by argument-dependent lookup, so it stands directly in lee and not in the
// unnamed namespace below; a failed comparison then lists its cells as (x, y).
void PrintTo(const TPoint &p, std::ostream *Out) { *Out << "(" << p.X << ", " << p.Y << ")"; }

namespace {

// From and To are picture pixels, while Cells holds column and row numbers.
struct StrokeCase {
  const char *Name;
  TPoint From, To;
  // Compared as a vector, so order and repeats count: Backwards must give columns 3, 2, 1, 0. It
  // is empty when the stroke never touches the picture.
  std::vector<TPoint> Cells;
};

class StrokeWalk : public ::testing::TestWithParam<StrokeCase> {};

// On a picture of 4 x 3 cells (84 x 63 pixels).
TEST_P(StrokeWalk, CrossesEveryCellOnTheWayOnce) {
  // A cell is 21 pixels wide and high, so x = 20 still lies in column 0 and x = 21 opens column 1.
  EXPECT_EQ(StrokeCells(GetParam().From, GetParam().To, 84, 63), GetParam().Cells);
}

INSTANTIATE_TEST_SUITE_P(
    Stroke, StrokeWalk,
    ::testing::Values(StrokeCase{"Press", {10, 10}, {10, 10}, {{0, 0}}},
                      StrokeCase{"InsideOneCell", {1, 1}, {19, 19}, {{0, 0}}},
                      StrokeCase{"OntoTheLatticeLine", {20, 5}, {21, 5}, {{0, 0}, {1, 0}}},
                      StrokeCase{"FastAcross", {5, 5}, {80, 5}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                      StrokeCase{"Backwards", {80, 50}, {5, 50}, {{3, 2}, {2, 2}, {1, 2}, {0, 2}}},
                      StrokeCase{"Diagonal", {0, 0}, {62, 62}, {{0, 0}, {1, 1}, {2, 2}}},
                      // A shallow slope reaches row 1 (y = 21) at x = 50, in column 2.
                      StrokeCase{
                          "Shallow", {0, 15}, {83, 25}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}},
                      StrokeCase{"OutAndBack", {-30, 10}, {30, 10}, {{0, 0}, {1, 0}}},
                      StrokeCase{"WhollyOutside", {-5, -5}, {-50, -40}, {}},
                      StrokeCase{"PastTheBottomEdge", {10, 50}, {10, 200}, {{0, 2}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee

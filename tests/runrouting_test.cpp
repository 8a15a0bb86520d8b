// One Run on a picture: its outcome, and the points erased after a failure.
#include "picture.h"

#include <gtest/gtest.h>

namespace lee::test {
namespace {

TEST(RunRouting, RoutedRunReportsWhatItReadAndLeavesTheTrack) {
  PictureBoard b({"G..#", "...#", "...R"});
  const TRunOutcome o = RunRouting(*b.Plata);
  EXPECT_TRUE(o.Routed);
  EXPECT_EQ(o.Found.Starts, 1);
  EXPECT_EQ(o.Found.Ends, 1);
  EXPECT_EQ(o.WaveNo, 4);
  EXPECT_EQ(o.Read, Board({"G..#", "...#", "...R"}));
  EXPECT_EQ(b.Plata->Track.size(), 6u);
  EXPECT_EQ(b.Read(), (std::vector<std::string>{"#..#", "#..#", "####"}));
}

struct FailCase {
  const char *Name;
  std::vector<std::string> Board;
  bool Routed;
  int WaveNo;
  std::vector<std::string> AfterErase;
};

class RunFailure : public ::testing::TestWithParam<FailCase> {};

// A Run that does not route leaves no track, and erasing takes away only the kinds of point it
// read: a position left from an earlier Run (0, 0 here) is never filled.
TEST_P(RunFailure, LeavesNoTrackAndErasesOnlyWhatItRead) {
  const FailCase &c = GetParam();
  PictureBoard b(c.Board);
  b.Plata->Track = {{9, 9}};
  const TRunOutcome o = RunRouting(*b.Plata);
  EXPECT_EQ(o.Routed, c.Routed);
  EXPECT_EQ(o.WaveNo, c.WaveNo);
  EXPECT_TRUE(b.Plata->Track.empty());
  ErasePoints(*b.Plata, o);
  EXPECT_EQ(b.Read(), c.AfterErase);
}

INSTANTIATE_TEST_SUITE_P(
    RunRouting, RunFailure,
    ::testing::Values(
        FailCase{"WalledOff", {"#...", "##.G", "R#.."}, false, 253, {"#...", "##..", ".#.."}},
        FailCase{"NoStart", {"#...", "...G"}, false, 253, {"#...", "...."}},
        FailCase{"NoEnd", {"#..R", "...."}, false, 253, {"#...", "...."}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::test

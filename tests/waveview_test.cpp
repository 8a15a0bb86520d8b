// The wave view's model and a Run's figures.
#include "boards.h"
#include "routing/WaveView.h"

#include <gtest/gtest.h>

namespace lee::test {
namespace {

// The numbers the model shows, as token rows: '-' for a cell not numbered.
std::vector<std::string> Numbers(const TWaveModel &m) {
  std::vector<std::string> Rows(m.Rows());
  for (int y = 0; y < m.Rows(); ++y)
    for (int x = 0; x < m.Cols(); ++x) {
      if (x > 0)
        Rows[y] += ' ';
      const int n = m.Number(x, y);
      Rows[y] += n == TWaveModel::NotReached ? std::string("-") : std::to_string(n);
    }
  return Rows;
}

TWaveModel Wave(const std::vector<std::string> &Rows, int &No, std::vector<TPoint> Track = {}) {
  const TArray Read = Board(Rows);
  TArray Waved = Read;
  PropagateWave(Cols(Read), test::Rows(Read), Waved, No);
  return TWaveModel(Read, Waved, std::move(Track));
}

TEST(WaveModel, ShowsTheNumbersTheWaveLeft) {
  int No = 0;
  const TWaveModel m = Wave({"G..R", "..#.", "...."}, No);
  EXPECT_EQ(No, 2);
  EXPECT_EQ(Numbers(m), (std::vector<std::string>{"0 1 2 -", "1 2 - -", "2 3 - -"}));
  EXPECT_EQ(m.MaxNumber(), 3);
  EXPECT_EQ(m.Reached(), 6);
  EXPECT_TRUE(m.IsEnd(0, 0));
  EXPECT_TRUE(m.IsStart(3, 0));
  EXPECT_FALSE(m.IsStart(2, 1)); // an obstacle
}

TEST(WaveModel, CellsWrittenInPassTwoFiftyTwoShowAsReached) {
  TArray Read;
  const std::vector<TPoint> Path = CorridorRoute(Read, 254);
  TArray Waved = Read;
  int No = 0;
  PropagateWave(60, 60, Waved, No);
  const TWaveModel m(Read, Waved, {});
  EXPECT_EQ(m.Number(Path[253].X, Path[253].Y), 253);
  EXPECT_EQ(m.Number(Path[252].X, Path[252].Y), 252);
  EXPECT_TRUE(m.IsStart(Path[254].X, Path[254].Y));
  EXPECT_EQ(m.MaxNumber(), 253);
  EXPECT_EQ(m.Reached(), 253);
}

TEST(WaveModel, ReplayFramesShowNumbersThenTheTrack) {
  int No = 0;
  const TWaveModel m = Wave({"G..R"}, No, {{3, 0}, {2, 0}, {1, 0}, {0, 0}});
  EXPECT_EQ(m.LastFrame(), 2 + 4);
  for (int Frame = 0; Frame <= m.LastFrame(); ++Frame) {
    EXPECT_TRUE(m.Shows(Frame, 0, 0)) << Frame;
    EXPECT_EQ(m.Shows(Frame, 1, 0), Frame >= 1) << Frame;
    EXPECT_EQ(m.Shows(Frame, 2, 0), Frame >= 2) << Frame;
    EXPECT_FALSE(m.Shows(Frame, 3, 0)) << Frame;
    EXPECT_EQ(m.TrackShown(Frame), std::max(0, Frame - 2)) << Frame;
  }
}

struct ReportCase {
  const char *Name;
  std::vector<std::string> Board;
  TRunFailure Failure;
  int Passes;
};

class RunReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RunReport, SaysWhatTheRunDid) {
  const ReportCase &c = GetParam();
  const TArray Read = Board(c.Board);
  TArray Waved = Read;
  int No = 0;
  PropagateWave(Cols(Read), Rows(Read), Waved, No);
  int Starts = 0, Ends = 0;
  for (const auto &Column : Read)
    for (const std::uint8_t Code : Column) {
      Starts += Code == ccStart;
      Ends += Code == ccEnd;
    }
  std::vector<TPoint> Track;
  if (c.Failure == TRunFailure::None)
    Track.assign(static_cast<std::size_t>(No) + 2, TPoint{});
  const TWaveModel m(Read, Waved, Track);
  const TRunReport r = ReportRun(Read, m, No, Starts, Ends, 0.5);
  EXPECT_EQ(r.Failure, c.Failure);
  EXPECT_EQ(r.Passes, c.Passes);
  EXPECT_EQ(r.WaveCells, m.Reached());
  EXPECT_EQ(r.TrackCells, static_cast<int>(Track.size()));
  EXPECT_DOUBLE_EQ(r.Milliseconds, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    WaveModel, RunReport,
    ::testing::Values(ReportCase{"Routed", {"G..R", "...."}, TRunFailure::None, 3},
                      ReportCase{"NoStart", {"G...", "...."}, TRunFailure::NoStart, 254},
                      ReportCase{"NoEnd", {"R...", "...."}, TRunFailure::NoEnd, 254},
                      ReportCase{"NeitherPoint", {"....", "...."}, TRunFailure::NoStart, 254},
                      ReportCase{"WalledOff", {"G#R.", "##.."}, TRunFailure::WalledOff, 254}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(WaveModel, ReportsARouteTooLongToTrace) {
  for (const int Steps : {252, 300}) {
    TArray Read;
    CorridorRoute(Read, Steps);
    TArray Waved = Read;
    int No = 0;
    PropagateWave(60, 60, Waved, No);
    const TWaveModel m(Read, Waved, {});
    const TRunReport r = ReportRun(Read, m, No, 1, 1, 0);
    EXPECT_EQ(r.Failure, TRunFailure::TooLong) << Steps;
    EXPECT_EQ(r.Passes, std::min(No, 253) + 1) << Steps;
  }
}

} // namespace
} // namespace lee::test

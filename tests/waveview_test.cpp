// The wave view's model and a Run's figures.
#include "boards.h"
#include "routing/WaveView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace lee::test {
namespace {

// The numbers the model shows, as token rows: '-' for a cell not numbered.
std::vector<std::string> Numbers(const TWaveModel &m) {
  // Each row is a line of tokens split by spaces, since a cell's number can have up to three
  // digits.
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

// Runs a wave over the board drawn in Rows and wraps the outcome in a model. PropagateWave numbers
// Waved in place and leaves its last pass in No, while Read keeps the board as it was, because the
// model needs both states. Track goes in as given, so a test can hand over a path that no trace
// would produce.
TWaveModel Wave(const std::vector<std::string> &Rows, int &No, std::vector<TPoint> Track = {}) {
  const TArray Read = Board(Rows);
  TArray Waved = Read;
  // The parameter Rows hides the function of that name, hence the qualified test::Rows.
  PropagateWave(Cols(Read), test::Rows(Read), Waved, No);
  return TWaveModel(Read, Waved, std::move(Track));
}

TEST(WaveModel, ShowsTheNumbersTheWaveLeft) {
  int No = 0;
  const TWaveModel m = Wave({"G..R", "..#.", "...."}, No);
  // Pass n writes n + 1 beside the cells that hold n. Pass 2 meets the start point at (3, 0)
  // beside the 2 at (2, 0), and it also leaves the 3 at (1, 2), so the highest number is one above
  // No.
  EXPECT_EQ(No, 2);
  EXPECT_EQ(Numbers(m), (std::vector<std::string>{"0 1 2 -", "1 2 - -", "2 3 - -"}));
  EXPECT_EQ(m.MaxNumber(), 3);
  // Seven cells show a number, but the end point's 0 does not count as reached.
  EXPECT_EQ(m.Reached(), 6);
  EXPECT_TRUE(m.IsEnd(0, 0));
  EXPECT_TRUE(m.IsStart(3, 0));
  EXPECT_FALSE(m.IsStart(2, 1)); // an obstacle
}

TEST(WaveModel, CellsWrittenInPassTwoFiftyTwoShowAsReached) {
  TArray Read;
  // Path[i] lies i steps from the end point, so with 254 steps the start is Path[254] and the last
  // numbered cell is Path[253].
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
  // Frames 0 to 2 bring in the numbers and frames 3 to 6 the four track cells, one a frame.
  EXPECT_EQ(m.LastFrame(), 2 + 4);
  for (int Frame = 0; Frame <= m.LastFrame(); ++Frame) {
    EXPECT_TRUE(m.Shows(Frame, 0, 0)) << Frame;
    EXPECT_EQ(m.Shows(Frame, 1, 0), Frame >= 1) << Frame;
    EXPECT_EQ(m.Shows(Frame, 2, 0), Frame >= 2) << Frame;
    // The start point has no number, so Shows stays false for it even once the track is drawn.
    EXPECT_FALSE(m.Shows(Frame, 3, 0)) << Frame;
    EXPECT_EQ(m.TrackShown(Frame), std::max(0, Frame - 2)) << Frame;
  }
}

// What a frame shows over each cell, one letter a cell: 'G' and 'R' end and start frames, 'n' a
// number, 't' the track, 'u' a track cell not shown yet, '.' the picture.
std::vector<std::string> Looks(const TWaveModel &m, int Frame) {
  std::vector<std::string> Rows(m.Rows(), std::string(m.Cols(), '?'));
  // The look's enum value picks the letter, so the string must keep the order of TCellLook:
  // picture, number, track, untraced, end, start.
  for (int y = 0; y < m.Rows(); ++y)
    for (int x = 0; x < m.Cols(); ++x)
      Rows[y][x] = ".ntuGR"[static_cast<int>(m.Look(Frame, x, y))];
  return Rows;
}

TEST(WaveModel, TrackIndexIsWhereTheTrackFirstPasses) {
  int No = 0;
  // A track that passes (1, 0) twice keeps its first visit; one cell lies off the board.
  const TWaveModel m = Wave({"G..R", "...."}, No, {{3, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 0}, {9, 9}});
  EXPECT_EQ(m.TrackIndex(3, 0), 0);
  EXPECT_EQ(m.TrackIndex(2, 0), 1);
  EXPECT_EQ(m.TrackIndex(1, 0), 2);
  EXPECT_EQ(m.TrackIndex(1, 1), 3);
  // The end point gets no index here because this track stops short of it.
  EXPECT_EQ(m.TrackIndex(0, 0), TWaveModel::NotOnTrack);
  EXPECT_EQ(m.TrackIndex(3, 1), TWaveModel::NotOnTrack);
}

TEST(WaveModel, EachFrameShowsNumbersThenTheTrackFromTheStart) {
  int No = 0;
  const TWaveModel m = Wave({"G..R", "..#.", "...."}, No, {{3, 0}, {2, 0}, {1, 0}, {0, 0}});
  ASSERT_EQ(m.MaxNumber(), 3);
  // In frame 5 two track cells are shown, the start and (2, 0), so (2, 0) turns from 'n' to 't'.
  // Frame 6 does the same for (1, 0).
  const std::vector<std::vector<std::string>> Want = {
      {"GuuR", "....", "...."}, // frame 0: the track's cells look as before the Run
      {"GnuR", "n...", "...."},
      {"GnnR", "nn..", "n..."},
      {"GnnR", "nn..", "nn.."},
      {"GnnR", "nn..", "nn.."}, // frame 4 shows the start, which keeps its frame
      {"GntR", "nn..", "nn.."},
      {"GttR", "nn..", "nn.."},
      {"GttR", "nn..", "nn.."}, // the last frame reaches the end point
  };
  // Must stop the test on a mismatch, because the loop below indexes Want by frame.
  ASSERT_EQ(m.LastFrame() + 1, static_cast<int>(Want.size()));
  for (int Frame = 0; Frame <= m.LastFrame(); ++Frame)
    EXPECT_EQ(Looks(m, Frame), Want[Frame]) << "frame " << Frame;
}

// Track is handed to the model as it stands and need not follow the wave's numbers.
struct ChangesCase {
  const char *Name;
  std::vector<std::string> Board;
  std::vector<TPoint> Track;
};

class FrameChanges : public ::testing::TestWithParam<ChangesCase> {};

// Between any two frames, forwards or back, FrameChanges lists exactly the cells whose look
// differs, each once.
TEST_P(FrameChanges, AreTheCellsWhoseLookDiffers) {
  int No = 0;
  const TWaveModel m = Wave(GetParam().Board, No, GetParam().Track);
  // The range runs one frame past either end, so Look and FrameChanges must agree on frames -1 and
  // LastFrame() + 1 too.
  for (int From = -1; From <= m.LastFrame() + 1; ++From)
    for (int To = -1; To <= m.LastFrame() + 1; ++To) {
      // The expected set comes from comparing the looks of the whole board, so it does not depend
      // on how FrameChanges builds its list.
      std::set<std::pair<int, int>> Want;
      for (int x = 0; x < m.Cols(); ++x)
        for (int y = 0; y < m.Rows(); ++y)
          if (m.Look(From, x, y) != m.Look(To, x, y))
            Want.insert({x, y});
      const std::vector<TPoint> Got = m.FrameChanges(From, To);
      std::set<std::pair<int, int>> GotSet;
      for (const TPoint p : Got)
        GotSet.insert({p.X, p.Y});
      EXPECT_EQ(GotSet, Want) << From << " -> " << To;
      // A set swallows duplicates, so a cell listed twice passes the comparison above and shows up
      // only as a longer Got.
      EXPECT_EQ(Got.size(), GotSet.size()) << From << " -> " << To;
    }
}

// A random board's track: from its start point down the falling numbers to the end point.
ChangesCase RandomBoard() {
  // The fixed seed gives the same walls on each run, since the standard defines the output of
  // mt19937.
  std::mt19937 Random(11);
  std::vector<std::string> Rows(9, std::string(12, '.'));
  for (auto &Row : Rows)
    for (char &c : Row)
      c = Random() % 4 == 0 ? '#' : '.';
  Rows[0][0] = 'G';
  Rows[8][11] = 'R';
  // Opens both neighbours of the start point in its corner, so that no wall directly beside it
  // shuts it in.
  Rows[8][10] = Rows[7][11] = '.';
  const TArray Read = Board(Rows);
  TArray Waved = Read;
  int No = 0;
  PropagateWave(Cols(Read), test::Rows(Read), Waved, No);
  std::vector<TPoint> Track = {{11, 8}};
  // No is the pass that met the start, so a neighbour of the start holds No, and each turn steps
  // to a cell one lower. With No at 2 the loop adds the cells numbered 2 and 1; the end point
  // follows after it. Where several neighbours fit, the first in NeighbourOrder is taken.
  for (int n = No; n > 0; --n) {
    const TPoint p = Track.back();
    for (const TNeighbour &s : NeighbourOrder) {
      const int x = p.X + s.Dx, y = p.Y + s.Dy;
      // The bounds come first in the condition, because Waved may only be indexed on the board.
      if (x >= 0 && y >= 0 && x < Cols(Read) && y < test::Rows(Read) && Waved[x][y] == n) {
        Track.push_back({x, y});
        break;
      }
    }
  }
  Track.push_back({0, 0});
  return {"RandomWallsTraced", Rows, Track};
}

INSTANTIATE_TEST_SUITE_P(
    WaveModel, FrameChanges,
    ::testing::Values(
        ChangesCase{"Traced", {"G..R", "..#.", "...."}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        ChangesCase{"NoTrack", {"G...", "..#.", "...R"}, {}},
        // A track that doubles back and crosses a cell the wave never numbered.
        ChangesCase{"TrackOffTheNumbers",
                    {"G.#R", "....", "##.."},
                    {{3, 0}, {3, 1}, {2, 1}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}}},
        ChangesCase{"TwoEnds", {"G...G", ".#.#.", "..R.."}, {{2, 2}, {2, 1}, {2, 0}, {1, 0}}},
        RandomBoard()),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Passes counts from pass 0, so it is one more than the last pass: a wave that meets the start in
// pass 2 took 3.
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
  // Only the length matters here: the start, the cells numbered No down to 1 and the end make No +
  // 2. For "G..R" that is 4, and the report must count these entries although they all name the
  // same point.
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

// With both points missing, the missing start is the one reported. In WalledOff both points exist,
// but walls close off the end point's corner, so the wave numbers no further cell.
INSTANTIATE_TEST_SUITE_P(
    WaveModel, RunReport,
    ::testing::Values(ReportCase{"Routed", {"G..R", "...."}, TRunFailure::None, 3},
                      ReportCase{"NoStart", {"G...", "...."}, TRunFailure::NoStart, 254},
                      ReportCase{"NoEnd", {"R...", "...."}, TRunFailure::NoEnd, 254},
                      ReportCase{"NeitherPoint", {"....", "...."}, TRunFailure::NoStart, 254},
                      ReportCase{"WalledOff", {"G#R.", "##.."}, TRunFailure::WalledOff, 254}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(WaveModel, ReportsARouteTooLongToTrace) {
  // Like the WalledOff case, these boards have one start, one end and an empty track, yet here the
  // corridor does join the points and the report must tell the two apart.
  for (const int Steps : {252, 300}) {
    TArray Read;
    CorridorRoute(Read, Steps);
    TArray Waved = Read;
    int No = 0;
    PropagateWave(60, 60, Waved, No);
    const TWaveModel m(Read, Waved, {});
    const TRunReport r = ReportRun(Read, m, No, 1, 1, 0);
    EXPECT_EQ(r.Failure, TRunFailure::TooLong) << Steps;
    // The count is capped: a No of 253 or more gives 254 passes.
    EXPECT_EQ(r.Passes, std::min(No, 253) + 1) << Steps;
  }
}

} // namespace
} // namespace lee::test

// The replay controller: frames on a timer, pause and step, its end, its keys, what it keeps to
// show, and how many frames a tick covers.
#include "ui/services/WaveReplay.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lee {
namespace {

class WaveReplayTest : public ::testing::Test {
protected:
  std::vector<int> Frames() const {
    std::vector<int> f;
    for (const QList<QVariant> &Args : Shown)
      f.push_back(Args.at(0).toInt());
    return f;
  }
  int EnabledKeys() const {
    int n = 0;
    for (const QAction *a : Owner.actions())
      n += a->isEnabled();
    return n;
  }

  QWidget Owner;
  TWaveReplay Replay{&Owner};
  QSignalSpy Shown{&Replay, &TWaveReplay::FrameShown};
  QSignalSpy Ended{&Replay, &TWaveReplay::Ended};
};

TEST_F(WaveReplayTest, PlaysEveryFrameToTheLastAndEndsByItself) {
  Replay.SetSpeed(TWaveReplay::MaxSpeed);
  Replay.Start(4);
  EXPECT_TRUE(Replay.Active());
  EXPECT_EQ(EnabledKeys(), 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ended.count() == 1; }, 5000));
  EXPECT_EQ(Frames(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(Replay.Active());
  EXPECT_EQ(EnabledKeys(), 0);
}

TEST_F(WaveReplayTest, StepsOnlyWhilePausedAndWithinTheFrames) {
  Replay.Start(2);
  Replay.Step(1); // running: the timer moves it, not the keys
  EXPECT_EQ(Frames(), (std::vector<int>{0}));
  Replay.Pause();
  EXPECT_TRUE(Replay.Paused());
  EXPECT_TRUE(Replay.Active());
  Replay.Step(-1);
  Replay.Step(1);
  Replay.Step(1);
  Replay.Step(1);
  EXPECT_EQ(Frames(), (std::vector<int>{0, 0, 1, 2, 2}));
  EXPECT_EQ(Ended.count(), 0); // stepping onto the last frame does not end a paused replay
  Replay.Pause();
  EXPECT_FALSE(Replay.Paused());
  EXPECT_TRUE(Replay.Active());
}

TEST_F(WaveReplayTest, EndsOnceAndStartsAfresh) {
  Replay.End(); // none runs: nothing to end
  EXPECT_EQ(Ended.count(), 0);
  Replay.Start(5);
  Replay.Pause();
  Replay.Step(2);
  Replay.End();
  Replay.End();
  EXPECT_EQ(Ended.count(), 1);
  EXPECT_FALSE(Replay.Active());
  EXPECT_FALSE(Replay.Paused());
  Replay.Step(1); // ended: no frame
  Replay.Start(5);
  EXPECT_EQ(Replay.Frame(), 0);
  EXPECT_EQ(Frames(), (std::vector<int>{0, 2, 0}));
  Replay.Start(5); // a new start ends the running replay first
  EXPECT_EQ(Ended.count(), 2);
}

// What a window kept to show, through the view function: -1 hides, a frame shows.
class WaveReplayViewTest : public WaveReplayTest {
protected:
  void SetUp() override {
    Replay.SetView([this](int Frame) { Views.push_back(Frame); });
  }
  std::vector<int> Views;
  QSignalSpy Switched{&Replay, &TWaveReplay::ViewSwitched};
};

TEST_F(WaveReplayViewTest, ShowsWhatItKeepsFinishedOnlyWhileTheViewIsOn) {
  Replay.Hold(std::string("wave"), 7);
  EXPECT_EQ(Views, (std::vector<int>{-1})); // the view is off by default
  ASSERT_NE(Replay.Held<std::string>(), nullptr);
  EXPECT_EQ(*Replay.Held<std::string>(), "wave");
  EXPECT_EQ(Replay.Held<int>(), nullptr); // asked as another kind: nothing
  Replay.SetViewOn(true);
  Replay.SetViewOn(false);
  Replay.SetViewOn(true);
  EXPECT_EQ(Views, (std::vector<int>{-1, 7, -1, 7}));
  EXPECT_EQ(Switched.count(), 3);
  Replay.Hold(std::string("next"), 3); // a new Run's wave, shown at once
  Replay.Forget();
  EXPECT_FALSE(Replay.Holding());
  EXPECT_EQ(Views, (std::vector<int>{-1, 7, -1, 7, 3, -1}));
  Replay.SetViewOn(true);
  Replay.Replay(); // nothing kept: nothing to replay
  EXPECT_FALSE(Replay.Active());
}

TEST_F(WaveReplayViewTest, ReplaySwitchesTheViewOnAndEndsOnTheFinishedView) {
  Replay.SetSpeed(TWaveReplay::MaxSpeed);
  Replay.Hold(7, 2);
  Replay.Replay();
  ASSERT_EQ(Switched.count(), 1);
  EXPECT_TRUE(Switched.at(0).at(0).toBool());
  EXPECT_TRUE(Replay.ViewOn());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ended.count() == 1; }, 5000));
  // Shown finished when switched on, then frame by frame, then finished again at the end.
  EXPECT_EQ(Views, (std::vector<int>{-1, 2, 0, 1, 2, 2}));
  Replay.Replay();
  Replay.SetViewOn(false); // switching the view off ends the replay and hides it
  EXPECT_FALSE(Replay.Active());
  EXPECT_EQ(Views.back(), -1);
  Replay.Replay();
  Replay.Forget(); // the board changed: the replay ends, nothing is shown
  EXPECT_FALSE(Replay.Active());
  EXPECT_EQ(Views.back(), -1);
}

TEST_F(WaveReplayTest, TicksCoverMoreFramesAtHigherSpeedsWithinTheTopSpeedSpan) {
  Replay.Start(2'000'000);
  Replay.End();
  for (const int Speed : {1, 30, 60}) {
    Replay.SetSpeed(Speed);
    EXPECT_EQ(Replay.FramesPerTick(), 1) << Speed; // no span: one frame a tick
  }
  Replay.SetTopSpeedSpan(10);
  int Before = 0;
  for (int Speed = 1; Speed <= TWaveReplay::MaxSpeed; ++Speed) {
    Replay.SetSpeed(Speed);
    EXPECT_GE(Replay.FramesPerTick(), Before) << Speed;
    Before = Replay.FramesPerTick();
  }
  Replay.SetSpeed(1);
  EXPECT_EQ(Replay.FramesPerTick(), 1);
  Replay.SetSpeed(TWaveReplay::MaxSpeed); // 60 ticks a second for 10 seconds
  EXPECT_EQ(Replay.FramesPerTick(), 3334);
}

// With a span at the default speed, a replay of any size lasts at most that long there, and
// the frames a tick still grow with the speed, from one at speed 1.
TEST_F(WaveReplayTest, TheDefaultSpeedShowsAReplayOfAnySizeWithinItsSpan) {
  Replay.SetTopSpeedSpan(2);
  Replay.SetDefaultSpeedSpan(5);
  for (const int Last : {10, 40, 1000, 82'250, 2'000'000}) {
    SCOPED_TRACE(Last);
    Replay.Start(Last);
    Replay.End();
    Replay.SetSpeed(TWaveReplay::DefaultSpeed);
    const double Seconds =
        static_cast<double>(Last) / (Replay.FramesPerTick() * TWaveReplay::DefaultSpeed);
    EXPECT_LE(Seconds, 5.0);
    // Short replays are not hurried: one frame a tick while that is within the span.
    if (Last <= 5 * TWaveReplay::DefaultSpeed) {
      EXPECT_EQ(Replay.FramesPerTick(), 1);
    }
    int Before = 0;
    for (int Speed = 1; Speed <= TWaveReplay::MaxSpeed; ++Speed) {
      Replay.SetSpeed(Speed);
      EXPECT_GE(Replay.FramesPerTick(), Before) << Speed;
      Before = Replay.FramesPerTick();
    }
    EXPECT_LE(static_cast<double>(Last) / (Before * TWaveReplay::MaxSpeed), 2.0);
    Replay.SetSpeed(1);
    EXPECT_EQ(Replay.FramesPerTick(), 1);
  }
}

TEST_F(WaveReplayTest, ATopSpeedReplayMovesAndStepsATicksWorthAtATime) {
  Replay.SetTopSpeedSpan(1);
  Replay.SetSpeed(TWaveReplay::MaxSpeed);
  Replay.Start(6000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ended.count() == 1; }, 10000));
  const std::vector<int> f = Frames();
  ASSERT_EQ(f.size(), 61u);
  for (std::size_t i = 0; i < f.size(); ++i)
    EXPECT_EQ(f[i], static_cast<int>(i) * 100);
  Shown.clear();
  Replay.Start(6000);
  Replay.Pause();
  Replay.Step(1);
  Replay.Step(-2);
  Replay.Step(70);
  EXPECT_EQ(Frames(), (std::vector<int>{0, 100, 0, 6000}));
}

} // namespace
} // namespace lee

// The replay controller: frames on a timer, pause and step, its end, and its keys.
#include "ui/WaveReplay.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace
} // namespace lee

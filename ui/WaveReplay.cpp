// The replay of a wave's frames on a timer.
#include "ui/WaveReplay.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace lee {

// Steps a frame counter along on a timer and announces each position through FrameShown, leaving
// the drawing to whoever listens. Active() is worked out from the timer and Paused_, so those two
// together hold the state. The key actions are created disabled here, and Start and End switch
// them.
TWaveReplay::TWaveReplay(QWidget *KeyOwner) : QObject(KeyOwner) {
  const auto AddKey = [this, KeyOwner](Qt::Key Key, auto Handler) {
    auto *Action = new QAction(KeyOwner);
    Action->setShortcut(QKeySequence(Key));
    Action->setEnabled(false);
    connect(Action, &QAction::triggered, this, Handler);
    KeyOwner->addAction(Action);
    Keys_.push_back(Action);
  };
  AddKey(Qt::Key_Space, [this] { Pause(); });
  AddKey(Qt::Key_Right, [this] { Step(1); });
  AddKey(Qt::Key_Left, [this] { Step(-1); });
  AddKey(Qt::Key_Escape, [this] { End(); });
  connect(&Timer_, &QTimer::timeout, this, &TWaveReplay::Tick);
  SetSpeed(DefaultSpeed);
}

void TWaveReplay::Start(int LastFrame) {
  // Closes a replay still under way, so its Ended goes out before the new one's first frame.
  End();
  LastFrame_ = std::max(LastFrame, 0);
  Frame_ = 0;
  Paused_ = false;
  EnableKeys(true);
  emit FrameShown(Frame_);
  Timer_.start();
}

void TWaveReplay::Pause() {
  if (!Active())
    return;
  Paused_ = !Paused_;
  if (Paused_)
    Timer_.stop();
  else
    Timer_.start();
}

void TWaveReplay::Step(int Delta) {
  if (!Paused_)
    return;
  Frame_ = std::clamp(Frame_ + Delta, 0, LastFrame_);
  emit FrameShown(Frame_);
}

void TWaveReplay::End() {
  if (!Active())
    return;
  Timer_.stop();
  Paused_ = false;
  EnableKeys(false);
  emit Ended();
}

void TWaveReplay::SetSpeed(int FramesPerSecond) {
  // In whole milliseconds: 8 frames a second gives 125, 60 gives 16. The lower clamp also keeps 0
  // out of the division.
  Timer_.setInterval(1000 / std::clamp(FramesPerSecond, 1, MaxSpeed));
}

void TWaveReplay::Tick() {
  ++Frame_;
  emit FrameShown(Frame_);
  if (Frame_ >= LastFrame_)
    End();
}

void TWaveReplay::EnableKeys(bool On) {
  for (QAction *Key : Keys_)
    Key->setEnabled(On);
}

} // namespace lee

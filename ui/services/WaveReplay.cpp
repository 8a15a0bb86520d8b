// The replay controller: what is kept to be shown, its view, and its frames on a timer.
#include "ui/services/WaveReplay.h"

#include <QAction>
#include <QSlider>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lee {

// Moves through frame numbers on a timer and has a callback paint them. A replay runs from Start
// through Tick to End, and Pause or Seek can halt it; it counts as active while the timer runs or
// Paused_ is set. Each move emits FrameShown, which reaches Show_ only while something is held.
// End emits Ended, which makes ShowView paint the finished view or hide it.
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
  connect(this, &TWaveReplay::FrameShown, this, [this](int Frame) {
    if (Holding() && Show_)
      Show_(Frame);
  });
  connect(this, &TWaveReplay::Ended, this, &TWaveReplay::ShowView);
  SetSpeed(DefaultSpeed);
}

void TWaveReplay::Start(int LastFrame) {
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
  emit PauseSwitched(Paused_);
}

void TWaveReplay::Step(int Delta) {
  if (!Paused_)
    return;
  // Computed in 64 bits so that a large Delta cannot overflow before the clamp.
  const long long To = Frame_ + static_cast<long long>(Delta) * FramesPerTick();
  Frame_ = static_cast<int>(std::clamp<long long>(To, 0, LastFrame_));
  emit FrameShown(Frame_);
}

void TWaveReplay::Seek(int Frame) {
  if (!Active()) {
    if (!Holding())
      return;
    SetViewOn(true);
    Start(HeldLastFrame_);
  }
  // Set before the timer stops, so that Active() stays true throughout.
  Paused_ = true;
  Timer_.stop();
  Frame_ = std::clamp(Frame, 0, LastFrame_);
  emit FrameShown(Frame_);
}

void TWaveReplay::End() {
  if (!Active())
    return;
  Timer_.stop();
  // Cleared before Ended is emitted, because ShowView does nothing while Active() is true.
  Paused_ = false;
  EnableKeys(false);
  emit Ended();
}

void TWaveReplay::SetSpeed(int TicksPerSecond) {
  Speed_ = std::clamp(TicksPerSecond, 1, MaxSpeed);
  // Whole milliseconds: speed 8 gives 125, speed 60 gives 16. The clamp to at least 1 rules out a
  // division by zero.
  Timer_.setInterval(1000 / Speed_);
}

void TWaveReplay::SetTopSpeedSpan(double Seconds) { TopSpeedSpan_ = std::max(Seconds, 0.0); }

int TWaveReplay::FramesPerTick() const {
  if (TopSpeedSpan_ <= 0)
    return 1;
  // A span of 5 s gives 300 ticks, so a last frame of 3000 makes Top 10. Speed 1 then moves 1
  // frame a tick, speed 30 moves 10^(29/59), rounded to 3, and speed 60 moves 10.
  const double Ticks = MaxSpeed * TopSpeedSpan_;
  const double Top = std::max(1.0, std::ceil(LastFrame_ / Ticks));
  // From one frame a tick at speed 1 to Top at the top speed, by the same factor each notch.
  const double t = static_cast<double>(Speed_ - 1) / (MaxSpeed - 1);
  return std::max(1, static_cast<int>(std::lround(std::pow(Top, t))));
}

void TWaveReplay::Tick() {
  Frame_ = static_cast<int>(std::min<long long>(static_cast<long long>(Frame_) + FramesPerTick(),
                                                static_cast<long long>(LastFrame_)));
  emit FrameShown(Frame_);
  if (Frame_ >= LastFrame_)
    End();
}

void TWaveReplay::EnableKeys(bool On) {
  for (QAction *Key : Keys_)
    Key->setEnabled(On);
}

void TWaveReplay::SetView(std::function<void(int Frame)> Show) { Show_ = std::move(Show); }

void TWaveReplay::Forget() {
  End();
  Held_.reset();
  // Called directly, since End emits nothing when no replay runs.
  if (Show_)
    Show_(-1);
}

void TWaveReplay::SetViewOn(bool On) {
  if (On != ViewOn_) {
    // Stored before End, so that the ShowView it triggers already hides the view when switching
    // off.
    ViewOn_ = On;
    emit ViewSwitched(On);
  }
  if (!On)
    End();
  ShowView();
}

void TWaveReplay::ShowView() {
  if (Active() || !Show_)
    return;
  Show_(Holding() && ViewOn_ ? HeldLastFrame_ : -1);
}

void TWaveReplay::Replay() {
  if (!Holding())
    return;
  End();
  SetViewOn(true);
  Start(HeldLastFrame_);
}

QSlider *TWaveReplay::MakeSpeedSlider(QWidget *Parent, const QString &Hint) {
  auto *Slider = new QSlider(Qt::Horizontal, Parent);
  Slider->setRange(1, MaxSpeed);
  // Set before the connection is made, so that the starting value does not call SetSpeed.
  Slider->setValue(Speed_);
  Slider->setFixedWidth(120);
  Slider->setFocusPolicy(Qt::NoFocus);
  Slider->setStatusTip(Hint);
  connect(Slider, &QSlider::valueChanged, this, &TWaveReplay::SetSpeed);
  return Slider;
}

} // namespace lee

// The replay controller of both windows: what a window's last search or wave left to be shown,
// its finished view switched on or off, and its replay frame by frame on a timer (start, pause,
// step, end, speed, the speed slider, and the keys).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <any>
#include <functional>
#include <vector>

class QAction;
class QSlider;
class QWidget;

namespace lee {

class TWaveReplay : public QObject {
  Q_OBJECT

public:
  static constexpr int DefaultSpeed = 8; // ticks a second
  static constexpr int MaxSpeed = 60;

  // The replay's keys act on KeyOwner's window while a replay runs: Space pauses and resumes,
  // the arrows step while paused, Esc ends it.
  explicit TWaveReplay(QWidget *KeyOwner);

  // Shows frame 0, then moves on each tick up to LastFrame, where the replay ends by itself.
  void Start(int LastFrame);
  // Pauses a running replay, or resumes a paused one.
  void Pause();
  // Moves Delta ticks' worth of frames, within 0..LastFrame, while paused.
  void Step(int Delta);
  // Shows frame Frame (within 0..LastFrame) and pauses there: a position slider's move. With no
  // replay running, what is kept is replayed from there, paused, the view switched on.
  void Seek(int Frame);
  // Ends the replay, running or paused; nothing when none runs.
  void End();
  void SetSpeed(int TicksPerSecond);
  int Speed() const { return Speed_; }

  // At the top speed a replay takes at most Seconds, a tick moving on as many frames as that
  // needs, and at lower speeds fewer, by a constant factor a notch down to one frame a tick at
  // speed 1; 0, the default, keeps one frame a tick at every speed.
  void SetTopSpeedSpan(double Seconds);
  // At the default speed a replay takes at most Seconds (when longer than the top speed's
  // span): a notch up from speed 1 to DefaultSpeed multiplies the frames a tick by the same
  // factor, and from there to the top speed again by another; 0, the default, leaves the curve
  // from speed 1 to the top speed alone.
  void SetDefaultSpeedSpan(double Seconds);
  // How many frames a tick moves on now.
  int FramesPerTick() const;

  // Whether a replay is running or paused.
  bool Active() const { return Timer_.isActive() || Paused_; }
  bool Paused() const { return Paused_; }
  int Frame() const { return Frame_; }

  // What is shown: the window's last wave or search, kept here while it is still the board's.
  // Show paints frame Frame of it, or hides it when Frame is -1.
  void SetView(std::function<void(int Frame)> Show);
  // Keeps What, whose last frame is LastFrame, instead of what was kept (ending its replay),
  // and shows it finished when the view is on.
  template <class T> void Hold(T What, int LastFrame) {
    End();
    Held_ = std::move(What);
    HeldLastFrame_ = LastFrame;
    ShowView();
  }
  // What is kept, if it is a T.
  template <class T> const T *Held() const { return std::any_cast<T>(&Held_); }
  bool Holding() const { return Held_.has_value(); }
  int HeldLastFrame() const { return HeldLastFrame_; }
  // The board changed under what was kept: the replay ends and nothing is shown.
  void Forget();
  // The view's switch: on shows what is kept finished, off hides it and ends its replay.
  void SetViewOn(bool On);
  bool ViewOn() const { return ViewOn_; }
  // Replays what is kept from frame 0, switching the view on.
  void Replay();

  // A speed slider for a window's tool bar, 1..MaxSpeed at the replay's speed, with its hint.
  QSlider *MakeSpeedSlider(QWidget *Parent, const QString &Hint);

signals:
  void FrameShown(int Frame);
  // Pause paused the replay, or resumed it: the window's status may say which.
  void PauseSwitched(bool Paused);
  void Ended();
  // The view was switched on or off from here (by Replay), for the window's switch to follow.
  void ViewSwitched(bool On);

private:
  void Tick();
  void EnableKeys(bool On);
  // Shows what is kept finished if the view is on and no replay runs; hides it otherwise.
  void ShowView();

  QTimer Timer_;
  bool Paused_ = false;
  int Frame_ = 0;
  int LastFrame_ = 0;
  int Speed_ = DefaultSpeed;
  double TopSpeedSpan_ = 0;
  double DefaultSpeedSpan_ = 0;
  std::vector<QAction *> Keys_;

  std::any Held_;
  int HeldLastFrame_ = 0;
  bool ViewOn_ = false;
  std::function<void(int)> Show_;
};

} // namespace lee

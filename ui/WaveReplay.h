// A replay of numbered frames on a timer: start, pause, step, end, speed, and its keys.
#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

class QAction;
class QWidget;

namespace lee {

class TWaveReplay : public QObject {
  Q_OBJECT

public:
  static constexpr int DefaultSpeed = 8; // frames a second
  static constexpr int MaxSpeed = 60;

  // The replay's keys act on KeyOwner's window while a replay runs: Space pauses and resumes,
  // the arrows step while paused, Esc ends it.
  explicit TWaveReplay(QWidget *KeyOwner);

  // Shows frame 0, then one frame a tick up to LastFrame, where the replay ends by itself.
  void Start(int LastFrame);
  // Pauses a running replay, or resumes a paused one.
  void Pause();
  // Moves Delta frames, within 0..LastFrame, while paused.
  void Step(int Delta);
  // Ends the replay, running or paused; nothing when none runs.
  void End();
  void SetSpeed(int FramesPerSecond);

  // Whether a replay is running or paused.
  bool Active() const { return Timer_.isActive() || Paused_; }
  bool Paused() const { return Paused_; }
  int Frame() const { return Frame_; }

signals:
  void FrameShown(int Frame);
  void Ended();

private:
  void Tick();
  void EnableKeys(bool On);

  QTimer Timer_;
  bool Paused_ = false;
  int Frame_ = 0;
  int LastFrame_ = 0;
  std::vector<QAction *> Keys_;
};

} // namespace lee

// The wave exercise's panel: the question, the answer's buttons and the score, docked in the main
// window, and the board's clicks while an exercise runs.
#pragma once

#include "routing/Exercise.h"

#include <QDockWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

namespace lee {

class TImage;

class TExercisePanel : public QDockWidget {
  Q_OBJECT

public:
  // A hidden panel docked at the right of Window. Codes gives the board's codes as ReadCells
  // reads them, none without a board; Board shows the marks over its picture, which the panel
  // never draws on. A change of the picture ends the exercise, whose question would be stale.
  TExercisePanel(QMainWindow *Window, TImage *Board, std::function<std::optional<TArray>()> Codes);

  // On: starts an exercise on the board as it is now, or says in a warning box why it cannot and
  // stays off. Off: ends the exercise under way. Switched tells of each change.
  void SetOn(bool On);
  bool Active() const { return Exercise_ != nullptr; }
  // The exercise under way, or none.
  const TExercise *Current() const { return Exercise_.get(); }
  // Exercises started from now on draw their questions from Seed, not from the system's entropy.
  void SetSeed(std::uint32_t Seed) { Seeds_.seed(Seed); }

  // A press of Button on the board's pixel (X, Y) while an exercise runs: the left button chooses
  // the cell for a front question's answer, or un-chooses it.
  void BoardPressed(Qt::MouseButton Button, int X, int Y);

  // The panel's buttons: check the answer, show it, ask the next question.
  void CheckClick();
  void RevealClick();
  void NextClick();

signals:
  void Switched(bool On);

private:
  // Brings the texts and buttons up to the exercise's state.
  void ShowState();
  // Shows what Verdict says of the last answer, and says it again at a change of language; none
  // clears it.
  void ShowVerdict(std::function<QString()> Verdict);
  // Runs Change on the exercise, then repaints the cells whose marks it may have changed.
  void Change(const std::function<void(TExercise &)> &Change);

  // The panel's widgets, each named after its member (SetObjectNames).
  QLabel *QuestionLabel;
  QLabel *HintLabel;
  QLineEdit *AnswerEdit;
  QPushButton *CheckButton;
  QPushButton *RevealButton;
  QPushButton *NextButton;
  QPushButton *EndButton;
  QLabel *VerdictLabel;
  QLabel *ScoreLabel;

  TImage *Board_;
  std::function<std::optional<TArray>()> Codes_;
  std::unique_ptr<TExercise> Exercise_;
  std::mt19937 Seeds_;
  std::function<QString()> Verdict_;
};

} // namespace lee

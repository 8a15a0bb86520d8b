// The wave exercise: Lee's wave run out of sight on a board, questions about it, marks and score.
#pragma once

#include "routing/WaveView.h"

#include <cstdint>
#include <random>
#include <vector>

namespace lee {

// Why an exercise cannot be set on a board.
enum class TExerciseRefusal {
  None,
  NoStart, // no red disc
  NoEnd,   // no green disc
  NoWave,  // the wave numbered no cell: nothing to ask about
};

enum class TQuestionKind {
  Front,  // "mark every cell of front k"
  Number, // "which wave number is in the marked cell"
};

// What a cell shows while the exercise runs.
enum class TExerciseMark {
  None,
  Chosen, // chosen for the answer, not checked yet
  Right,  // checked: chosen and in the front, or the number typed right
  Wrong,  // checked: chosen but not in the front, or the number typed wrong
  Missed, // checked: in the front but not chosen
  Asked,  // the cell a number question asks about
  Answer, // the answer shown: a cell of the front, or the asked cell with its number
};

// How the chosen cells of a front question compare with the front.
struct TFrontVerdict {
  int Right = 0;
  int Wrong = 0;
  int Missed = 0;
  bool Correct() const { return Wrong == 0 && Missed == 0; }
};

// One exercise on one board. Front k is the set of cells the wave numbered k, the cells k steps
// from the nearest end point, as the wave view shows them. A question is scored once, at its
// first check; showing the answer of an unchecked question scores it as a wrong try, and moving
// on without either leaves the score alone.
class TExercise {
public:
  static constexpr int NoNumber = -1;

  // Runs PropagateWave over a copy of Codes (a board's codes as ReadCells reads them; nothing
  // else is changed) and, unless Refusal() says why not, asks the first question. Seed drives
  // every random choice, so one seed always asks the same questions.
  TExercise(const TArray &Codes, std::uint32_t Seed);

  TExerciseRefusal Refusal() const { return Refusal_; }
  int Cols() const { return Wave_.Cols(); }
  int Rows() const { return Wave_.Rows(); }
  bool HasCell(TPoint c) const { return c.X >= 0 && c.Y >= 0 && c.X < Cols() && c.Y < Rows(); }
  // What PropagateWave left in WaveNo.
  int WaveNo() const { return WaveNo_; }
  // The wave number of cell (x, y), as TWaveModel::Number gives it.
  int Number(int x, int y) const { return Wave_.Number(x, y); }
  // The fronts a question may ask about, smallest first: every front of a pass the wave ran to
  // its end. The pass in which the wave touched the start point stops part way through its scan,
  // so the front it was numbering is left out.
  const std::vector<int> &Fronts() const { return Fronts_; }
  // The cells of front k, columns outer; empty for a k the wave never numbered.
  std::vector<TPoint> FrontCells(int k) const;

  // Asks a new question, chosen at random: a front question about one of Fronts() or a number
  // question about a numbered cell, each with even odds when both can be asked.
  void Next();
  // Asks about front k, which must be one of Fronts(); or about the number in cell Cell, which the
  // wave must have numbered (Number >= 1).
  void AskFront(int k);
  void AskNumber(TPoint Cell);

  TQuestionKind Kind() const { return Kind_; }
  int Front() const { return Front_; }
  TPoint Asked() const { return Asked_; }
  // Whether the question still takes an answer: neither checked nor shown.
  bool Open() const { return !Checked_ && !Revealed_; }
  bool Checked() const { return Checked_; }
  bool Revealed() const { return Revealed_; }

  // A front question still open: chooses cell Cell, or un-chooses it when chosen. False, with
  // nothing changed, for another question or a cell off the board.
  bool Toggle(TPoint Cell);
  bool IsChosen(int x, int y) const { return Chosen_[x][y]; }
  // The chosen cells against the front (for a front question).
  TFrontVerdict FrontVerdict() const;
  // Checks the open question, a front question against the chosen cells or a number question
  // against Typed, and scores it. Whether the answer was right; false, with nothing changed,
  // when the question is not open or is of the other kind.
  bool CheckFront();
  bool CheckNumber(int Typed);
  // The last check's result.
  bool LastCorrect() const { return LastCorrect_; }
  // Shows the answer: every cell of the front, or the asked cell's number.
  void Reveal();

  // How many questions were answered right, and how many were tried (checked or shown).
  int Right() const { return Right_; }
  int Tries() const { return Tries_; }

  TExerciseMark Mark(int x, int y) const;
  // The number the answer shows in cell (x, y), or NoNumber.
  int ShownNumber(int x, int y) const;
  // Every cell whose mark is not None, columns outer.
  std::vector<TPoint> MarkedCells() const;

private:
  void Ask(TQuestionKind Kind);

  TWaveModel Wave_;
  TExerciseRefusal Refusal_ = TExerciseRefusal::None;
  int WaveNo_ = 0;
  std::vector<int> Fronts_;
  // The cells the wave numbered (1 and up), the cells a number question may ask about.
  std::vector<TPoint> Numbered_;
  std::mt19937 Random_;

  TQuestionKind Kind_ = TQuestionKind::Front;
  int Front_ = 0;
  TPoint Asked_;
  std::vector<std::vector<bool>> Chosen_;
  bool Checked_ = false;
  bool Revealed_ = false;
  bool LastCorrect_ = false;
  int Right_ = 0;
  int Tries_ = 0;
};

} // namespace lee

// The wave exercise: the hidden wave, its questions, the marks of an answer and the score.
#include "routing/Exercise.h"

#include <algorithm>

namespace lee {

namespace {

int CountCode(const TArray &Codes, std::uint8_t Code) {
  int n = 0;
  for (const auto &Column : Codes)
    n += static_cast<int>(std::count(Column.begin(), Column.end(), Code));
  return n;
}

// A whole number from 0 to Count - 1.
std::size_t Pick(std::mt19937 &Random, std::size_t Count) {
  // Count must be at least 1, because Count - 1 wraps round at 0; callers pass only the sizes of
  // lists that are not empty.
  return std::uniform_int_distribution<std::size_t>(0, Count - 1)(Random);
}

} // namespace

TExercise::TExercise(const TArray &Codes, std::uint32_t Seed) : Random_(Seed) {
  // The wave writes its numbers into the grid it is given, so it runs on a copy and Codes stays as
  // the unnumbered board.
  TArray Waved = Codes;
  const int W = static_cast<int>(Codes.size());
  const int H = Codes.empty() ? 0 : static_cast<int>(Codes.front().size());
  PropagateWave(W, H, Waved, WaveNo_);
  Wave_ = TWaveModel(Codes, Waved, {});
  Chosen_.assign(W, std::vector<bool>(H, false));

  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y)
      if (Wave_.Number(x, y) >= 1)
        Numbered_.push_back({x, y});
  // A wave that touched the start point returned in pass WaveNo, which numbers WaveNo + 1.
  const int Partial = WaveNo_ < LastWavePass ? WaveNo_ + 1 : TWaveModel::NotReached;
  // With WaveNo_ 5, front 6 may be incomplete and is skipped, leaving fronts 1 to 5 at most.
  for (int k = 1; k <= Wave_.MaxNumber(); ++k)
    if (k != Partial && !FrontCells(k).empty())
      Fronts_.push_back(k);

  // The first reason that holds is kept, so a board lacking both discs reports NoStart. Next comes
  // last because it draws from Numbered_ and Fronts_.
  if (CountCode(Codes, ccStart) == 0)
    Refusal_ = TExerciseRefusal::NoStart;
  else if (CountCode(Codes, ccEnd) == 0)
    Refusal_ = TExerciseRefusal::NoEnd;
  else if (Numbered_.empty())
    Refusal_ = TExerciseRefusal::NoWave;
  else
    Next();
}

std::vector<TPoint> TExercise::FrontCells(int k) const {
  std::vector<TPoint> Cells;
  if (k < 1)
    return Cells;
  // Numbered_ was filled columns outer, and the result keeps that order.
  for (const TPoint c : Numbered_)
    if (Wave_.Number(c.X, c.Y) == k)
      Cells.push_back(c);
  return Cells;
}

void TExercise::Next() {
  if (Refusal_ != TExerciseRefusal::None)
    return;
  // The coin is tossed only when there is a front to ask about. The number and order of Pick calls
  // decide which questions a seed gives, so changing them changes every exercise.
  const bool Front = !Fronts_.empty() && Pick(Random_, 2) == 0;
  if (Front)
    AskFront(Fronts_[Pick(Random_, Fronts_.size())]);
  else
    AskNumber(Numbered_[Pick(Random_, Numbered_.size())]);
}

// Clears the previous question's answer and state but leaves Right_ and Tries_, which run on
// across questions.
void TExercise::Ask(TQuestionKind Kind) {
  Kind_ = Kind;
  for (auto &Column : Chosen_)
    std::fill(Column.begin(), Column.end(), false);
  Checked_ = false;
  Revealed_ = false;
  LastCorrect_ = false;
}

void TExercise::AskFront(int k) {
  Ask(TQuestionKind::Front);
  Front_ = k;
}

// Front_ keeps its old value here, as Asked_ does in AskFront, so Kind_ tells which of the two is
// current.
void TExercise::AskNumber(TPoint Cell) {
  Ask(TQuestionKind::Number);
  Asked_ = Cell;
}

bool TExercise::Toggle(TPoint Cell) {
  // HasCell must pass before Chosen_ is indexed, which checks no bounds.
  if (Kind_ != TQuestionKind::Front || !Open() || !HasCell(Cell))
    return false;
  Chosen_[Cell.X][Cell.Y] = !Chosen_[Cell.X][Cell.Y];
  return true;
}

TFrontVerdict TExercise::FrontVerdict() const {
  TFrontVerdict v;
  for (int x = 0; x < Cols(); ++x)
    for (int y = 0; y < Rows(); ++y) {
      // If a front has 4 cells and the answer holds 3 of them plus one other, this counts Right 3,
      // Wrong 1, Missed 1.
      const bool In = Wave_.Number(x, y) == Front_;
      if (Chosen_[x][y])
        ++(In ? v.Right : v.Wrong);
      else if (In)
        ++v.Missed;
    }
  return v;
}

bool TExercise::CheckFront() {
  if (Kind_ != TQuestionKind::Front || !Open())
    return false;
  // Setting Checked_ closes the question, so a second check returns false and cannot score again.
  Checked_ = true;
  LastCorrect_ = FrontVerdict().Correct();
  ++Tries_;
  Right_ += LastCorrect_ ? 1 : 0;
  return LastCorrect_;
}

bool TExercise::CheckNumber(int Typed) {
  if (Kind_ != TQuestionKind::Number || !Open())
    return false;
  Checked_ = true;
  LastCorrect_ = Typed == Wave_.Number(Asked_.X, Asked_.Y);
  ++Tries_;
  Right_ += LastCorrect_ ? 1 : 0;
  return LastCorrect_;
}

void TExercise::Reveal() {
  if (Revealed_ || Refusal_ != TExerciseRefusal::None)
    return;
  // A checked question has already been counted; an unchecked one adds a try here but nothing to
  // Right_.
  if (!Checked_)
    ++Tries_;
  Revealed_ = true;
}

TExerciseMark TExercise::Mark(int x, int y) const {
  if (Refusal_ != TExerciseRefusal::None)
    return TExerciseMark::None;
  if (Kind_ == TQuestionKind::Number) {
    if (TPoint{x, y} != Asked_)
      return TExerciseMark::None;
    // Revealed_ is tested before Checked_ since both can be set, and the shown answer then
    // replaces the check's mark.
    if (Revealed_)
      return TExerciseMark::Answer;
    if (Checked_)
      return LastCorrect_ ? TExerciseMark::Right : TExerciseMark::Wrong;
    return TExerciseMark::Asked;
  }
  const bool In = Wave_.Number(x, y) == Front_;
  const bool Chosen = Chosen_[x][y];
  // Right and missed cells both turn into Answer, while wrongly chosen ones stay marked Wrong,
  // even if the question was never checked.
  if (Revealed_)
    return In ? TExerciseMark::Answer : Chosen ? TExerciseMark::Wrong : TExerciseMark::None;
  if (Checked_) {
    if (Chosen)
      return In ? TExerciseMark::Right : TExerciseMark::Wrong;
    return In ? TExerciseMark::Missed : TExerciseMark::None;
  }
  return Chosen ? TExerciseMark::Chosen : TExerciseMark::None;
}

int TExercise::ShownNumber(int x, int y) const {
  // Going through Mark keeps the number hidden until Reveal, and on every cell outside the answer.
  if (Mark(x, y) != TExerciseMark::Answer)
    return NoNumber;
  return Kind_ == TQuestionKind::Front ? Front_ : Wave_.Number(x, y);
}

std::vector<TPoint> TExercise::MarkedCells() const {
  std::vector<TPoint> Cells;
  // These bounds keep Mark's indexing of Chosen_ in range; a refused exercise yields an empty
  // list.
  for (int x = 0; x < Cols(); ++x)
    for (int y = 0; y < Rows(); ++y)
      if (Mark(x, y) != TExerciseMark::None)
        Cells.push_back({x, y});
  return Cells;
}

} // namespace lee

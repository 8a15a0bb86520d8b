// The wave exercise's marks, painted over the board picture, never into it.
#pragma once

#include "routing/Exercise.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace lee {

// The colour of a mark: the frame of Chosen, Right, Wrong, Missed and Asked, the fill of Answer.
QColor ExerciseMarkColour(TExerciseMark Mark);

class TExerciseOverlay {
public:
  TExerciseOverlay();

  // Paints the marks of Exercise over the cells that meet Dirty: a frame inside the lattice lines
  // for each mark, and for an answer shown a fill with its number.
  void Paint(QPainter &Painter, const TExercise &Exercise, const QRect &Dirty);
  // The same for the one cell (x, y).
  void PaintCell(QPainter &Painter, const TExercise &Exercise, int x, int y);

private:
  QFont Font_;
};

} // namespace lee

// The wave exercise's marks over the board picture: frames for the answer's cells, fills for the
// answer shown.
#include "ui/mainwindow/teaching/ExerciseOverlay.h"

#include "surface/BoardSurface.h"
#include "ui/services/Dialogs.h"

#include <QPainter>

#include <algorithm>

namespace lee {

namespace {

constexpr int FramePixels = 3;
constexpr int NumberPixels = 10;

QRect CellRect(int x, int y) { return ToQRect(CellFillRect(x, y)); }

} // namespace

QColor ExerciseMarkColour(TExerciseMark Mark) {
  switch (Mark) {
  case TExerciseMark::None:
    break;
  case TExerciseMark::Chosen:
    return QColor(40, 90, 220);
  case TExerciseMark::Right:
    return QColor(0, 170, 0);
  case TExerciseMark::Wrong:
    return QColor(220, 0, 0);
  case TExerciseMark::Missed:
    return QColor(255, 150, 0);
  case TExerciseMark::Asked:
    return QColor(150, 0, 200);
  case TExerciseMark::Answer:
    return QColor(190, 225, 255);
  }
  return QColor();
}

TExerciseOverlay::TExerciseOverlay() : Font_(TimesNewRoman(NumberPixels)) { Font_.setBold(true); }

void TExerciseOverlay::Paint(QPainter &Painter, const TExercise &Exercise, const QRect &Dirty) {
  // Cell x covers pixels 21x + 1 to 21x + 20: only the columns and rows that can meet Dirty.
  const int FromX = std::max(0, (Dirty.left() - 1) / CellPitch);
  const int ToX = std::min(Exercise.Cols() - 1, Dirty.right() / CellPitch);
  const int FromY = std::max(0, (Dirty.top() - 1) / CellPitch);
  const int ToY = std::min(Exercise.Rows() - 1, Dirty.bottom() / CellPitch);
  for (int x = FromX; x <= ToX; ++x)
    for (int y = FromY; y <= ToY; ++y)
      if (CellRect(x, y).intersects(Dirty))
        PaintCell(Painter, Exercise, x, y);
}

void TExerciseOverlay::PaintCell(QPainter &Painter, const TExercise &Exercise, int x, int y) {
  const TExerciseMark Mark = Exercise.Mark(x, y);
  if (Mark == TExerciseMark::None)
    return;
  const QRect Cell = CellRect(x, y);
  const QColor Colour = ExerciseMarkColour(Mark);
  Painter.save();
  if (Mark == TExerciseMark::Answer) {
    Painter.fillRect(Cell, Colour);
    Painter.setFont(Font_);
    Painter.setPen(Qt::black);
    Painter.drawText(Cell, Qt::AlignCenter, QString::number(Exercise.ShownNumber(x, y)));
  } else {
    // A frame drawn wholly inside the cell: its pen straddles the rectangle's outline.
    const int Half = FramePixels / 2;
    Painter.setPen(QPen(Colour, FramePixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Cell.adjusted(Half, Half, -Half - 1, -Half - 1));
  }
  Painter.restore();
}

} // namespace lee

// Image1's control: shows the board picture surface and reports the mouse on it.
#pragma once

#include "routing/Exercise.h"
#include "routing/WaveView.h"
#include "surface/BoardSurface.h"
#include "ui/mainwindow/BoardDisplay.h"
#include "ui/mainwindow/WaveOverlay.h"
#include "ui/mainwindow/teaching/ExerciseOverlay.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace lee {

class TImage : public QWidget {
  Q_OBJECT

public:
  explicit TImage(QWidget *Parent = nullptr);

  TBoardSurface &Picture() { return Picture_; }

  // Places the control at (Left, Top) with the given size; its picture starts afresh, white, at
  // exactly that size. The control itself takes that size at the zoom.
  void SetBounds(int Left, int Top, int Width, int Height);
  // Places the control at (Left, Top), as large as its picture at the zoom.
  void Place(int Left, int Top);
  QSize ShownSize() const { return Display_.ToWidget(Picture_.Image().size()); }

  // The zoom the picture is shown at (TBoardDisplay::MinZoom..MaxZoom); the mouse signals still
  // speak of picture pixels. The control takes its new size at its place.
  double Zoom() const { return Display_.Zoom(); }
  void SetZoom(double Factor);
  // The palette the picture is shown in; the picture keeps its own colours.
  render::PaletteKind Palette() const { return Display_.Palette(); }
  void SetPalette(render::PaletteKind Kind);

  // Shows frame Frame of Wave over the picture (the picture itself stays as it is); none hides it.
  // Wave must stay alive and unchanged while it is shown. A new frame of the wave shown repaints
  // only the cells whose look it changes.
  void ShowWave(const TWaveModel *Wave, int Frame);
  const TWaveModel *Wave() const { return Wave_; }
  // Frames Cells in the wave view, this wave's and the next ones', until called again; an
  // empty list frames none. The picture stays as it is.
  void FrameCells(const std::vector<TPoint> &Cells);
  int WaveFrame() const { return Frame_; }

  // Shows the marks of Exercise over the picture instead of the wave; none hides them. Exercise
  // must stay alive while it is shown; after its marks change, ExerciseChanged repaints the cells
  // Cells.
  void ShowExercise(const TExercise *Exercise);
  // Paints what the control shows, Scale times as large, onto Painter from (0, 0): the picture in
  // the palette shown, each pixel a crisp Scale x Scale block (as lines, rectangles and ellipses
  // when AsShapes, for a vector file), and the wave view over it with its numbers as text. An
  // exercise's marks, and the wave it hides, are left out.
  void PaintFigure(QPainter &Painter, int Scale, bool AsShapes = false);
  void ExerciseChanged(std::vector<TPoint> Cells);
  const TExercise *Exercise() const { return Exercise_; }

signals:
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  // The picture's pixels changed.
  void PictureChanged();

protected:
  void paintEvent(QPaintEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  // The picture pixel under the mouse of Event.
  QPoint PicturePoint(const QMouseEvent *Event) const;

private:
  // Brings the view (the picture with the wave over it) up to date in R, or everywhere when
  // the view no longer has the picture's size or the screen's pixel ratio.
  void ComposeView(const QRect &R);
  // Whether the view has the picture's size at the screen's pixel ratio.
  bool ViewFits() const;
  // The same for the cells Cells, then asks to repaint them.
  void ComposeCells(std::vector<TPoint> Cells);
  // Whether something is shown over the picture, and painting it: the exercise's marks, or else
  // the wave.
  bool Overlaid() const { return Wave_ || Exercise_; }
  void PaintOver(QPainter &Painter, const QRect &Area);
  void PaintOverCell(QPainter &Painter, TPoint Cell);
  // Composes the whole view afresh, or drops it when nothing is shown over the picture.
  void Recompose();

  TBoardSurface Picture_;
  const TWaveModel *Wave_ = nullptr;
  int Frame_ = 0;
  // While a wave or an exercise is shown, what the control shows; kept up to date with the picture.
  QImage View_;
  TWaveOverlay Overlay_;
  const TExercise *Exercise_ = nullptr;
  TExerciseOverlay ExerciseOverlay_;
  TBoardDisplay Display_;
};

} // namespace lee

// Image1's control: shows the board picture surface and reports the mouse on it.
#pragma once

#include "routing/WaveView.h"
#include "surface/BoardSurface.h"
#include "ui/WaveOverlay.h"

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
  // exactly that size.
  void SetBounds(int Left, int Top, int Width, int Height);

  // Shows frame Frame of Wave over the picture (the picture itself stays as it is); none hides it.
  // Wave must stay alive and unchanged while it is shown. A new frame of the wave shown repaints
  // only the cells whose look it changes.
  void ShowWave(const TWaveModel *Wave, int Frame);
  const TWaveModel *Wave() const { return Wave_; }
  // Frames Cells in the wave view, this wave's and the next ones', until called again; an
  // empty list frames none. The picture stays as it is.
  void FrameCells(const std::vector<TPoint> &Cells);
  int WaveFrame() const { return Frame_; }

signals:
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
  void paintEvent(QPaintEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;

private:
  // Brings the view (the picture with the wave over it) up to date in R, or everywhere when
  // the view no longer has the picture's size or the screen's pixel ratio.
  void ComposeView(const QRect &R);
  // Whether the view has the picture's size at the screen's pixel ratio.
  bool ViewFits() const;
  // The same for the cells Cells, then asks to repaint them.
  void ComposeCells(std::vector<TPoint> Cells);

  TBoardSurface Picture_;
  const TWaveModel *Wave_ = nullptr;
  int Frame_ = 0;
  // While a wave is shown, what the control shows; kept up to date with the picture.
  QImage View_;
  TWaveOverlay Overlay_;
};

} // namespace lee

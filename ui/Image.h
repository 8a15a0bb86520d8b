// Image1's control: shows the board picture surface and reports the mouse on it.
#pragma once

#include "routing/WaveView.h"
#include "surface/BoardSurface.h"

#include <QWidget>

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
  // Wave must stay alive while it is shown.
  void ShowWave(const TWaveModel *Wave, int Frame);
  const TWaveModel *Wave() const { return Wave_; }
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
  TBoardSurface Picture_;
  const TWaveModel *Wave_ = nullptr;
  int Frame_ = 0;
};

} // namespace lee

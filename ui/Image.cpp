// Image1's control: copies the changed part of the picture to the screen.
#include "ui/Image.h"

#include "ui/WaveOverlay.h"

#include <QMouseEvent>
#include <QPainter>

namespace lee {

namespace {

constexpr QPoint InitialPos(34, 34);
constexpr QSize InitialSize(119, 87);

} // namespace

TImage::TImage(QWidget *Parent)
    : QWidget(Parent), Picture_(InitialSize.width(), InitialSize.height()) {
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setGeometry(QRect(InitialPos, InitialSize));
  Picture_.SetRepaintHook([this](TRepaint Kind, const TRect &R) {
    if (R.IsEmpty())
      return;
    if (Kind == TRepaint::Changed)
      update(ToQRect(R));
    else
      repaint(ToQRect(R));
  });
}

void TImage::SetBounds(int Left, int Top, int Width, int Height) {
  setGeometry(Left, Top, Width, Height);
  Picture_.Reset(Width, Height);
}

void TImage::ShowWave(const TWaveModel *Wave, int Frame) {
  if (Wave == Wave_ && Frame == Frame_)
    return;
  Wave_ = Wave;
  Frame_ = Frame;
  update();
}

void TImage::paintEvent(QPaintEvent *Event) {
  QPainter Painter(this);
  Painter.drawImage(Event->rect(), Picture_.Image(), Event->rect());
  if (Wave_)
    PaintWave(Painter, *Wave_, Frame_, Event->rect());
}

void TImage::mousePressEvent(QMouseEvent *Event) {
  const QPoint p = Event->position().toPoint();
  emit MouseDown(Event->button(), Event->modifiers(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent *Event) {
  const QPoint p = Event->position().toPoint();
  emit MouseMove(Event->modifiers(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *Event) {
  const QPoint p = Event->position().toPoint();
  emit MouseUp(Event->button(), Event->modifiers(), p.x(), p.y());
}

} // namespace lee

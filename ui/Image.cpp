// Image1's control: copies the changed part of the picture, or of the picture with the wave view
// over it, to the screen.
#include "ui/Image.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lee {

namespace {

// Keeps a board picture and, while a wave is shown, a second image with the wave drawn over it.
// Changes to the picture arrive through the repaint hook, which composes the changed part into
// that image before asking for a repaint. ShowWave and FrameCells recompose it too, and paintEvent
// only copies whichever image applies. The composed image depends on the picture's size and the
// screen's pixel ratio, so ViewFits is checked before it is drawn on or shown.
constexpr QPoint InitialPos(34, 34);
constexpr QSize InitialSize(119, 87);
// A jump over many frames (the replay's start, its end) repaints the rectangle around the cells
// it changes rather than a region of that many rectangles.
constexpr int MaxCellUpdates = 400;

} // namespace

TImage::TImage(QWidget *Parent)
    : QWidget(Parent), Picture_(InitialSize.width(), InitialSize.height()) {
  setAttribute(Qt::WA_StaticContents);
  // Qt erases nothing before paintEvent, which therefore has to cover the whole region it is
  // given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setGeometry(QRect(InitialPos, InitialSize));
  Picture_.SetRepaintHook([this](TRepaint Kind, const TRect &R) {
    if (R.IsEmpty())
      return;
    // The view is composed first, since the paint event copies from it and not from the picture.
    if (Kind == TRepaint::Changed && Wave_)
      ComposeView(ToQRect(R));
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
  if (Wave && Wave == Wave_) {
    // The changes are taken from the old Frame_ to the new one, so this must precede the
    // assignment; ComposeCells then draws with the new Frame_.
    std::vector<TPoint> Changed = Wave->FrameChanges(Frame_, Frame);
    Frame_ = Frame;
    ComposeCells(std::move(Changed));
    return;
  }
  Wave_ = Wave;
  Frame_ = Frame;
  if (Wave_)
    ComposeView(rect());
  else
    View_ = QImage();
  update();
}

void TImage::FrameCells(const std::vector<TPoint> &Cells) {
  Overlay_.SetFramed(Cells);
  if (!Wave_)
    return;
  ComposeView(rect());
  update();
}

bool TImage::ViewFits() const {
  // QImage sizes count device pixels: a 100 by 80 picture at ratio 1.5 needs a 150 by 120 view.
  return View_.devicePixelRatio() == devicePixelRatioF() &&
         View_.size() == Picture_.Image().size() * devicePixelRatioF();
}

void TImage::ComposeView(const QRect &R) {
  const QImage &Board = Picture_.Image();
  QRect Area = R & Board.rect();
  if (!ViewFits()) {
    View_ = QImage(Board.size() * devicePixelRatioF(), Board.format());
    View_.setDevicePixelRatio(devicePixelRatioF());
    // A new image has no contents yet, so the whole board is composed whatever R was.
    Area = Board.rect();
  }
  if (View_.isNull() || Area.isEmpty())
    return;
  QPainter Painter(&View_);
  // The board goes down first and wipes the old wave look in Area.
  Painter.drawImage(Area, Board, Area);
  Overlay_.PaintWave(Painter, *Wave_, Frame_, Area);
}

void TImage::ComposeCells(std::vector<TPoint> Cells) {
  if (Cells.empty())
    return;
  if (!ViewFits()) {
    ComposeView(rect());
    update();
    return;
  }
  // Row by row, left to right: the order in which a region grows by appending.
  std::sort(Cells.begin(), Cells.end(),
            [](const TPoint &a, const TPoint &b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  const QImage &Board = Picture_.Image();
  QRect Around;
  {
    QPainter Painter(&View_);
    for (const TPoint c : Cells) {
      const QRect Cell = ToQRect(CellFillRect(c.X, c.Y));
      Painter.drawImage(Cell, Board, Cell);
      Overlay_.PaintCell(Painter, *Wave_, Frame_, c.X, c.Y);
      Around |= Cell;
    }
  }
  if (static_cast<int>(Cells.size()) > MaxCellUpdates) {
    update(Around);
    return;
  }
  for (const TPoint c : Cells)
    update(ToQRect(CellFillRect(c.X, c.Y)));
}

void TImage::paintEvent(QPaintEvent *Event) {
  if (Wave_ && !ViewFits())
    ComposeView(rect());
  const QImage &Shown = Wave_ ? View_ : Picture_.Image();
  const qreal Ratio = Shown.devicePixelRatio();
  QPainter Painter(this);
  // The target is in widget units, the source in the image's own pixels: at ratio 2, x = 10 reads
  // from 20.
  for (const QRect &R : Event->region())
    Painter.drawImage(QRectF(R), Shown,
                      QRectF(R.x() * Ratio, R.y() * Ratio, R.width() * Ratio, R.height() * Ratio));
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

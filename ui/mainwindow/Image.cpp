// Image1's control: copies the changed part of the picture, or of the picture with the wave view
// over it, to the screen.
#include "ui/mainwindow/Image.h"

#include "ui/mainwindow/BoardShapes.h"
#include "ui/services/DisplaySettings.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lee {

namespace {

// Keeps the board picture and shows it through Display_, with an exercise or a wave drawn over it
// when there is one. Changes to the picture arrive through the repaint hook, which refreshes
// Display_, then the composed image View_, then asks for the widget's area to be redrawn.
// paintEvent copies from View_ while Overlaid() holds and from Display_'s image otherwise.
// Composing works in picture pixels, and Display_.ToWidget converts an area just before it goes to
// update or repaint.
constexpr QPoint InitialPos(34, 34);
constexpr QSize InitialSize(119, 87);
// A jump over many frames (the replay's start, its end) repaints the rectangle around the cells
// it changes rather than a region of that many rectangles.
constexpr int MaxCellUpdates = 400;

} // namespace

TImage::TImage(QWidget *Parent)
    : QWidget(Parent), Picture_(InitialSize.width(), InitialSize.height()) {
  setAttribute(Qt::WA_StaticContents);
  // Qt does not erase the background first, so paintEvent has to cover the whole region it is
  // given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setGeometry(QRect(InitialPos, InitialSize));
  Picture_.SetRepaintHook([this](TRepaint Kind, const TRect &R) {
    if (R.IsEmpty())
      return;
    if (Kind == TRepaint::Changed) {
      // Display_ has to hear of the change before ComposeView runs, because ComposeView copies
      // from Display_.Shown.
      Display_.PictureChanged(Picture_.Image(), ToQRect(R));
      emit PictureChanged();
    }
    if (Kind == TRepaint::Changed && Overlaid())
      ComposeView(ToQRect(R));
    if (Kind == TRepaint::Changed)
      update(Display_.ToWidget(ToQRect(R)));
    else
      repaint(Display_.ToWidget(ToQRect(R)));
  });
  TDisplaySettings &Settings = TDisplaySettings::Instance();
  SetPalette(Settings.Palette());
  connect(&Settings, &TDisplaySettings::PaletteChanged, this, &TImage::SetPalette);
}

void TImage::SetBounds(int Left, int Top, int Width, int Height) {
  // Width and Height are picture pixels and pass through the zoom; Left and Top are widget
  // coordinates and do not.
  setGeometry(QRect(QPoint(Left, Top), Display_.ToWidget(QSize(Width, Height))));
  Picture_.Reset(Width, Height);
}

void TImage::Place(int Left, int Top) { setGeometry(QRect(QPoint(Left, Top), ShownSize())); }

void TImage::SetZoom(double Factor) {
  if (!Display_.SetZoom(Factor))
    return;
  // View_ needs no recomposing here: its size depends on the picture and the screen's pixel ratio,
  // not on the zoom.
  Place(x(), y());
  update();
}

void TImage::SetPalette(render::PaletteKind Kind) {
  // Set before ComposeView below, which paints the wave with it.
  Overlay_.SetPalette(Kind);
  if (!Display_.SetPalette(Kind))
    return;
  if (Wave_)
    ComposeView(Picture_.Image().rect());
  update();
}

// The same model at another frame recomposes only the cells that differ; a new or null model
// recomposes everything. The pointer is kept and used by later painting, so the model must live
// until another or null is passed.
void TImage::ShowWave(const TWaveModel *Wave, int Frame) {
  if (Wave == Wave_ && Frame == Frame_)
    return;
  if (Wave && Wave == Wave_) {
    std::vector<TPoint> Changed = Wave->FrameChanges(Frame_, Frame);
    // Set before ComposeCells, whose painting reads Frame_.
    Frame_ = Frame;
    ComposeCells(std::move(Changed));
    return;
  }
  Wave_ = Wave;
  Frame_ = Frame;
  Recompose();
}

void TImage::ShowExercise(const TExercise *Exercise) {
  Exercise_ = Exercise;
  Recompose();
}

void TImage::PaintFigure(QPainter &Painter, int Scale, bool AsShapes) {
  const QImage &Board = Display_.Shown(Picture_.Image());
  Painter.save();
  if (AsShapes) {
    PaintBoardShapes(Painter, Board, Scale);
  } else {
    // Enlarged here rather than by the painter: an image drawn one to one stays a crisp block in
    // every viewer of the file, where a scaled one is smoothed by many.
    const QImage Enlarged =
        Board.scaled(Board.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The board's colours are its data: no lossy compression of the picture in a PDF.
    Painter.setRenderHint(QPainter::LosslessImageRendering);
    Painter.drawImage(QPoint(0, 0), Enlarged);
  }
  // While an exercise is set, the figure holds the board alone, without the wave.
  if (Wave_ && !Exercise_)
    Overlay_.PaintFigure(Painter, *Wave_, Frame_, Scale);
  Painter.restore();
}

void TImage::ExerciseChanged(std::vector<TPoint> Cells) {
  if (Exercise_)
    ComposeCells(std::move(Cells));
}

void TImage::Recompose() {
  if (Overlaid())
    ComposeView(rect());
  else
    View_ = QImage();
  update();
}

// An exercise takes precedence when a wave is set too. PaintOverCell must choose in the same
// order, or single-cell updates would mix the two.
void TImage::PaintOver(QPainter &Painter, const QRect &Area) {
  if (Exercise_)
    ExerciseOverlay_.Paint(Painter, *Exercise_, Area);
  else if (Wave_)
    Overlay_.PaintWave(Painter, *Wave_, Frame_, Area);
}

void TImage::PaintOverCell(QPainter &Painter, TPoint Cell) {
  if (Exercise_)
    ExerciseOverlay_.PaintCell(Painter, *Exercise_, Cell.X, Cell.Y);
  else if (Wave_)
    Overlay_.PaintCell(Painter, *Wave_, Frame_, Cell.X, Cell.Y);
}

void TImage::FrameCells(const std::vector<TPoint> &Cells) {
  Overlay_.SetFramed(Cells);
  if (!Wave_)
    return;
  ComposeView(rect());
  update();
}

// Compares size and pixel ratio only, not content. A 119 x 87 picture at ratio 2 needs a View_ of
// 238 x 174; a null View_ does not fit a picture that has pixels.
bool TImage::ViewFits() const {
  return View_.devicePixelRatio() == devicePixelRatioF() &&
         View_.size() == Picture_.Image().size() * devicePixelRatioF();
}

void TImage::ComposeView(const QRect &R) {
  const QImage &Board = Display_.Shown(Picture_.Image());
  QRect Area = R & Board.rect();
  if (!ViewFits()) {
    View_ = QImage(Board.size() * devicePixelRatioF(), Board.format());
    View_.setDevicePixelRatio(devicePixelRatioF());
    // A new QImage starts with undefined pixels, so the whole board is composed whatever R asked
    // for.
    Area = Board.rect();
  }
  if (View_.isNull() || Area.isEmpty())
    return;
  QPainter Painter(&View_);
  Painter.drawImage(Area, Board, Area);
  PaintOver(Painter, Area);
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
  const QImage &Board = Display_.Shown(Picture_.Image());
  QRect Around;
  {
    QPainter Painter(&View_);
    for (const TPoint c : Cells) {
      const QRect Cell = ToQRect(CellFillRect(c.X, c.Y));
      // The bare board goes down first, wiping what the overlay drew in this cell before.
      Painter.drawImage(Cell, Board, Cell);
      PaintOverCell(Painter, c);
      Around |= Cell;
    }
  }
  // 400 cells still get an update each; 401 get a single one around them all.
  if (static_cast<int>(Cells.size()) > MaxCellUpdates) {
    update(Display_.ToWidget(Around));
    return;
  }
  for (const TPoint c : Cells)
    update(Display_.ToWidget(ToQRect(CellFillRect(c.X, c.Y))));
}

void TImage::paintEvent(QPaintEvent *Event) {
  // The pixel ratio may have changed since the last composing, as when the window moves to another
  // screen.
  if (Overlaid() && !ViewFits())
    ComposeView(rect());
  const QImage &Shown = Overlaid() ? View_ : Display_.Shown(Picture_.Image());
  QPainter Painter(this);
  Display_.Paint(Painter, Event->region(), Shown);
}

// Listeners get picture pixels, so they need not know the zoom.
QPoint TImage::PicturePoint(const QMouseEvent *Event) const {
  return Display_.ToPicture(Event->position());
}

void TImage::mousePressEvent(QMouseEvent *Event) {
  const QPoint p = PicturePoint(Event);
  emit MouseDown(Event->button(), Event->modifiers(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent *Event) {
  const QPoint p = PicturePoint(Event);
  emit MouseMove(Event->modifiers(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *Event) {
  const QPoint p = PicturePoint(Event);
  emit MouseUp(Event->button(), Event->modifiers(), p.x(), p.y());
}

} // namespace lee

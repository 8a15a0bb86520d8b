// The wave view painted over the board picture: on the screen from tiles laid out once, in
// figures as text.
#include "ui/mainwindow/WaveOverlay.h"

#include "surface/BoardSurface.h"
#include "ui/services/Dialogs.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lee {

namespace {

constexpr int NumberPixels = 10;

int Mix(int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); }

QRect CellRect(int x, int y) { return ToQRect(CellFillRect(x, y)); }

// A two-pixel frame just inside the cell's lattice lines.
void MarkCell(QPainter &Painter, const QRect &Cell, const QColor &Colour) {
  Painter.save();
  Painter.setPen(QPen(Colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(Cell.adjusted(1, 1, -1, -1));
  Painter.restore();
}

// Number on its tint in Cell, as the view shows a numbered cell: a light tint gets black text,
// a dark one white, and the track's tint black.
void PaintNumber(QPainter &Painter, const QRect &Cell, const QFont &Font, int Number, int MaxNumber,
                 bool OnTrack, render::PaletteKind Kind) {
  Painter.fillRect(Cell, OnTrack ? TrackTint(Kind) : WaveTint(Number, MaxNumber, Kind));
  const bool Dark = !OnTrack && Number * 2 > MaxNumber;
  Painter.setFont(Font);
  Painter.setPen(Dark ? Qt::white : Qt::black);
  Painter.drawText(Cell, Qt::AlignCenter, QString::number(Number));
}

} // namespace

QColor WaveTint(int Number, int MaxNumber, render::PaletteKind Kind) {
  const QRgb Near = render::PaletteOf(Kind).WaveNear, Far = render::PaletteOf(Kind).WaveFar;
  const double t = MaxNumber > 0 ? static_cast<double>(Number) / MaxNumber : 0.0;
  return QColor(Mix(qRed(Near), qRed(Far), t), Mix(qGreen(Near), qGreen(Far), t),
                Mix(qBlue(Near), qBlue(Far), t));
}

QColor TrackTint(render::PaletteKind Kind) { return QColor(render::PaletteOf(Kind).TrackTint); }

QColor ShortestFrame() { return QColor(214, 0, 170); }

TWaveOverlay::TWaveOverlay() : Font_(TimesNewRoman(NumberPixels)) { Font_.setBold(true); }

void TWaveOverlay::SetPalette(render::PaletteKind Kind) {
  if (Kind == Palette_)
    return;
  Palette_ = Kind;
  Tiles_.clear();
}

void TWaveOverlay::PaintWave(QPainter &Painter, const TWaveModel &Wave, int Frame,
                             const QRect &Dirty) {
  // Cell x covers pixels 21x + 1 to 21x + 20: only the columns and rows that can meet Dirty.
  const int FromX = std::max(0, (Dirty.left() - 1) / CellPitch);
  const int ToX = std::min(Wave.Cols() - 1, Dirty.right() / CellPitch);
  const int FromY = std::max(0, (Dirty.top() - 1) / CellPitch);
  const int ToY = std::min(Wave.Rows() - 1, Dirty.bottom() / CellPitch);
  for (int x = FromX; x <= ToX; ++x)
    for (int y = FromY; y <= ToY; ++y)
      if (CellRect(x, y).intersects(Dirty))
        PaintCell(Painter, Wave, Frame, x, y);
}

void TWaveOverlay::PaintCell(QPainter &Painter, const TWaveModel &Wave, int Frame, int x, int y) {
  PaintLook(Painter, Wave, Frame, x, y, false);
}

void TWaveOverlay::PaintFigure(QPainter &Painter, const TWaveModel &Wave, int Frame, int Scale) {
  Painter.save();
  Painter.scale(Scale, Scale);
  for (int x = 0; x < Wave.Cols(); ++x)
    for (int y = 0; y < Wave.Rows(); ++y)
      PaintLook(Painter, Wave, Frame, x, y, true);
  Painter.restore();
}

void TWaveOverlay::PaintLook(QPainter &Painter, const TWaveModel &Wave, int Frame, int x, int y,
                             bool AsText) {
  const QRect Cell = CellRect(x, y);
  const qreal Ratio = Painter.device() ? Painter.device()->devicePixelRatioF() : 1.0;
  const TCellLook Look = Wave.Look(Frame, x, y);
  switch (Look) {
  case TCellLook::Picture:
    break;
  case TCellLook::Number:
  case TCellLook::Track:
    if (AsText)
      PaintNumber(Painter, Cell, Font_, Wave.Number(x, y), Wave.MaxNumber(),
                  Look == TCellLook::Track, Palette_);
    else
      Painter.drawImage(Cell.topLeft(),
                        Tile(Wave, Wave.Number(x, y), Look == TCellLook::Track, Ratio));
    break;
  case TCellLook::Untraced:
    Painter.fillRect(Cell, QColor(render::PaletteOf(Palette_).BoardWhite));
    break;
  case TCellLook::End:
    MarkCell(Painter, Cell, QColor(render::PaletteOf(Palette_).BoardEnd));
    break;
  case TCellLook::Start:
    MarkCell(Painter, Cell, QColor(render::PaletteOf(Palette_).BoardStart));
    break;
  }
  // The end and start points carry frames of their own and lie on every path anyway.
  if ((Look == TCellLook::Number || Look == TCellLook::Track) && x < std::ssize(Framed_) &&
      y < std::ssize(Framed_[x]) && Framed_[x][y])
    MarkCell(Painter, Cell, ShortestFrame());
}

void TWaveOverlay::SetFramed(const std::vector<TPoint> &Cells) {
  Framed_.clear();
  for (const TPoint c : Cells) {
    if (c.X < 0 || c.Y < 0)
      continue;
    if (c.X >= std::ssize(Framed_))
      Framed_.resize(c.X + 1);
    if (c.Y >= std::ssize(Framed_[c.X]))
      Framed_[c.X].resize(c.Y + 1);
    Framed_[c.X][c.Y] = true;
  }
}

const QImage &TWaveOverlay::Tile(const TWaveModel &Wave, int Number, bool OnTrack,
                                 qreal PixelRatio) {
  if (Wave.MaxNumber() != TilesMaxNumber_ || PixelRatio != TilesPixelRatio_) {
    Tiles_.clear();
    TilesMaxNumber_ = Wave.MaxNumber();
    TilesPixelRatio_ = PixelRatio;
  }
  QImage &Tile = Tiles_[Number * 2 + (OnTrack ? 1 : 0)];
  if (!Tile.isNull())
    return Tile;
  const QRect Cell(QPoint(0, 0), CellRect(0, 0).size());
  Tile = QImage(static_cast<int>(std::ceil(Cell.width() * PixelRatio)),
                static_cast<int>(std::ceil(Cell.height() * PixelRatio)), QImage::Format_RGB32);
  Tile.setDevicePixelRatio(PixelRatio);
  QPainter Painter(&Tile);
  PaintNumber(Painter, Cell, Font_, Number, Wave.MaxNumber(), OnTrack, Palette_);
  return Tile;
}

} // namespace lee

// Image1's zoom and palette: the palette copy of the picture and its nearest-neighbour paint.
#include "ui/mainwindow/BoardDisplay.h"

#include "routing/DinamArray1.h"
#include "surface/BoardSurface.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace lee {

namespace {

// The picture's own colours and what the palette shows for each.
std::array<std::pair<QRgb, QRgb>, 4> BoardColours(const render::DisplayPalette &P) {
  return {{{ToQRgb(clWhite), P.BoardWhite},
           {ToQRgb(clBlack), P.BoardBlack},
           {ToQRgb(clRed), P.BoardStart},
           {ToQRgb(clGreen), P.BoardEnd}}};
}

// Floor division, also for points left of or above the picture.
int FloorDiv(double a, int b) { return static_cast<int>(std::floor(a / b)); }

} // namespace

bool TBoardDisplay::SetZoom(int Factor) {
  Factor = std::clamp(Factor, MinZoom, MaxZoom);
  if (Factor == Zoom_)
    return false;
  Zoom_ = Factor;
  return true;
}

int TBoardDisplay::FitZoom(QSize PictureSize, QSize Room, QPoint Margin) {
  if (PictureSize.isEmpty())
    return MinZoom;
  const int Across = (Room.width() - Margin.x()) / PictureSize.width();
  const int Down = (Room.height() - Margin.y()) / PictureSize.height();
  return std::clamp(std::min(Across, Down), MinZoom, MaxZoom);
}

QRect TBoardDisplay::ToWidget(const QRect &R) const {
  return QRect(R.x() * Zoom_, R.y() * Zoom_, R.width() * Zoom_, R.height() * Zoom_);
}

QPoint TBoardDisplay::ToPicture(QPointF P) const {
  return QPoint(FloorDiv(P.x(), Zoom_), FloorDiv(P.y(), Zoom_));
}

bool TBoardDisplay::SetPalette(render::PaletteKind Kind) {
  if (Kind == Palette_)
    return false;
  Palette_ = Kind;
  Stale_ = true;
  Mapped_ = QImage();
  return true;
}

const QImage &TBoardDisplay::Shown(const QImage &Picture) {
  if (Palette_ == render::PaletteKind::Ordinary)
    return Picture;
  if (Stale_ || Mapped_.size() != Picture.size()) {
    Mapped_ = QImage(Picture.size(), QImage::Format_RGB32);
    Map(Picture, Picture.rect());
    Stale_ = false;
  }
  return Mapped_;
}

void TBoardDisplay::PictureChanged(const QImage &Picture, const QRect &R) {
  if (Palette_ == render::PaletteKind::Ordinary || Stale_ || Mapped_.size() != Picture.size())
    return; // made whole when next shown
  Map(Picture, R & Picture.rect());
}

void TBoardDisplay::Map(const QImage &Picture, const QRect &R) {
  const auto Colours = BoardColours(render::PaletteOf(Palette_));
  const QImage Source = Picture.format() == QImage::Format_RGB32
                            ? Picture
                            : Picture.convertToFormat(QImage::Format_RGB32);
  for (int y = R.top(); y <= R.bottom(); ++y) {
    const QRgb *From = reinterpret_cast<const QRgb *>(Source.constScanLine(y));
    QRgb *To = reinterpret_cast<QRgb *>(Mapped_.scanLine(y));
    for (int x = R.left(); x <= R.right(); ++x) {
      const QRgb c = From[x] | 0xff000000u;
      QRgb Shown = c;
      for (const auto &[Own, Palette] : Colours)
        if (c == Own)
          Shown = Palette;
      To[x] = Shown;
    }
  }
}

void TBoardDisplay::Paint(QPainter &Painter, const QRegion &Region, const QImage &Image) const {
  const qreal Ratio = Image.devicePixelRatio();
  const QRect Whole(QPoint(0, 0), (QSizeF(Image.size()) / Ratio).toSize());
  for (const QRect &R : Region) {
    // The picture pixels the rectangle meets, drawn whole: a block never straddles two paints.
    const QRect Pixels =
        QRect(ToPicture(R.topLeft()), ToPicture(QPointF(R.right(), R.bottom()))) & Whole;
    if (Pixels.isEmpty())
      continue;
    Painter.drawImage(QRectF(ToWidget(Pixels)), Image,
                      QRectF(Pixels.x() * Ratio, Pixels.y() * Ratio, Pixels.width() * Ratio,
                             Pixels.height() * Ratio));
  }
}

} // namespace lee

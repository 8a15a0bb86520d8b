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

// The zooms from MinZoom to MaxZoom: a quarter, a third and a half, then whole factors.
constexpr int Reductions = 4;
// Three reductions and eight whole factors make 11 zooms, with indexes 0 to 10.
constexpr int ZoomCount = Reductions - 1 + TBoardDisplay::MaxZoom;
// Indexes 0, 1 and 2 give 1/4, 1/3 and 1/2; index 3 gives 1 and index 10 gives 8.
double ZoomAt(int i) {
  return i < Reductions - 1 ? 1.0 / (Reductions - i) : static_cast<double>(i - Reductions + 2);
}
// Distance is measured by ratio, not by difference, so 1.45 goes to 2 (a ratio of 1.38) rather
// than to 1 (1.45). Factor must be above zero for the logarithm. On a tie the smaller zoom stays.
int NearestZoom(double Factor) {
  int Best = 0;
  for (int i = 1; i < ZoomCount; ++i)
    if (std::abs(std::log(ZoomAt(i) / Factor)) < std::abs(std::log(ZoomAt(Best) / Factor)))
      Best = i;
  return Best;
}

// Adding b - 1 before the floor rounds up: 7 by 3 becomes 9 by 3, which is 3.
int CeilDiv(int a, int b) { return FloorDiv(a + b - 1, b); }

} // namespace

bool TBoardDisplay::SetZoom(double Factor) {
  const double Z = ZoomAt(NearestZoom(Factor > 0 ? Factor : MinZoom));
  const int Up = Z >= 1 ? static_cast<int>(Z) : 1;
  // Rounded rather than cut, because the inverse of a stored 1/3 need not come out as exactly 3.
  const int Down = Z >= 1 ? 1 : static_cast<int>(std::lround(1 / Z));
  if (Up == Up_ && Down == Down_)
    return false;
  Up_ = Up;
  Down_ = Down;
  return true;
}

// From is first snapped to a listed zoom, then moved along the list: one step back from 1 is 1/2.
// Steps past either end stay at that end.
double TBoardDisplay::Stepped(double From, int Steps) {
  return ZoomAt(std::clamp(NearestZoom(From) + Steps, 0, ZoomCount - 1));
}

// Tries the zooms from the largest down, measuring with a temporary display so that sizes round
// exactly as they will on screen. Index 0 is not tried, since MinZoom is the answer anyway. An
// empty picture gets 1.
double TBoardDisplay::FitZoom(QSize PictureSize, QSize Room, QPoint Margin) {
  if (PictureSize.isEmpty())
    return 1;
  for (int i = ZoomCount - 1; i > 0; --i) {
    TBoardDisplay D;
    D.SetZoom(ZoomAt(i));
    const QSize Shown = D.ToWidget(PictureSize);
    if (Margin.x() + Shown.width() <= Room.width() && Margin.y() + Shown.height() <= Room.height())
      return ZoomAt(i);
  }
  return MinZoom;
}

QRect TBoardDisplay::ToWidget(const QRect &R) const {
  if (Down_ > 1) {
    // Rounds outwards, so that every screen pixel touched by R is included. At a third, picture
    // columns 5 to 8 give Left 1 and a right edge of 3 - 1 = 2. The -1 is there because QRect's
    // corners are inclusive.
    const int Left = FloorDiv(R.x(), Down_), Top = FloorDiv(R.y(), Down_);
    return QRect(QPoint(Left, Top), QPoint(CeilDiv(R.x() + R.width(), Down_) - 1,
                                           CeilDiv(R.y() + R.height(), Down_) - 1));
  }
  return QRect(R.x() * Up_, R.y() * Up_, R.width() * Up_, R.height() * Up_);
}

QSize TBoardDisplay::ToWidget(QSize Size) const {
  if (Down_ > 1)
    return QSize(CeilDiv(Size.width(), Down_), CeilDiv(Size.height(), Down_));
  return Size * Up_;
}

QPoint TBoardDisplay::ToPicture(QPointF P) const {
  // At a quarter, x = 5.5 lies in screen pixel 5, which shows picture pixels 20 to 23; the result
  // is 5 * 4 + 2 = 22.
  if (Down_ > 1)
    return QPoint(static_cast<int>(std::floor(P.x())) * Down_ + Down_ / 2,
                  static_cast<int>(std::floor(P.y())) * Down_ + Down_ / 2);
  return QPoint(FloorDiv(P.x(), Up_), FloorDiv(P.y(), Up_));
}

bool TBoardDisplay::SetPalette(render::PaletteKind Kind) {
  if (Kind == Palette_)
    return false;
  Palette_ = Kind;
  Stale_ = true;
  // Drops the old copy at once, so the ordinary palette holds no second picture in memory.
  Mapped_ = QImage();
  return true;
}

// In the ordinary palette the result refers to the caller's own Picture, so it is valid only as
// long as that is. Otherwise it refers to Mapped_, which later changes write into.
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
  // Clipped because Map does not check bounds. A rectangle wholly outside becomes empty, and Map's
  // loops then do nothing.
  Map(Picture, R & Picture.rect());
}

// Mapped_ must already have Picture's size and a 32-bit format. Other picture formats are
// converted first, since the loop reads whole QRgb values.
void TBoardDisplay::Map(const QImage &Picture, const QRect &R) {
  const auto Colours = BoardColours(render::PaletteOf(Palette_));
  const QImage Source = Picture.format() == QImage::Format_RGB32
                            ? Picture
                            : Picture.convertToFormat(QImage::Format_RGB32);
  for (int y = R.top(); y <= R.bottom(); ++y) {
    const QRgb *From = reinterpret_cast<const QRgb *>(Source.constScanLine(y));
    QRgb *To = reinterpret_cast<QRgb *>(Mapped_.scanLine(y));
    for (int x = R.left(); x <= R.right(); ++x) {
      // The alpha byte is forced to opaque, so that its content in the picture cannot spoil the
      // comparison with the board colours.
      const QRgb c = From[x] | 0xff000000u;
      QRgb Shown = c;
      // Compares the original pixel, not the replaced one, so a palette that swaps two colours
      // does not map a pixel twice.
      for (const auto &[Own, Palette] : Colours)
        if (c == Own)
          Shown = Palette;
      To[x] = Shown;
    }
  }
}

void TBoardDisplay::Paint(QPainter &Painter, const QRegion &Region, const QImage &Image) const {
  const qreal Ratio = Image.devicePixelRatio();
  // Whole is in picture pixels, that is, the image's size divided by its pixel ratio; Source below
  // converts back to the image's own pixels. At ratio 2, picture pixel 10 starts at image pixel
  // 20.
  const QRect Whole(QPoint(0, 0), (QSizeF(Image.size()) / Ratio).toSize());
  for (const QRect &R : Region) {
    // The picture pixels the rectangle meets, drawn whole: a block never straddles two paints.
    const QRect Pixels =
        Down_ > 1
            ? QRect(R.x() * Down_, R.y() * Down_, R.width() * Down_, R.height() * Down_) & Whole
            : QRect(ToPicture(R.topLeft()), ToPicture(QPointF(R.right(), R.bottom()))) & Whole;
    if (Pixels.isEmpty())
      continue;
    const QRect Source(Pixels.x() * Ratio, Pixels.y() * Ratio, Pixels.width() * Ratio,
                       Pixels.height() * Ratio);
    const QRect Target = ToWidget(Pixels);
    if (Down_ > 1) {
      // Reduced here by area, so that a line one picture pixel wide stays seen, fainter.
      QImage Reduced = Image.copy(Source).scaled(Target.size() * Ratio, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
      // Without the ratio, drawImage would take the image's pixels as picture units and draw it
      // Ratio times too large.
      Reduced.setDevicePixelRatio(Ratio);
      Painter.drawImage(Target.topLeft(), Reduced);
      continue;
    }
    Painter.drawImage(QRectF(Target), Image, QRectF(Source));
  }
}

} // namespace lee

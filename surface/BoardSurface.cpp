// The board picture surface over a QImage, painted with antialiasing off so colours stay exact.
#include "surface/BoardSurface.h"

#include <QPainter>

#include <algorithm>

namespace lee {

namespace {

TRect Union(const TRect &a, const TRect &b) {
  if (a.IsEmpty())
    return b;
  if (b.IsEmpty())
    return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

} // namespace

QRect ToQRect(const TRect &R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

QRgb ToQRgb(TColor Color) {
  return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
              static_cast<int>((Color >> 16) & 0xFF));
}

TColor FromQRgb(QRgb Rgb) {
  return static_cast<TColor>(qRed(Rgb)) | static_cast<TColor>(qGreen(Rgb)) << 8 |
         static_cast<TColor>(qBlue(Rgb)) << 16;
}

TBoardSurface::TBoardSurface(int Width, int Height) { Reset(Width, Height); }

void TBoardSurface::Reset(int Width, int Height) {
  Image_ = QImage(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32);
  Image_.fill(ToQRgb(clWhite));
  PenColor_ = clBlack;
  BrushColor_ = clWhite;
  PenPos_ = {};
  Dirty_ = {};
  Changed({0, 0, Image_.width(), Image_.height()});
}

void TBoardSurface::LineTo(int X, int Y) {
  const TPoint From = PenPos_;
  PenPos_ = {X, Y};
  if (From == PenPos_)
    return;
  if (From.Y == Y || From.X == X) {
    // A straight line is a one-pixel-wide rectangle from the start up to the end pixel.
    const TRect R = From.Y == Y ? TRect{std::min(From.X, X + 1), Y, std::max(From.X + 1, X), Y + 1}
                                : TRect{X, std::min(From.Y, Y + 1), X + 1, std::max(From.Y + 1, Y)};
    if (!Image_.isNull())
      QPainter(&Image_).fillRect(ToQRect(R), QColor(ToQRgb(PenColor_)));
    Changed(R);
    return;
  }
  // QPainter colours the end pixel of a slanted line too: keep that pixel as it was.
  const bool EndInside = Image_.valid(X, Y);
  const QRgb EndPixel = EndInside ? Image_.pixel(X, Y) : 0;
  if (!Image_.isNull()) {
    QPainter p(&Image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(ToQRgb(PenColor_)), 1));
    p.drawLine(From.X, From.Y, X, Y);
  }
  if (EndInside)
    Image_.setPixel(X, Y, EndPixel);
  Changed(
      {std::min(From.X, X), std::min(From.Y, Y), std::max(From.X, X) + 1, std::max(From.Y, Y) + 1});
}

void TBoardSurface::Ellipse(const TRect &R) {
  if (R.IsEmpty())
    return;
  if (!Image_.isNull()) {
    QPainter p(&Image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(ToQRgb(PenColor_)), 1));
    p.setBrush(QColor(ToQRgb(BrushColor_)));
    // With a one-pixel pen, Qt's outline covers the rectangle's right column and bottom row;
    // one pixel less keeps the ellipse inside R as the system counts it.
    p.drawEllipse(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
  }
  Changed(R);
}

void TBoardSurface::FillRect(const TRect &R) {
  if (R.IsEmpty())
    return;
  if (!Image_.isNull())
    QPainter(&Image_).fillRect(ToQRect(R), QColor(ToQRgb(BrushColor_)));
  Changed(R);
}

void TBoardSurface::DrawImage(const TRect &R, const QImage &Pixels) {
  if (R.IsEmpty())
    return;
  if (!Image_.isNull()) {
    QPainter p(&Image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(R.Left, R.Top), Pixels);
  }
  Changed(R);
}

TColor TBoardSurface::Pixel(int X, int Y) const {
  return Image_.valid(X, Y) ? FromQRgb(Image_.pixel(X, Y)) : OutsideColor;
}

void TBoardSurface::Refresh() { Repaint(TRepaint::Refresh); }

void TBoardSurface::Update() { Repaint(TRepaint::Update); }

void TBoardSurface::Changed(const TRect &R) {
  Dirty_ = Union(Dirty_, R);
  if (Observer_)
    Observer_(R);
  if (Hook_)
    Hook_(TRepaint::Changed, R);
}

void TBoardSurface::Repaint(TRepaint Kind) {
  const TRect R = Dirty_;
  Dirty_ = {};
  if (Hook_)
    Hook_(Kind, R);
}

} // namespace lee

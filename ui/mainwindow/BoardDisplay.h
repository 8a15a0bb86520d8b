// How Image1 shows the board picture: at a zoom (whole factors up, a half, a third and a quarter
// down) and in a display palette, without touching the picture itself.
#pragma once

#include "render/DisplayPalette.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QRegion;

namespace lee {

// The zoom and the palette of the main board's view. The picture stays as it is: the palette
// is applied to a copy kept up to date rectangle by rectangle, and the zoom only when the copy
// (or the picture) is put on the screen: from 1 up each picture pixel as a block of Zoom x Zoom,
// below 1 each block of 1 / Zoom picture pixels a side as one screen pixel of their mean.
class TBoardDisplay {
public:
  // Below 100% as far as a 15 x 15 cm board (1260 pixels a side) fitting a 1366 x 768 screen.
  static constexpr double MinZoom = 0.25;
  static constexpr int MaxZoom = 8;

  // The zoom: a whole factor from 1 to MaxZoom, or 1/2, 1/3 or 1/4.
  double Zoom() const { return static_cast<double>(Up_) / Down_; }
  // The zoom nearest Factor within MinZoom..MaxZoom; whether it changed.
  bool SetZoom(double Factor);
  // The zoom Steps zooms on from From (back for Steps < 0), within MinZoom..MaxZoom.
  static double Stepped(double From, int Steps);
  // The largest zoom at which a picture of PictureSize fits Room when placed at Margin from its
  // top-left corner; MinZoom when none fits.
  static double FitZoom(QSize PictureSize, QSize Room, QPoint Margin);

  // The control's pixels that show picture rectangle R, and its size for a picture of Size.
  QRect ToWidget(const QRect &R) const;
  QSize ToWidget(QSize Size) const;
  // The picture pixel under the control's point P (off the picture for a point off it); below 1
  // the middle one of those a screen pixel shows.
  QPoint ToPicture(QPointF P) const;

  render::PaletteKind Palette() const { return Palette_; }
  // Whether it changed; the palette copy is made afresh when next asked for.
  bool SetPalette(render::PaletteKind Kind);
  // Picture as shown: Picture itself in the ordinary palette, otherwise its copy with each board
  // colour replaced by the palette's (other colours kept), made whole when it is stale.
  const QImage &Shown(const QImage &Picture);
  // Picture changed in R: the palette copy follows there.
  void PictureChanged(const QImage &Picture, const QRect &R);

  // Paints Region of the control from Image (the picture's size at Image's pixel ratio), each
  // picture pixel a block of Zoom x Zoom with no smoothing, or below 1 each screen pixel the
  // mean of the picture pixels it shows.
  void Paint(QPainter &Painter, const QRegion &Region, const QImage &Image) const;

private:
  void Map(const QImage &Picture, const QRect &R);

  // The zoom is Up_ / Down_, one of them 1.
  int Up_ = 1;
  int Down_ = 1;
  render::PaletteKind Palette_ = render::PaletteKind::Ordinary;
  QImage Mapped_;
  bool Stale_ = true;
};

} // namespace lee

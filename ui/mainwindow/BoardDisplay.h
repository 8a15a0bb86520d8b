// How Image1 shows the board picture: at a whole zoom factor and in a display palette, without
// touching the picture itself.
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
// (or the picture) is put on the screen, each picture pixel as a block of Zoom x Zoom.
class TBoardDisplay {
public:
  static constexpr int MinZoom = 1;
  static constexpr int MaxZoom = 8;

  int Zoom() const { return Zoom_; }
  // Zoom Factor, held within MinZoom..MaxZoom; whether it changed.
  bool SetZoom(int Factor);
  // The largest whole factor at which a picture of PictureSize fits Room when placed at Margin
  // from its top-left corner; at least MinZoom.
  static int FitZoom(QSize PictureSize, QSize Room, QPoint Margin);

  // The control's pixels that show picture rectangle R, and its size for a picture of Size.
  QRect ToWidget(const QRect &R) const;
  QSize ToWidget(QSize Size) const { return Size * Zoom_; }
  // The picture pixel under the control's point P (off the picture for a point off it).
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
  // picture pixel a block of Zoom x Zoom, with no smoothing.
  void Paint(QPainter &Painter, const QRegion &Region, const QImage &Image) const;

private:
  void Map(const QImage &Picture, const QRect &R);

  int Zoom_ = MinZoom;
  render::PaletteKind Palette_ = render::PaletteKind::Ordinary;
  QImage Mapped_;
  bool Stale_ = true;
};

} // namespace lee

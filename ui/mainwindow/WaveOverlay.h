// The wave view: the wave's numbers painted over the board picture, never into it.
#pragma once

#include "render/DisplayPalette.h"
#include "routing/WaveView.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <unordered_map>
#include <vector>

class QPainter;

namespace lee {

// The tint of a cell numbered Number when the largest number is MaxNumber: light near the end
// point, dark far from it; in the colours of palette Kind.
QColor WaveTint(int Number, int MaxNumber,
                render::PaletteKind Kind = render::PaletteKind::Ordinary);
// The tint of the track's cells once the replay has shown them.
QColor TrackTint(render::PaletteKind Kind = render::PaletteKind::Ordinary);
// The frame around a cell that lies on some shortest path.
QColor ShortestFrame();

// Paints the wave view's cells. Each numbered cell is laid out once per number and tint, in a
// small image kept for the next paints, so a repaint copies pixels instead of setting text.
class TWaveOverlay {
public:
  TWaveOverlay();

  // Paints from now on in the colours of palette Kind.
  void SetPalette(render::PaletteKind Kind);
  render::PaletteKind Palette() const { return Palette_; }

  // Paints replay frame Frame of Wave (its last frame for the finished view) over the cells
  // that meet Dirty, each as Wave.Look says: its number on its tint, the track's tint, white
  // for a track cell not shown yet, frames around end and start cells, nothing elsewhere.
  void PaintWave(QPainter &Painter, const TWaveModel &Wave, int Frame, const QRect &Dirty);
  // The same for the one cell (x, y).
  void PaintCell(QPainter &Painter, const TWaveModel &Wave, int Frame, int x, int y);
  // Paints frame Frame of Wave over every cell as PaintWave does, Scale times as large, with
  // each number set as text rather than copied from a tile: a figure of the view, which a vector
  // file (SVG, PDF) keeps sharp at any size. The painter is left as it was given.
  void PaintFigure(QPainter &Painter, const TWaveModel &Wave, int Frame, int Scale);
  // Frames Cells, once the wave shows them, in every later paint; an empty list frames none.
  void SetFramed(const std::vector<TPoint> &Cells);

private:
  // Cell (x, y) as frame Frame shows it; numbers as text when AsText, from the tiles otherwise.
  void PaintLook(QPainter &Painter, const TWaveModel &Wave, int Frame, int x, int y, bool AsText);
  // Cell (x, y)'s number on its tint, at the painter's pixel ratio.
  const QImage &Tile(const TWaveModel &Wave, int Number, bool OnTrack, qreal PixelRatio);

  QFont Font_;
  render::PaletteKind Palette_ = render::PaletteKind::Ordinary;
  // The tiles depend on the number, the tint and its text colour, which the largest number
  // and the track decide, and on the pixel ratio.
  int TilesMaxNumber_ = -1;
  qreal TilesPixelRatio_ = 0;
  std::unordered_map<int, QImage> Tiles_;
  std::vector<std::vector<bool>> Framed_; // [x][y], as far as the framed cells reach
};

} // namespace lee

// The figure tests' board: two layers with a wall each, a route that changes layer twice, a short
// route, a pin that two nets share, and the figure painted onto an image.
#pragma once

#include "maze_boards.h"
#include "render/CourseDrawing.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace lee::render::test {

struct Board {
  maze::Grid G;
  std::vector<maze::Net> Nets;
  std::vector<maze::NetRoute> Routes;
};

// Net 7 (row 0) goes round layer 1's wall on layer 2, with vias at (1, 0) and (3, 0); net 9
// (row 1) runs along row 2; nets 11 and 12 share the pin (5, 2) on layer 1 and are not routed.
inline Board SmallBoard() {
  Board B;
  B.G = maze::test::AsciiGrid({"..#...", ".....5", "......"}, {"......", "......", "...#.."}, 1, 2);
  B.Nets = {{7, {0, 0, 0}, {0, 5, 0}},
            {9, {0, 0, 2}, {0, 2, 2}},
            {11, {0, 5, 2}, {0, 4, 1}},
            {12, {0, 5, 2}, {1, 0, 1}}};
  B.Routes = {
      {0,
       {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {0, 3, 0}, {0, 4, 0}, {0, 5, 0}}}},
      {1, {{{0, 0, 2}, {0, 1, 2}, {0, 2, 2}}}}};
  return B;
}

// Figure F of B painted onto a white image of its size, as WriteFigure gives it to a PNG.
inline QImage Painted(const CourseFigure &F, const Board &B) {
  QImage Image(F.Size(), QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  F.Paint(Painter, B.Nets, B.Routes);
  return Image;
}

// The pixel at the centre of cell (x, y) of Layer in figure F.
inline QRgb CentreOf(const QImage &Image, const CourseFigure &F, int Layer, int X, int Y) {
  const QPointF C = F.CellRect(Layer, X, Y).center();
  return Image.pixel(static_cast<int>(C.x()), static_cast<int>(C.y()));
}

} // namespace lee::render::test

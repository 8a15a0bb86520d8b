// The board picture as shapes for a vector figure: the lattice as lines, whole cells as
// rectangles, discs as ellipses, and whatever else a cell holds as rectangles of its pixels.
#pragma once

class QImage;
class QPainter;

namespace lee {

// Paints Board, a board picture in the colours shown, onto Painter from (0, 0), each pixel
// Scale x Scale, as shapes rather than an image: its commonest colour one rectangle under it
// all, each run of a lattice line in one colour a line, a cell filled in one colour a
// rectangle, a disc as the board draws one an ellipse, and every other pixel in a rectangle of
// like pixels. Every pixel of Board is covered in its own colour.
void PaintBoardShapes(QPainter &Painter, const QImage &Board, int Scale);

} // namespace lee

// Reads a screenshot for the end-to-end check: where the board is, where a colour is, and what
// the board's cells hold.
//   e2e_probe board SHOT COLS ROWS      prints "X Y", the board picture's top-left on the screen
//   e2e_probe find SHOT RRGGBB          prints "X Y", the middle of the pixels of that colour
//   e2e_probe box SHOT RRGGBB           prints "LEFT TOP RIGHT BOTTOM", the smallest rectangle
//                                       holding that colour (right and bottom included)
//   e2e_probe count SHOT RRGGBB         prints how many pixels have that colour
//   e2e_probe read SHOT X Y COLS ROWS   prints the cells, a row a line: . white, # black, R red,
//                                       G green, ? other
#include "routing/DinamArray1.h"

#include <QColor>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

using namespace lee;

bool Is(const QImage &Shot, int x, int y, QRgb Colour) {
  return Shot.valid(x, y) && (Shot.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
}

constexpr QRgb Black = 0x000000, White = 0xFFFFFF;

// A fresh board: lattice lines at every 21st pixel column and row, white cells between.
bool BoardAt(const QImage &Shot, int x, int y, int Cols, int Rows) {
  for (int i = 0; i < Cols; ++i)
    if (!Is(Shot, x + CellPitch * i, y + 5, Black) ||
        !Is(Shot, x + CellPitch * i + 10, y + 10, White))
      return false;
  for (int j = 0; j < Rows; ++j)
    if (!Is(Shot, x + 5, y + CellPitch * j, Black) ||
        !Is(Shot, x + 10, y + CellPitch * j + 10, White))
      return false;
  return Is(Shot, x + CellPitch * Cols - 1, y, Black) &&
         Is(Shot, x, y + CellPitch * Rows - 1, Black) &&
         !Is(Shot, x + CellPitch * Cols, y + 5, Black) && !Is(Shot, x - 1, y + 5, Black);
}

int Board(const QImage &Shot, int Cols, int Rows) {
  for (int y = 0; y < Shot.height(); ++y)
    for (int x = 0; x < Shot.width(); ++x)
      if (Is(Shot, x, y, Black) && BoardAt(Shot, x, y, Cols, Rows)) {
        std::printf("%d %d\n", x, y);
        return 0;
      }
  return 1;
}

// The smallest rectangle holding every pixel of Colour; false when there is none.
bool Box(const QImage &Shot, QRgb Colour, int &Left, int &Top, int &Right, int &Bottom) {
  Left = Shot.width(), Top = Shot.height(), Right = -1, Bottom = -1;
  for (int y = 0; y < Shot.height(); ++y)
    for (int x = 0; x < Shot.width(); ++x)
      if (Is(Shot, x, y, Colour)) {
        Left = std::min(Left, x);
        Top = std::min(Top, y);
        Right = std::max(Right, x);
        Bottom = std::max(Bottom, y);
      }
  return Right >= 0;
}

int Find(const QImage &Shot, QRgb Colour) {
  int Left, Top, Right, Bottom;
  if (!Box(Shot, Colour, Left, Top, Right, Bottom))
    return 1;
  std::printf("%d %d\n", (Left + Right) / 2, (Top + Bottom) / 2);
  return 0;
}

int PrintBox(const QImage &Shot, QRgb Colour) {
  int Left, Top, Right, Bottom;
  if (!Box(Shot, Colour, Left, Top, Right, Bottom))
    return 1;
  std::printf("%d %d %d %d\n", Left, Top, Right, Bottom);
  return 0;
}

int Count(const QImage &Shot, QRgb Colour) {
  long n = 0;
  for (int y = 0; y < Shot.height(); ++y)
    for (int x = 0; x < Shot.width(); ++x)
      n += Is(Shot, x, y, Colour);
  std::printf("%ld\n", n);
  return 0;
}

int Read(const QImage &Shot, int X, int Y, int Cols, int Rows) {
  for (int y = 0; y < Rows; ++y) {
    std::string Row;
    for (int x = 0; x < Cols; ++x) {
      const TPoint s = SamplePixel(x, y);
      const QRgb c = Shot.pixel(X + s.X, Y + s.Y) & 0xFFFFFF;
      Row += c == White ? '.' : c == Black ? '#' : c == 0xFF0000 ? 'R' : c == 0x008000 ? 'G' : '?';
    }
    std::printf("%s\n", Row.c_str());
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  const std::string Verb = argc > 2 ? argv[1] : "";
  const QImage Shot = argc > 2 ? QImage(QString::fromLocal8Bit(argv[2])) : QImage();
  if (Shot.isNull()) {
    std::fprintf(stderr, "e2e_probe: no screenshot to read\n");
    return 2;
  }
  if (Verb == "board" && argc == 5)
    return Board(Shot, std::stoi(argv[3]), std::stoi(argv[4]));
  if (Verb == "find" && argc == 4)
    return Find(Shot, static_cast<QRgb>(std::stoul(argv[3], nullptr, 16)));
  if (Verb == "box" && argc == 4)
    return PrintBox(Shot, static_cast<QRgb>(std::stoul(argv[3], nullptr, 16)));
  if (Verb == "count" && argc == 4)
    return Count(Shot, static_cast<QRgb>(std::stoul(argv[3], nullptr, 16)));
  if (Verb == "read" && argc == 7)
    return Read(Shot, std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                std::stoi(argv[6]));
  std::fprintf(stderr, "e2e_probe: unknown call\n");
  return 2;
}

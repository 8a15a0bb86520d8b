// The cells of a painted stroke.
#include "routing/Stroke.h"

#include "routing/DinamArray1.h"

#include <algorithm>
#include <cstdlib>

namespace lee {

// Samples the segment once per pixel of its longer axis, keeping a sample's cell only when it
// differs from the last one kept.
std::vector<TPoint> StrokeCells(TPoint From, TPoint To, int Width, int Height) {
  std::vector<TPoint> Crossed;
  // At least 1, so a move of no length does not divide by zero below.
  const int Steps = std::max({std::abs(To.X - From.X), std::abs(To.Y - From.Y), 1});
  for (int k = 0; k <= Steps; ++k) {
    const int px = From.X + (To.X - From.X) * k / Steps;
    const int py = From.Y + (To.Y - From.Y) * k / Steps;
    if (px < 0 || py < 0 || px >= Width || py >= Height)
      continue;
    const TPoint Cell = CellAt(px, py);
    if (Crossed.empty() || !(Crossed.back() == Cell))
      Crossed.push_back(Cell);
  }
  return Crossed;
}

} // namespace lee

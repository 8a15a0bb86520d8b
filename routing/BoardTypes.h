// Plain value types of the board: colours, pixel rectangles and points.
#pragma once

#include <cstdint>

namespace lee {

// A 24-bit colour with red in the low byte, green in the middle and blue in the high byte.
using TColor = std::uint32_t;

// A pixel rectangle; the right column and the bottom row are not part of it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TRect &) const = default;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint &) const = default;
};

} // namespace lee

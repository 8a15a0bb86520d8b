// The picture the board objects draw on and read back from: pen, brush, lines, ellipses, fills
// and single pixels, in exact colours.
#pragma once

#include "routing/BoardTypes.h"

namespace lee {

// Reading a pixel outside the picture gives this value, which is none of the board colours.
constexpr TColor OutsideColor = 0xFFFFFFFF;

class TCanvas {
public:
  virtual ~TCanvas() = default;

  // Later drawing uses these colours until they are set again.
  virtual void SetPenColor(TColor Color) = 0;
  virtual void SetBrushColor(TColor Color) = 0;
  virtual void MoveTo(int X, int Y) = 0;
  // A one-pixel line in the pen colour from the current position up to, not including, (X, Y);
  // the current position becomes (X, Y).
  virtual void LineTo(int X, int Y) = 0;
  // The ellipse inscribed in R, outlined with the pen and filled with the brush.
  virtual void Ellipse(const TRect &R) = 0;
  // Every pixel of R in the brush colour.
  virtual void FillRect(const TRect &R) = 0;
  // The colour of pixel (X, Y), or OutsideColor off the picture.
  virtual TColor Pixel(int X, int Y) const = 0;
  // Shows the picture on the screen now; Update carries out only the repaint already pending.
  virtual void Refresh() = 0;
  virtual void Update() = 0;
};

} // namespace lee

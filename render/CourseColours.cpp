// The course board's colours, taken from the display palettes.
#include "render/CourseColours.h"

#include <algorithm>

namespace lee::render {

namespace {

// Adding 0.5 before the cast rounds a non-negative result to the nearest integer: from 255 to 0 at
// 0.35 is 165.75, which gives 166.
int Mix(int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); }

constexpr int DearestShade = 9; // costs from here on share the darkest shade

} // namespace

// The channels are mixed one by one; qRgb makes the result opaque, whatever alpha a and b had.
QRgb MixRgb(QRgb a, QRgb b, double t) {
  return qRgb(Mix(qRed(a), qRed(b), t), Mix(qGreen(a), qGreen(b), t), Mix(qBlue(a), qBlue(b), t));
}
// Rows NetColours apart share a colour. Row must not be negative, or the remainder could index
// before the palette.
int NetColourOf(int Row) { return Row % NetColours; }
QRgb NetColour(int Entry, PaletteKind Kind) {
  return PaletteOf(Kind).Nets[static_cast<std::size_t>(Entry)];
}

QRgb CostShade(std::int32_t Cost, PaletteKind Kind) {
  const DisplayPalette &P = PaletteOf(Kind);
  if (Cost < 0)
    return P.Blocked;
  // A cost of 0 takes the lightest shade, like 1. The nine shades span eight equal steps, so cost
  // 5 lies at 4/8, halfway from light to dark.
  const int c = std::clamp(Cost, 1, DearestShade);
  return MixRgb(P.CostLight, P.CostDark, (c - 1) / static_cast<double>(DearestShade - 1));
}
QRgb PinShade(int Row, PaletteKind Kind) { return NetColour(NetColourOf(Row), Kind); }
QRgb RouteShade(int Row, PaletteKind Kind) {
  return MixRgb(NetColour(NetColourOf(Row), Kind), qRgb(255, 255, 255), 0.4);
}
QRgb ViaShade(int Row, PaletteKind Kind) {
  return MixRgb(NetColour(NetColourOf(Row), Kind), qRgb(0, 0, 0), 0.35);
}
QRgb SharedPinShade(PaletteKind Kind) { return PaletteOf(Kind).SharedPin; }
QRgb FaintShade(QRgb Mine, QRgb Beneath) { return MixRgb(Mine, Beneath, 0.3); }

QRgb LabelShade(std::int64_t Label, std::int64_t MinLabel, std::int64_t MaxLabel,
                maze::SearchPhase Phase, PaletteKind Kind) {
  const DisplayPalette &P = PaletteOf(Kind);
  // With a single label value the range is empty, and t stays 0 instead of dividing by zero.
  // Otherwise label 6 in a range of 2 to 10 gives 0.5, and labels outside the range take the
  // nearer end.
  const double t =
      MaxLabel > MinLabel
          ? std::clamp(static_cast<double>(Label - MinLabel) / (MaxLabel - MinLabel), 0.0, 1.0)
          : 0;
  if (Phase == maze::SearchPhase::CarryThrough)
    return MixRgb(P.CarryNear, P.CarryFar, t);
  return MixRgb(P.MainNear, P.MainFar, t);
}

QRgb LatticeShade(PaletteKind Kind) { return PaletteOf(Kind).Lattice; }

QRgb ShownRouteShade(PaletteKind Kind) { return PaletteOf(Kind).ShownRoute; }

// Alpha 120 of 255 lets a little more than half of the cell's colour through.
QRgb ShortestShade() { return qRgba(214, 0, 170, 120); }

} // namespace lee::render

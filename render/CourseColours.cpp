// The course board's colours.
#include "render/CourseColours.h"

#include <algorithm>
#include <array>

namespace lee::render {

namespace {

constexpr std::array<QRgb, NetColours> Palette = {
    qRgb(230, 25, 75),  qRgb(60, 180, 75),  qRgb(67, 99, 216),  qRgb(245, 130, 49),
    qRgb(145, 30, 180), qRgb(66, 212, 244), qRgb(240, 50, 230), qRgb(154, 205, 50),
    qRgb(70, 153, 144), qRgb(154, 99, 36),  qRgb(128, 0, 0),    qRgb(0, 0, 117)};

int Mix(int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); }

} // namespace

QRgb MixRgb(QRgb a, QRgb b, double t) {
  return qRgb(Mix(qRed(a), qRed(b), t), Mix(qGreen(a), qGreen(b), t), Mix(qBlue(a), qBlue(b), t));
}
int NetColourOf(int Row) { return Row % NetColours; }
QRgb NetColour(int Entry) { return Palette[static_cast<std::size_t>(Entry)]; }

QRgb CostShade(std::int32_t Cost) {
  if (Cost < 0)
    return qRgb(36, 36, 44);
  const int c = std::clamp(Cost, 1, 9);
  const int g = 250 - (c - 1) * 17;
  return qRgb(g, g, g + 4 > 255 ? 255 : g + 4);
}
QRgb PinShade(int Row) { return NetColour(NetColourOf(Row)); }
QRgb RouteShade(int Row) { return MixRgb(NetColour(NetColourOf(Row)), qRgb(255, 255, 255), 0.4); }
QRgb ViaShade(int Row) { return MixRgb(NetColour(NetColourOf(Row)), qRgb(0, 0, 0), 0.35); }
QRgb SharedPinShade() { return qRgb(255, 0, 0); }
QRgb FaintShade(QRgb Mine, QRgb Beneath) { return MixRgb(Mine, Beneath, 0.3); }

QRgb LabelShade(std::int64_t Label, std::int64_t MinLabel, std::int64_t MaxLabel,
                maze::SearchPhase Phase) {
  const double t =
      MaxLabel > MinLabel
          ? std::clamp(static_cast<double>(Label - MinLabel) / (MaxLabel - MinLabel), 0.0, 1.0)
          : 0;
  if (Phase == maze::SearchPhase::CarryThrough)
    return MixRgb(qRgb(255, 226, 240), qRgb(120, 16, 78), t);
  return MixRgb(qRgb(224, 238, 255), qRgb(18, 52, 118), t);
}

QRgb ShownRouteShade() { return qRgb(255, 196, 64); }

QRgb ShortestShade() { return qRgba(214, 0, 170, 120); }

} // namespace lee::render

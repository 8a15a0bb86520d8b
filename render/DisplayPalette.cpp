// The two display palettes, one table each.
#include "render/DisplayPalette.h"

namespace lee::render {

namespace {

// Okabe and Ito's colours, told apart under the common colour-vision deficiencies.
constexpr QRgb Orange = qRgb(0xE6, 0x9F, 0x00);
constexpr QRgb SkyBlue = qRgb(0x56, 0xB4, 0xE9);
constexpr QRgb BluishGreen = qRgb(0x00, 0x9E, 0x73);
constexpr QRgb Yellow = qRgb(0xF0, 0xE4, 0x42);
constexpr QRgb Blue = qRgb(0x00, 0x72, 0xB2);
constexpr QRgb Vermillion = qRgb(0xD5, 0x5E, 0x00);
constexpr QRgb ReddishPurple = qRgb(0xCC, 0x79, 0xA7);

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);

// The ordinary board colours are the picture's: white, black, red and dark green.
constexpr DisplayPalette Ordinary{
    .BoardWhite = White,
    .BoardBlack = Black,
    .BoardStart = qRgb(255, 0, 0),
    .BoardEnd = qRgb(0, 128, 0),
    .WaveNear = qRgb(224, 238, 255),
    .WaveFar = qRgb(18, 52, 118),
    .TrackTint = qRgb(255, 196, 64),
    .Nets = {qRgb(230, 25, 75), qRgb(60, 180, 75), qRgb(67, 99, 216), qRgb(245, 130, 49),
             qRgb(145, 30, 180), qRgb(66, 212, 244), qRgb(240, 50, 230), qRgb(154, 205, 50),
             qRgb(70, 153, 144), qRgb(154, 99, 36), qRgb(128, 0, 0), qRgb(0, 0, 117)},
    .CostLight = qRgb(250, 250, 254),
    .CostDark = qRgb(114, 114, 118),
    .Blocked = qRgb(36, 36, 44),
    .SharedPin = qRgb(255, 0, 0),
    .MainNear = qRgb(224, 238, 255),
    .MainFar = qRgb(18, 52, 118),
    .CarryNear = qRgb(255, 226, 240),
    .CarryFar = qRgb(120, 16, 78),
    .ShownRoute = qRgb(255, 196, 64),
    .Outside = qRgb(96, 96, 104),
    .Lattice = qRgb(150, 150, 160),
    .Mark = qRgb(255, 0, 0),
};

// Vermillion is kept for the start point, the pin two nets share and the marked pin; the six
// other hues name the nets, and the second six are the same hues darker, told apart by
// lightness. The gradients run in lightness as much as in hue; the greys are neutral.
constexpr DisplayPalette ColourBlind{
    .BoardWhite = White,
    .BoardBlack = Black,
    .BoardStart = Vermillion,
    .BoardEnd = BluishGreen,
    .WaveNear = qRgb(221, 240, 251),
    .WaveFar = qRgb(0, 63, 98),
    .TrackTint = Orange,
    .Nets = {Orange, SkyBlue, BluishGreen, Yellow, Blue, ReddishPurple, qRgb(127, 87, 0),
             qRgb(47, 99, 128), qRgb(0, 87, 63), qRgb(132, 125, 36), qRgb(0, 63, 98),
             qRgb(112, 67, 92)},
    .CostLight = qRgb(250, 250, 250),
    .CostDark = qRgb(114, 114, 114),
    .Blocked = qRgb(34, 34, 34),
    .SharedPin = Vermillion,
    .MainNear = qRgb(221, 240, 251),
    .MainFar = qRgb(0, 63, 98),
    .CarryNear = qRgb(245, 228, 237),
    .CarryFar = qRgb(112, 67, 92),
    .ShownRoute = Yellow,
    .Outside = qRgb(96, 96, 96),
    .Lattice = qRgb(150, 150, 150),
    .Mark = Vermillion,
};

} // namespace

const DisplayPalette &PaletteOf(PaletteKind Kind) {
  return Kind == PaletteKind::ColourBlind ? ColourBlind : Ordinary;
}

} // namespace lee::render

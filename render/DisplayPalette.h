// The colours both windows show their boards in: the ordinary palette and one for colour-blind
// eyes.
#pragma once

#include <QRgb>

#include <array>

namespace lee::render {

// How many distinct net colours there are; net rows beyond them repeat the palette.
constexpr int NetColours = 12;

enum class PaletteKind { Ordinary, ColourBlind };

// One palette: every colour the main board and the lab's board are shown in. The ordinary
// palette's board colours are the picture's own, so that it shows the picture as it is.
struct DisplayPalette {
  // The main board: how its picture's white, black, red (start) and green (end) are shown.
  QRgb BoardWhite;
  QRgb BoardBlack;
  QRgb BoardStart;
  QRgb BoardEnd;
  // The main board's wave view: the tint near the end point, far from it, and the track's.
  QRgb WaveNear;
  QRgb WaveFar;
  QRgb TrackTint;
  // The lab: the nets' colours, the cost shades from cost 1 to cost 9, a blocked cell, a pin
  // two nets share.
  std::array<QRgb, NetColours> Nets;
  QRgb CostLight;
  QRgb CostDark;
  QRgb Blocked;
  QRgb SharedPin;
  // The lab's search: the main search's labels from lowest to largest, the carry-through
  // search's, and the replayed net's route at the end.
  QRgb MainNear;
  QRgb MainFar;
  QRgb CarryNear;
  QRgb CarryFar;
  QRgb ShownRoute;
  // The lab's view around the grid, its lattice, and the pin marked for a new net.
  QRgb Outside;
  QRgb Lattice;
  QRgb Mark;
};

// The palette of that kind; both live for the whole program.
const DisplayPalette &PaletteOf(PaletteKind Kind);

} // namespace lee::render

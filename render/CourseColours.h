// The colours a course board is drawn in, in the lab's view and in its figures alike.
#pragma once

#include "maze/Search.h"
#include "render/DisplayPalette.h"

#include <QRgb>

#include <cstdint>

namespace lee::render {

// The palette entry of the net in table row Row.
int NetColourOf(int Row);
// Palette entry Entry (0..NetColours-1).
QRgb NetColour(int Entry, PaletteKind Kind = PaletteKind::Ordinary);

// A cost's shade goes from light (1) to dark (9 and dearer), a blocked cell (a negative cost)
// darker still; a net's pins take its colour from the palette by row, its route a lighter tone
// of it and its vias a darker one; the other layer's blocked and routed cells show through
// faintly under a free cell. Each shade comes from the palette Kind (DisplayPalette.h).
QRgb CostShade(std::int32_t Cost, PaletteKind Kind = PaletteKind::Ordinary);
QRgb PinShade(int Row, PaletteKind Kind = PaletteKind::Ordinary);
QRgb RouteShade(int Row, PaletteKind Kind = PaletteKind::Ordinary);
QRgb ViaShade(int Row, PaletteKind Kind = PaletteKind::Ordinary);
QRgb SharedPinShade(PaletteKind Kind = PaletteKind::Ordinary);
QRgb FaintShade(QRgb Mine, QRgb Beneath);
// A settled state's tint: light for its search's lowest label MinLabel, dark for its largest
// MaxLabel; the carry-through search in another hue than the main one, so that its fresh start
// shows.
QRgb LabelShade(std::int64_t Label, std::int64_t MinLabel, std::int64_t MaxLabel,
                maze::SearchPhase Phase, PaletteKind Kind = PaletteKind::Ordinary);
// The lattice between the cells.
QRgb LatticeShade(PaletteKind Kind = PaletteKind::Ordinary);
// The replayed net's route once the replay has ended.
QRgb ShownRouteShade(PaletteKind Kind = PaletteKind::Ordinary);
// The see-through tint, not premultiplied, over the cells of every shortest route of a finished
// Lee search.
QRgb ShortestShade();
// The colour t of the way from a to b (0 is a, 1 is b).
QRgb MixRgb(QRgb a, QRgb b, double t);

} // namespace lee::render

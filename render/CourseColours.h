// The colours a course board is drawn in, in the lab's view and in its figures alike.
#pragma once

#include "maze/Search.h"

#include <QRgb>

#include <cstdint>

namespace lee::render {

// How many distinct net colours there are; net rows beyond them repeat the palette.
constexpr int NetColours = 12;
// The palette entry of the net in table row Row.
int NetColourOf(int Row);
// Palette entry Entry (0..NetColours-1).
QRgb NetColour(int Entry);

// A cost's shade goes from light (1) to dark (9 and dearer), a blocked cell (a negative cost)
// darker still; a net's pins take its colour from the palette by row, its route a lighter tone
// of it and its vias a darker one; the other layer's blocked and routed cells show through
// faintly under a free cell.
QRgb CostShade(std::int32_t Cost);
QRgb PinShade(int Row);
QRgb RouteShade(int Row);
QRgb ViaShade(int Row);
QRgb SharedPinShade();
QRgb FaintShade(QRgb Mine, QRgb Beneath);
// A settled state's tint: light for its search's lowest label MinLabel, dark for its largest
// MaxLabel; the carry-through search in another hue than the main one, so that its fresh start
// shows.
QRgb LabelShade(std::int64_t Label, std::int64_t MinLabel, std::int64_t MaxLabel,
                maze::SearchPhase Phase);
// The replayed net's route once the replay has ended.
QRgb ShownRouteShade();
// The see-through tint, not premultiplied, over the cells of every shortest route of a finished
// Lee search.
QRgb ShortestShade();
// The colour t of the way from a to b (0 is a, 1 is b).
QRgb MixRgb(QRgb a, QRgb b, double t);

} // namespace lee::render

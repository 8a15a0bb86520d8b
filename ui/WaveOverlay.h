// The wave view: the wave's numbers painted over the board picture, never into it.
#pragma once

#include "routing/WaveView.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace lee {

// The tint of a cell numbered Number when the largest number is MaxNumber: light near the end
// point, dark far from it.
QColor WaveTint(int Number, int MaxNumber);
// The tint of the track's cells once the replay has shown them.
QColor TrackTint();

// Paints replay frame Frame of Wave (its last frame for the finished view) over the picture:
// each numbered cell's number on its tint, the track's cells shown so far in the track's tint,
// frames around end and start cells. Dirty limits the work to what is being repainted.
void PaintWave(QPainter &Painter, const TWaveModel &Wave, int Frame, const QRect &Dirty);

} // namespace lee

// The status bar's words for a Run.
#pragma once

#include "routing/WaveView.h"

#include <QString>

namespace lee {

// "1 клетка", "3 клетки", "5 клеток": n with the form of "клетка" that the number wants (in
// English "1 cell", "3 cells").
QString CellCount(int n);

// The status bar's words for a Run: its track, wave, passes and time, or why it failed.
QString RunReportText(const TRunReport &Report);

// The status bar's words while Wave's replay shows frame Frame: the wave's front with where its
// numbers start ("Волна: фронт 3 из 9 · числа от 1 у конечной (зелёной) точки"), then the
// trace-back's cell from the start point ("Обратный ход: клетка 2 из 10, ..."); ", пауза" when
// Paused.
QString ReplayReportText(const TWaveModel &Wave, int Frame, bool Paused);

} // namespace lee

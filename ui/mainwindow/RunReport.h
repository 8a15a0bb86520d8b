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

} // namespace lee

// Every cell that lies on some shortest path of the wave between a start point and an end point.
#pragma once

#include "routing/DinamArray1.h"

#include <vector>

namespace lee {

// The cells c, Start and End included, for which the wave's distance from Start to c plus that
// from c to End equals the distance from Start to End: the cells of every shortest path, the
// traced track among them. Read is the grid as ReadCells left it; the wave runs over its free
// cells from End, then from Start, as PropagateWave numbers them, every other cell a wall. The
// cells come in scan order (columns outer, rows inner). Empty when End lies farther from Start
// than a Run traces (MaxTracedWaveNo), or cannot be reached at all.
std::vector<TPoint> ShortestPathCells(const TArray &Read, TPoint Start, TPoint End);

} // namespace lee

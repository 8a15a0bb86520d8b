// One Run on a board: read the picture into the grid, run the wave, and trace the track.
#pragma once

#include "routing/Plata.h"

namespace lee {

// What one Run did.
struct TRunOutcome {
  TPointsFound Found;      // the start and end points ReadCells found
  TArray Read;             // the grid as ReadCells left it, before the wave
  int WaveNo = 0;          // what PropagateWave left in WaveNo
  bool Routed = false;     // DrawTrack drew a track; Plata.Track holds its cells
  double Milliseconds = 0; // the wave's time
};

// Runs Lee's routing on Plata's picture: ReadCells, PropagateWave over Cells and, when the wave
// touched a start point within MaxTracedWaveNo passes, DrawTrack. Plata.Track is empty unless a
// track was drawn. After a failure the caller reports it, then calls ErasePoints.
TRunOutcome RunRouting(TPlata &Plata);

// After a failed Run: fills white the cells of the points that Run read, so that new ones can be
// placed. A position left over from an earlier Run may hold a routed connection's black disc, so
// a kind of point the Run did not find is left alone.
void ErasePoints(TPlata &Plata, const TRunOutcome &Outcome);

} // namespace lee

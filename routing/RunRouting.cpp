// One Run on a board: read, wave, trace.
#include "routing/RunRouting.h"

#include <chrono>

namespace lee {

// Fills the shared Cells from the picture, lets the wave overwrite them, then has DrawTrack follow
// the numbers back; the order matters because each stage consumes what the last one left.
TRunOutcome RunRouting(TPlata &Plata) {
  TRunOutcome Outcome;
  Outcome.Found = Plata.ReadCells();
  // Copied now, because the wave writes over Cells.
  Outcome.Read = Cells;
  const auto Began = std::chrono::steady_clock::now();
  PropagateWave(Plata.CellsX, Plata.CellsY, Cells, WaveNo);
  const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Began;
  Outcome.Milliseconds = Took.count();
  // Saved before DrawTrack counts it down to -1.
  Outcome.WaveNo = WaveNo;
  Outcome.Routed = WaveNo <= MaxTracedWaveNo && Plata.DrawTrack();
  if (!Outcome.Routed)
    Plata.Track.clear();
  return Outcome;
}

void ErasePoints(TPlata &Plata, const TRunOutcome &Outcome) {
  TCanvas &Picture = Plata.Canvas();
  Picture.SetBrushColor(clWhite);
  if (Outcome.Found.Starts > 0)
    Picture.FillRect(CellFillRect(Plata.StartX, Plata.StartY));
  if (Outcome.Found.Ends > 0)
    Picture.FillRect(CellFillRect(Plata.EndX, Plata.EndY));
}

} // namespace lee

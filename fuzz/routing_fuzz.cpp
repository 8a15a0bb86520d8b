// Fuzz target: a board picture painted from the bytes, routed, and the track checked unbroken.
//
// Byte 0 and byte 1 give the width and length in centimetres; each further byte paints one cell,
// rows outer and columns inner, the way the program paints: a wall, a red or green disc, a red
// fill, or nothing. Cells after the last byte stay free.
#include "routing/DinamArray1.h"
#include "routing/Plata.h"
#include "routing/RunRouting.h"
#include "surface/BoardSurface.h"
#include "tests/boards.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lee;

void Require(bool Holds) {
  if (!Holds)
    std::abort();
}

void Paint(TBoardSurface &Picture, int x, int y, std::uint8_t Byte) {
  switch (Byte % 8) {
  case 4:
    Picture.SetBrushColor(clBlack);
    Picture.FillRect(CellFillRect(x, y));
    break;
  case 5:
  case 6:
    Picture.SetBrushColor(Byte % 8 == 5 ? clRed : clGreen);
    Picture.Ellipse(DiscRect(x, y));
    break;
  case 7:
    Picture.SetBrushColor(clRed);
    Picture.FillRect(CellFillRect(x, y));
    break;
  default:
    break;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  if (Size < 2)
    return 0;
  const int WidthCm = MinBoardCm + Data[0] % MaxBoardCm;
  const int LengthCm = MinBoardCm + Data[1] % MaxBoardCm;
  TBoardSurface Picture(WidthCm * CmPitch, LengthCm * CmPitch);
  TPlata Plata(Picture, std::to_string(WidthCm), std::to_string(LengthCm));
  const int Cols = Plata.CellsX, Rows = Plata.CellsY;
  Plata.Draw(Plata.CellsX, Plata.CellsY);
  for (std::size_t i = 2; i < Size && i - 2 < static_cast<std::size_t>(Cols * Rows); ++i) {
    const int Cell = static_cast<int>(i - 2);
    Paint(Picture, Cell % Cols, Cell / Cols, Data[i]);
  }
  Cells.clear();
  SetLength(Cells, Cols, Rows);

  const TRunOutcome Outcome = RunRouting(Plata);
  const std::vector<TPoint> &Track = Plata.Track;
  if (!Outcome.Routed) {
    Require(Track.empty());
    return 0;
  }
  const TArray &Read = Outcome.Read;
  Require(Track.size() >= 2);
  Require(Read[Track.front().X][Track.front().Y] == ccStart);
  Require(Read[Track.back().X][Track.back().Y] == ccEnd);
  for (std::size_t i = 0; i < Track.size(); ++i) {
    const TPoint p = Track[i];
    Require(p.X >= 0 && p.Y >= 0 && p.X < Cols && p.Y < Rows);
    if (i > 0) {
      Require(std::abs(p.X - Track[i - 1].X) + std::abs(p.Y - Track[i - 1].Y) == 1);
      if (i + 1 < Track.size())
        Require(Read[p.X][p.Y] == ccFree);
    }
    const TPoint s = SamplePixel(p.X, p.Y);
    Require(Picture.Pixel(s.X, s.Y) == clBlack);
  }
  // Lee's wave finds a shortest connection.
  const auto Distance = test::BreadthFirst(Read);
  Require(static_cast<int>(Track.size()) - 1 == Distance[Track.front().X][Track.front().Y]);
  return 0;
}

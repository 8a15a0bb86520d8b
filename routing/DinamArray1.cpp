// The cell grid's geometry and Lee's wave over it.
#include "routing/DinamArray1.h"

namespace lee {

TArray Cells;
int WaveNo = 0;

std::optional<std::uint8_t> CodeOfColor(TColor Color) {
  switch (Color) {
  case clBlack:
    return ccObstacle;
  case clRed:
    return ccStart;
  case clGreen:
    return ccEnd;
  case clWhite:
    return ccFree;
  default:
    return std::nullopt;
  }
}

TPoint CellAt(int X, int Y) { return {X / CellPitch, Y / CellPitch}; }

TPoint SamplePixel(int x, int y) {
  return {CellPitch * x + SampleOffset, CellPitch * y + SampleOffset};
}

TRect DiscRect(int x, int y) {
  return {CellPitch * x + DiscInset, CellPitch * y + DiscInset, CellPitch * (x + 1),
          CellPitch * (y + 1)};
}

TRect CellFillRect(int x, int y) {
  return {CellPitch * x + FillInset, CellPitch * y + FillInset, CellPitch * (x + 1),
          CellPitch * (y + 1)};
}

TRect BoardRect(int Cols, int Rows) { return {0, 0, CellPitch * Cols, CellPitch * Rows}; }

TRect SegmentRect(int x, int y, TStep Step) {
  // The bar spans pixel rows (or columns) 8..12 of its cells; seen from the old cell (x, y).
  const int l = CellPitch * x;
  const int t = CellPitch * y;
  switch (Step) {
  case TStep::Right:
    return {l + 13, t + 8, l + 34, t + 13};
  case TStep::Left:
    return {l - 13, t + 8, l + 10, t + 13};
  case TStep::Down:
    return {l + 8, t + 13, l + 13, t + 34};
  case TStep::Up:
    return {l + 8, t - 13, l + 13, t + 9};
  }
  return {};
}

void SetLength(TArray &Grid, int Cols, int Rows) {
  Grid.resize(static_cast<std::size_t>(Cols));
  for (auto &Column : Grid)
    Column.resize(static_cast<std::size_t>(Rows), 0);
}

namespace {

// Examines one neighbour of a cell of pass i: true when it is a start point.
inline bool Touch(std::uint8_t &Neighbour, int i) {
  if (Neighbour == ccStart)
    return true;
  if (Neighbour == ccFree)
    Neighbour = static_cast<std::uint8_t>(i + 1);
  return false;
}

} // namespace

void PropagateWave(int Cols, int Rows, TArray &Cells, int &WaveNo) {
  for (int i = 0; i <= LastWavePass; ++i) {
    WaveNo = i;
    for (int x = 0; x < Cols; ++x) {
      for (int y = 0; y < Rows; ++y) {
        if (Cells[x][y] != i)
          continue;
        if (x + 1 < Cols && Touch(Cells[x + 1][y], i))
          return;
        if (x - 1 >= 0 && Touch(Cells[x - 1][y], i))
          return;
        if (y + 1 < Rows && Touch(Cells[x][y + 1], i))
          return;
        if (y - 1 >= 0 && Touch(Cells[x][y - 1], i))
          return;
      }
    }
  }
}

} // namespace lee

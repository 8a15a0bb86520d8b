// The cell grid's geometry and Lee's wave over it.
#include "routing/DinamArray1.h"

#include <algorithm>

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

// A rectangle of cells, empty while Left > Right.
struct TCellBox {
  int Left = 1, Top = 1, Right = 0, Bottom = 0;
  void Add(int x, int y) {
    if (Left > Right) {
      Left = Right = x;
      Top = Bottom = y;
      return;
    }
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Top = std::min(Top, y);
    Bottom = std::max(Bottom, y);
  }
  void Add(const TCellBox &b) {
    if (b.Left <= b.Right) {
      Add(b.Left, b.Top);
      Add(b.Right, b.Bottom);
    }
  }
};

} // namespace

void PropagateWave(int Cols, int Rows, TArray &Cells, int &WaveNo) {
  // A cell holds the pass number i at the start of pass i only if it held i before the wave, or
  // pass i - 1 wrote it. Each pass therefore scans just the box around those cells, in the same
  // order as a scan of the whole grid, and so visits the same cells and returns at the same one.
  TCellBox Held[LastWavePass + 1];
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y)
      if (Cells[x][y] <= LastWavePass)
        Held[Cells[x][y]].Add(x, y);

  TCellBox Written;
  for (int i = 0; i <= LastWavePass; ++i) {
    WaveNo = i;
    TCellBox Scan = Held[i];
    Scan.Add(Written);
    Written = {};
    const auto Touch = [&](int x, int y) {
      std::uint8_t &c = Cells[x][y];
      if (c == ccStart)
        return true;
      if (c == ccFree) {
        c = static_cast<std::uint8_t>(i + 1);
        Written.Add(x, y);
      }
      return false;
    };
    for (int x = Scan.Left; x <= Scan.Right; ++x) {
      for (int y = Scan.Top; y <= Scan.Bottom; ++y) {
        if (Cells[x][y] != i)
          continue;
        if (x + 1 < Cols && Touch(x + 1, y))
          return;
        if (x - 1 >= 0 && Touch(x - 1, y))
          return;
        if (y + 1 < Rows && Touch(x, y + 1))
          return;
        if (y - 1 >= 0 && Touch(x, y - 1))
          return;
      }
    }
  }
}

} // namespace lee

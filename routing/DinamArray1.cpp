// The cell grid's geometry and Lee's wave over it.
#include "routing/DinamArray1.h"

#include <algorithm>
#include <bit>
#include <utility>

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

bool IsBoardPicture(int Width, int Height) {
  const auto Fits = [](int Pixels) { return Pixels % CmPitch == 0 && IsBoardCm(Pixels / CmPitch); };
  return Fits(Width) && Fits(Height);
}

TRect SegmentRect(int x, int y, TStep Step) {
  // Seen from the old cell: the bar's near edge (8) and far edge (13) across the track, the
  // middle (10) along it. A step right or down reaches from the old cell's far edge to the new
  // one's; left and up reach from the new cell's near edge back to the old cell's middle, the
  // upward bar one pixel short of it, as tracks have always been drawn.
  constexpr int Near = CellPitch / 2 - TrackHalfWidth;
  constexpr int Far = CellPitch / 2 + TrackHalfWidth + 1;
  constexpr int Middle = CellPitch / 2;
  const int l = CellPitch * x;
  const int t = CellPitch * y;
  switch (Step) {
  case TStep::Right:
    return {l + Far, t + Near, l + CellPitch + Far, t + Far};
  case TStep::Left:
    return {l - CellPitch + Near, t + Near, l + Middle, t + Far};
  case TStep::Down:
    return {l + Near, t + Far, l + Far, t + CellPitch + Far};
  case TStep::Up:
    return {l + Near, t - CellPitch + Near, l + Far, t + Middle - 1};
  }
  return {};
}

void SetLength(TArray &Grid, int Cols, int Rows) {
  Grid.resize(static_cast<std::size_t>(Cols));
  for (auto &Column : Grid)
    Column.resize(static_cast<std::size_t>(Rows), 0);
}

namespace {

constexpr int WordBits = 64;

// The cells one pass visits: a bit a cell, Words words a column, and a bit a column that has any.
struct TFrontier {
  std::uint64_t *Rows;
  std::uint64_t *Cols;
  std::size_t Words;
  void Set(int x, int y) {
    Rows[static_cast<std::size_t>(x) * Words + static_cast<std::size_t>(y / WordBits)] |=
        std::uint64_t{1} << (y % WordBits);
    Cols[x / WordBits] |= std::uint64_t{1} << (x % WordBits);
  }
};

// A cell that held a wave number before the wave: it joins the pass of its number.
struct THeld {
  int No, X, Y;
};

// Room on the stack for both frontiers of a grid of up to 256 columns of up to 64 rows; a larger
// grid takes its frontiers from the heap.
constexpr std::size_t StackWords = 2 * (256 + 256 / WordBits);

} // namespace

void PropagateWave(int Cols, int Rows, TArray &Cells, int &WaveNo) {
  // A cell holds the pass number i during pass i only if it held i before the wave or pass i - 1
  // wrote it: pass i writes i + 1, never i. Each pass therefore walks a bit mask of exactly those
  // cells, column by column and row by row as a scan of the whole grid would meet them, so the
  // writes and the touch of a 253 happen in the same order and at the same cell.
  WaveNo = LastWavePass;
  if (Cols <= 0 || Rows <= 0)
    return;
  const std::size_t Words = (static_cast<std::size_t>(Rows) + WordBits - 1) / WordBits;
  const std::size_t ColWords = (static_cast<std::size_t>(Cols) + WordBits - 1) / WordBits;
  const std::size_t Need = 2 * (static_cast<std::size_t>(Cols) * Words + ColWords);
  std::uint64_t Stack[StackWords];
  std::vector<std::uint64_t> Heap;
  std::uint64_t *Buffer = Stack;
  if (Need <= StackWords) {
    std::fill_n(Stack, Need, 0);
  } else {
    Heap.assign(Need, 0);
    Buffer = Heap.data();
  }
  const std::size_t CellWords = static_cast<std::size_t>(Cols) * Words;
  TFrontier Cur{Buffer, Buffer + CellWords, Words};
  TFrontier Next{Buffer + CellWords + ColWords, Buffer + 2 * CellWords + ColWords, Words};

  // End points start pass 0; other numbers below 253 wait for their pass. Pass 253 is left out:
  // it writes 254 over 254 and leaves WaveNo at 253 whether it touches a 253 or not.
  bool Any = false;
  std::vector<THeld> Held;
  for (int x = 0; x < Cols; ++x) {
    const std::uint8_t *Column = Cells[x].data();
    // Most columns hold only free, obstacle and start cells: one branch-free pass tells.
    std::uint8_t Least = ccObstacle;
    for (int y = 0; y < Rows; ++y)
      Least = std::min(Least, Column[y]);
    if (Least >= LastWavePass)
      continue;
    for (int y = 0; y < Rows; ++y) {
      if (Column[y] == ccEnd) {
        Cur.Set(x, y);
        Any = true;
      } else if (Column[y] < LastWavePass) {
        Held.push_back({Column[y], x, y});
      }
    }
  }
  std::sort(Held.begin(), Held.end(), [](const THeld &a, const THeld &b) { return a.No < b.No; });

  std::size_t h = 0;
  for (int i = 0; i < LastWavePass; ++i) {
    for (; h < Held.size() && Held[h].No == i; ++h) {
      Cur.Set(Held[h].X, Held[h].Y);
      Any = true;
    }
    if (!Any) {
      if (h == Held.size())
        return;
      i = Held[h].No - 1; // the passes before it have no cell to visit
      continue;
    }
    Any = false;
    const auto NextNo = static_cast<std::uint8_t>(i + 1);
    for (std::size_t cw = 0; cw < ColWords; ++cw) {
      for (std::uint64_t ColBits = std::exchange(Cur.Cols[cw], 0); ColBits != 0;
           ColBits &= ColBits - 1) {
        const int x = static_cast<int>(cw) * WordBits + std::countr_zero(ColBits);
        std::uint64_t *Mask = Cur.Rows + static_cast<std::size_t>(x) * Words;
        for (std::size_t w = 0; w < Words; ++w) {
          for (std::uint64_t Bits = std::exchange(Mask[w], 0); Bits != 0; Bits &= Bits - 1) {
            const int y = static_cast<int>(w) * WordBits + std::countr_zero(Bits);
            for (const TNeighbour &n : NeighbourOrder) {
              const int nx = x + n.Dx, ny = y + n.Dy;
              if (nx < 0 || nx >= Cols || ny < 0 || ny >= Rows)
                continue;
              std::uint8_t &c = Cells[nx][ny];
              if (c == ccStart) {
                WaveNo = i;
                return;
              }
              if (c == ccFree) {
                c = NextNo;
                Next.Set(nx, ny);
                Any = true;
              }
            }
          }
        }
      }
    }
    std::swap(Cur, Next);
  }
}

} // namespace lee

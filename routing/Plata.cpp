// The board objects: lattice, reading the picture into the grid, and the track's trace-back.
#include "routing/Plata.h"

#include "routing/StrToInt.h"

#include <algorithm>

namespace lee {

namespace {

std::uint8_t CellsOf(const std::string &CmText) {
  // Four cells to the centimetre; only the low byte of the product is kept.
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(StrToInt(CmText)) << 2);
}

TPoint Moved(TPoint p, TStep Step) {
  for (const TNeighbour &n : NeighbourOrder)
    if (n.Step == Step)
      return {p.X + n.Dx, p.Y + n.Dy};
  return p;
}

} // namespace

TPlata::TPlata(TCanvas &Picture, const std::string &WidthText, const std::string &LengthText)
    : CellsX(CellsOf(WidthText)), CellsY(CellsOf(LengthText)), Picture(Picture) {}

void TPlata::DrawLines(std::uint8_t Cols, std::uint8_t Rows, bool RefreshEachRow) {
  for (int j = 0; j <= Rows; ++j) {
    Picture.MoveTo(0, CellPitch * j);
    Picture.LineTo(CellPitch * Cols, CellPitch * j);
    if (RefreshEachRow)
      Picture.Refresh();
  }
  for (int i = 0; i <= Cols; ++i) {
    Picture.MoveTo(CellPitch * i, 0);
    Picture.LineTo(CellPitch * i, CellPitch * Rows);
  }
}

void TPlata::Draw(std::uint8_t Cols, std::uint8_t Rows) {
  Picture.SetPenColor(clBlack);
  DrawLines(Cols, Rows, true);
  SetLength(Cells, Cols, Rows);
}

TPictureRead ReadPicture(const TCanvas &Picture, TArray Codes) {
  TPictureRead Read;
  for (int x = 0; x < static_cast<int>(Codes.size()); ++x) {
    for (int y = 0; y < static_cast<int>(Codes[x].size()); ++y) {
      const TPoint s = SamplePixel(x, y);
      const std::optional<std::uint8_t> Code = CodeOfColor(Picture.Pixel(s.X, s.Y));
      if (!Code)
        continue;
      Codes[x][y] = *Code;
      if (*Code == ccStart) {
        Read.LastStart = {x, y};
        ++Read.Found.Starts;
      } else if (*Code == ccEnd) {
        Read.LastEnd = {x, y};
        ++Read.Found.Ends;
      }
    }
  }
  Read.Codes = std::move(Codes);
  return Read;
}

TPointsFound TPlata::ReadCells() {
  // Only the board's own CellsX x CellsY cells are read, whatever else Cells holds.
  TArray Board(CellsX);
  for (int x = 0; x < CellsX; ++x)
    Board[x].assign(Cells[x].begin(), Cells[x].begin() + CellsY);
  TPictureRead Read = ReadPicture(Picture, std::move(Board));
  for (int x = 0; x < CellsX; ++x)
    std::copy(Read.Codes[x].begin(), Read.Codes[x].end(), Cells[x].begin());
  if (Read.Found.Starts > 0) {
    StartX = Read.LastStart.X;
    StartY = Read.LastStart.Y;
  }
  if (Read.Found.Ends > 0) {
    EndX = Read.LastEnd.X;
    EndY = Read.LastEnd.Y;
  }
  return Read.Found;
}

std::optional<TStep> TPlata::NextStep(int x, int y, int Wave) const {
  for (const TNeighbour &n : NeighbourOrder)
    if (HasCell(x + n.Dx, y + n.Dy) && Cells[x + n.Dx][y + n.Dy] == Wave)
      return n.Step;
  return std::nullopt;
}

TPoint TPlata::WalkEnd(TPoint From, int Wave) const {
  // Every step lowers Wave, and no cell holds a negative number: the walk is bounded.
  while (Cells[From.X][From.Y] != ccEnd) {
    const std::optional<TStep> Step = NextStep(From.X, From.Y, Wave);
    if (!Step)
      break;
    From = Moved(From, *Step);
    --Wave;
  }
  return From;
}

bool TPlata::DrawTrack() {
  Track.clear();
  // The end point a walk from start point (x, y) reaches, if it reaches one.
  const auto EndOfWalk = [this](int x, int y) -> std::optional<TPoint> {
    if (!HasCell(x, y) || Cells[x][y] != ccStart)
      return std::nullopt;
    const TPoint e = WalkEnd({x, y}, WaveNo);
    return Cells[e.X][e.Y] == ccEnd ? std::optional<TPoint>(e) : std::nullopt;
  };
  std::optional<TPoint> Reached = EndOfWalk(StartX, StartY);
  // Several red discs: the wave may have touched one other than the recorded start point.
  for (int x = 0; x < CellsX && !Reached; ++x)
    for (int y = 0; y < CellsY && !Reached; ++y)
      if ((Reached = EndOfWalk(x, y))) {
        StartX = x;
        StartY = y;
      }
  if (!Reached)
    return false;

  Picture.SetBrushColor(clBlack);
  Picture.Ellipse(DiscRect(StartX, StartY));
  Picture.Ellipse(DiscRect(Reached->X, Reached->Y));
  Track.push_back({StartX, StartY});
  while (Cells[StartX][StartY] != ccEnd) {
    const TStep Step = *NextStep(StartX, StartY, WaveNo);
    const TRect Segment = SegmentRect(StartX, StartY, Step);
    const TPoint Next = Moved({StartX, StartY}, Step);
    StartX = Next.X;
    StartY = Next.Y;
    Track.push_back(Next);
    --WaveNo;
    Picture.FillRect(Segment);
    Picture.Update();
  }
  return true;
}

TSetka::TSetka(TCanvas &Picture, const std::string &WidthText, const std::string &LengthText)
    : TPlata(Picture, WidthText, LengthText) {}

void TSetka::Draw(std::uint8_t Cols, std::uint8_t Rows) {
  Picture.SetPenColor(LineColor);
  DrawLines(Cols, Rows, false);
}

} // namespace lee

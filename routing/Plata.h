// The board objects: the board (TPlata) that draws its lattice, reads the picture into the cell
// grid and traces the track back, and the grid (TSetka), a board with a lattice colour of its own.
#pragma once

#include "routing/Canvas.h"
#include "routing/DinamArray1.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lee {

// How many start and end points one ReadCells found.
struct TPointsFound {
  int Starts = 0;
  int Ends = 0;
};

// What one reading of a board picture gave: every cell's code, and the start and end points found
// with the last of each in scan order (columns outer).
struct TPictureRead {
  TArray Codes;
  TPointsFound Found;
  TPoint LastStart{0, 0};
  TPoint LastEnd{0, 0};
};

// Reads the sample pixel of each of Codes' cells on Picture (black 255, red 253, green 0, white
// 254) into the cell, and returns Codes so read: a cell whose pixel has no board colour keeps the
// code it came with. The one reader of a board picture, for a Run and for whoever asks.
TPictureRead ReadPicture(const TCanvas &Picture, TArray Codes);

class TPlata {
public:
  // A board of WidthText x LengthText centimetres drawn on Picture: each text converted with
  // StrToInt (EConvertError when it does not convert), times four cells, kept in a byte.
  TPlata(TCanvas &Picture, const std::string &WidthText, const std::string &LengthText);
  virtual ~TPlata() = default;
  TPlata(const TPlata &) = delete;
  TPlata &operator=(const TPlata &) = delete;

  // Draws the black lattice of Cols x Rows cells line by line, refreshing after each horizontal
  // line, and gives Cells Cols columns of Rows bytes.
  virtual void Draw(std::uint8_t Cols, std::uint8_t Rows);

  // Reads the picture into Cells with ReadPicture (any other colour leaves the cell alone) and
  // records the last red and green cell in scan order. Cells must already have the board's shape.
  TPointsFound ReadCells();

  // After PropagateWave touched a start point (WaveNo 0..250): blackens the start and the
  // reached end point and walks from start to end along falling wave numbers, one bar and one
  // update per step. Walks from the recorded start point, or, when the wave touched another one,
  // from the first touched start point in scan order. Leaves the walker (StartX, StartY) on the
  // end point and WaveNo at -1, and the cells walked, start first, in Track. Draws nothing and
  // returns false, with Track empty, when no start point leads to an end point.
  bool DrawTrack();

  std::uint8_t CellsX = 0;
  std::uint8_t CellsY = 0;
  std::int32_t StartX = 0;
  std::int32_t EndX = 0;
  std::int32_t StartY = 0;
  std::int32_t EndY = 0;

  // The cells of the last track DrawTrack drew, from its start point to its end point.
  std::vector<TPoint> Track;

  // The picture the board draws on and reads.
  TCanvas &Canvas() { return Picture; }

protected:
  void DrawLines(std::uint8_t Cols, std::uint8_t Rows, bool RefreshEachRow);

  TCanvas &Picture;

private:
  bool HasCell(int x, int y) const { return x >= 0 && y >= 0 && x < CellsX && y < CellsY; }
  // The first step, in the order right, left, down, up, onto a neighbour holding Wave.
  std::optional<TStep> NextStep(int x, int y, int Wave) const;
  // Where a walk from (x, y) with Wave stops: an end point, or the cell where no step is found.
  TPoint WalkEnd(TPoint From, int Wave) const;
};

class TSetka : public TPlata {
public:
  TSetka(TCanvas &Picture, const std::string &WidthText, const std::string &LengthText);

  // The lattice in LineColor, without refreshes; Cells stays as it is.
  void Draw(std::uint8_t Cols, std::uint8_t Rows) override;

  TColor LineColor = clWhite;
};

} // namespace lee

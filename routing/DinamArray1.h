// The cell grid of a board, its cell codes, colours and pixel geometry, and Lee's wave over it.
#pragma once

#include "routing/BoardTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lee {

// Cells[x][y]: an array of columns, each an array of rows.
using TArray = std::vector<std::vector<std::uint8_t>>;

// Cell codes. 1..253 are wave numbers: steps from the nearest end point.
constexpr std::uint8_t ccEnd = 0;
constexpr std::uint8_t ccStart = 253;
constexpr std::uint8_t ccFree = 254;
constexpr std::uint8_t ccObstacle = 255;

// The wave's last pass; a start point never touched leaves WaveNo at this value.
constexpr int LastWavePass = 253;
// The largest WaveNo that Run still traces: a route of at most 251 steps.
constexpr int MaxTracedWaveNo = 250;

// Board colours as they are stored on the picture.
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clWhite = 0xFFFFFF;

// The code a cell takes when its sample pixel holds Color; none for a colour without meaning.
std::optional<std::uint8_t> CodeOfColor(TColor Color);

// Board geometry: four cells to the centimetre, 21 pixels to the cell.
constexpr int CellsPerCm = 4;
constexpr int CellPitch = 21;
constexpr int SampleOffset = 8; // the sample pixel's offset inside its cell
constexpr int DiscInset = 2;    // a disc's top-left offset inside its cell
constexpr int FillInset = 1;    // a cell fill keeps the lattice line on the top and left
constexpr int CmPitch = CellPitch * CellsPerCm; // 84 pixels to the centimetre

// Board sides in whole centimetres, as the new-board dialog accepts them.
constexpr int MinBoardCm = 1;
constexpr int MaxBoardCm = 15;
constexpr bool IsBoardCm(int Cm) { return Cm >= MinBoardCm && Cm <= MaxBoardCm; }
// Whether a picture of Width x Height pixels can be a board: each side whole, accepted centimetres.
bool IsBoardPicture(int Width, int Height);

// The cell that the pointer position (X, Y) on the picture belongs to.
TPoint CellAt(int X, int Y);
// The one pixel read back for cell (x, y).
TPoint SamplePixel(int x, int y);
// The rectangle whose inscribed ellipse is the disc of cell (x, y).
TRect DiscRect(int x, int y);
// The inside of cell (x, y) without its top and left lattice lines.
TRect CellFillRect(int x, int y);
// The picture's rectangle for a board of Cols x Rows cells.
TRect BoardRect(int Cols, int Rows);

// One step of a track, as the trace-back tries them.
enum class TStep { Right, Left, Down, Up };

// A cell's four neighbours in the order the wave examines them and the trace-back tries them.
struct TNeighbour {
  TStep Step;
  int Dx;
  int Dy;
};
constexpr TNeighbour NeighbourOrder[] = {
    {TStep::Right, 1, 0}, {TStep::Left, -1, 0}, {TStep::Down, 0, 1}, {TStep::Up, 0, -1}};
// A track bar is 2 * TrackHalfWidth + 1 pixels wide, centred on the cells' middle row or column.
constexpr int TrackHalfWidth = 2;
// The black bar of a step from cell (x, y) into its neighbour: from the middle of the old cell to
// the middle of the new one, covering the new cell's sample pixel.
TRect SegmentRect(int x, int y, TStep Step);

// Shared routing variables: the current board's grid and the wave number.
extern TArray Cells;
extern int WaveNo;

// Gives Grid Cols columns of Rows bytes. Codes of cells present in both shapes are kept;
// every new cell is 0.
void SetLength(TArray &Grid, int Cols, int Rows);

// Lee's wave: numbers the free cells of Cells by their four-neighbour distance from the cells
// holding 0, one distance per pass (passes 0..253, columns outer, rows inner, neighbours right,
// left, down, up). Returns as soon as a numbered cell touches a 253, leaving the pass number in
// WaveNo; WaveNo is 253 when that never happens. Cells must hold Cols columns of Rows bytes.
void PropagateWave(int Cols, int Rows, TArray &Cells, int &WaveNo);

} // namespace lee

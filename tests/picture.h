// Boards drawn on a real picture surface the way the program draws them, and read back as ASCII.
#pragma once

#include "boards.h"
#include "routing/Plata.h"
#include "routing/RunRouting.h"
#include "surface/BoardSurface.h"

#include <memory>

namespace lee::test {

// A board of the rows' size on a fresh white picture, its lattice drawn.
struct PictureBoard {
  explicit PictureBoard(int W, int H) : Picture(CellPitch * W, CellPitch * H) {
    Plata = std::make_unique<TPlata>(Picture, "1", "1");
    Plata->CellsX = static_cast<std::uint8_t>(W);
    Plata->CellsY = static_cast<std::uint8_t>(H);
    Plata->Draw(Plata->CellsX, Plata->CellsY);
  }

  // A board drawn from ASCII rows: '#' a black cell fill, 'R' a red disc, 'G' a green disc.
  explicit PictureBoard(const std::vector<std::string> &Rows)
      : PictureBoard(static_cast<int>(Rows.front().size()), static_cast<int>(Rows.size())) {
    for (int y = 0; y < static_cast<int>(Rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(Rows[y].size()); ++x)
        Put(x, y, Rows[y][x]);
  }

  void Put(int x, int y, char Symbol) {
    switch (Symbol) {
    case '#':
      Picture.SetBrushColor(clBlack);
      Picture.FillRect(CellFillRect(x, y));
      break;
    case 'R':
    case 'G':
      Picture.SetBrushColor(Symbol == 'R' ? clRed : clGreen);
      Picture.Ellipse(DiscRect(x, y));
      break;
    default:
      break;
    }
  }

  // What ReadCells makes of the picture now, as ASCII rows; Cells is overwritten.
  std::vector<std::string> Read() {
    Plata->ReadCells();
    std::vector<std::string> Rows(Plata->CellsY, std::string(Plata->CellsX, '?'));
    for (int x = 0; x < Plata->CellsX; ++x)
      for (int y = 0; y < Plata->CellsY; ++y) {
        const int c = Cells[x][y];
        Rows[y][x] = c == ccEnd        ? 'G'
                     : c == ccStart    ? 'R'
                     : c == ccObstacle ? '#'
                     : c == ccFree     ? '.'
                                       : '?';
      }
    return Rows;
  }

  // One Run, as the Run command makes it: whether a track was drawn.
  bool Route() { return RunRouting(*Plata).Routed; }

  TBoardSurface Picture;
  std::unique_ptr<TPlata> Plata;
};

} // namespace lee::test

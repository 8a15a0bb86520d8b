// The main window's board as a lab grid: its walls and tracks blocked on layer 1, its discs nets.
#pragma once

#include "maze/Grid.h"
#include "routing/DinamArray1.h"

#include <cstdint>
#include <vector>

namespace lee::lab {

struct ImportedBoard {
  maze::Grid G;
  std::vector<maze::Net> Nets;
};

// A lab grid of the board whose cells hold Codes (Codes[x][y], as Cells keeps them): every
// ccObstacle cell, which is what a wall, a laid track and its black discs read as, blocked on
// layer 1; every other cell of both layers free. The k-th red disc (ccStart) in the order
// ReadPicture scans (columns outer) and the k-th green one (ccEnd) are net k, red as pin 1, both
// on layer 1; a disc left without a partner is a free cell.
ImportedBoard ImportBoard(const TArray &Codes, std::int32_t Bend, std::int32_t Via);

} // namespace lee::lab

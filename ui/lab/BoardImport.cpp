// The main window's board read into a lab grid and its nets.
#include "ui/lab/BoardImport.h"

namespace lee::lab {

// Blocks the obstacle cells on layer index 0 while gathering start and end cells in scan order,
// then pairs the two lists by position into nets.
ImportedBoard ImportBoard(const TArray &Codes, std::int32_t Bend, std::int32_t Via) {
  const int Cols = static_cast<int>(Codes.size());
  const int Rows = Cols > 0 ? static_cast<int>(Codes.front().size()) : 0;
  ImportedBoard B{maze::Grid(Cols, Rows, Bend, Via), {}};
  std::vector<maze::Cell> Reds, Greens;
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y) {
      const std::uint8_t Code = Codes[x][y];
      if (Code == ccObstacle)
        B.G.Cost({0, x, y}) = -1;
      else if (Code == ccStart)
        Reds.push_back({0, x, y});
      else if (Code == ccEnd)
        Greens.push_back({0, x, y});
    }
  // Stops at the shorter list: three reds and two greens give nets 1 and 2.
  for (std::size_t K = 0; K < Reds.size() && K < Greens.size(); ++K)
    B.Nets.push_back({static_cast<int>(K) + 1, Reds[K], Greens[K]});
  return B;
}

} // namespace lee::lab

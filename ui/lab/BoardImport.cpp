// The main window's board read into a lab grid and its nets.
#include "ui/lab/BoardImport.h"

namespace lee::lab {

// Reads a board picture into colour codes with ReadBoardCodes, and turns such codes into a blocked
// grid and numbered nets with ImportBoard. Rows comes from the first column, so every column must
// be as long.
ImportedBoard ImportBoard(const TArray &Codes, std::int32_t Bend, std::int32_t Via) {
  const int Cols = static_cast<int>(Codes.size());
  // Without columns there is no front() to read, so an empty board counts 0 rows.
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
  // Stops at the shorter list: 3 reds and 2 greens give nets 1 and 2.
  for (std::size_t K = 0; K < Reds.size() && K < Greens.size(); ++K)
    B.Nets.push_back({static_cast<int>(K) + 1, Reds[K], Greens[K]});
  return B;
}

TArray ReadBoardCodes(const TCanvas &Picture, int Cols, int Rows) {
  TArray Codes(static_cast<std::size_t>(Cols), std::vector<std::uint8_t>(Rows, ccFree));
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y) {
      const TPoint S = SamplePixel(x, y);
      if (const std::optional<std::uint8_t> Code = CodeOfColor(Picture.Pixel(S.X, S.Y)))
        Codes[x][y] = *Code;
    }
  return Codes;
}

} // namespace lee::lab

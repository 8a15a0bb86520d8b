// Lee's wave as the plain pass-scan: every pass scans the whole grid. The reference that
// PropagateWave must match cell for cell.
#pragma once

#include "routing/DinamArray1.h"

namespace lee::test {

inline void PropagateWaveByScan(int Cols, int Rows, TArray &Cells, int &WaveNo) {
  const auto Touch = [&Cells](int x, int y, int i) {
    if (Cells[x][y] == ccStart)
      return true;
    if (Cells[x][y] == ccFree)
      Cells[x][y] = static_cast<std::uint8_t>(i + 1);
    return false;
  };
  for (int i = 0; i <= LastWavePass; ++i) {
    WaveNo = i;
    for (int x = 0; x < Cols; ++x)
      for (int y = 0; y < Rows; ++y) {
        if (Cells[x][y] != i)
          continue;
        if ((x + 1 < Cols && Touch(x + 1, y, i)) || (x - 1 >= 0 && Touch(x - 1, y, i)) ||
            (y + 1 < Rows && Touch(x, y + 1, i)) || (y - 1 >= 0 && Touch(x, y - 1, i)))
          return;
      }
  }
}

} // namespace lee::test

// The status bar's words for a Run.
#include "ui/mainwindow/RunReport.h"

#include <gtest/gtest.h>

namespace lee {
namespace {

// Checks the Russian wording built for a Run by comparing whole strings, first for full reports
// and then for the cell count alone. Each table row becomes one parameterised test, so a new
// wording needs only a new row.
struct TextCase {
  // Filled by position: failure kind, track cells, wave cells, passes, then time in milliseconds.
  TRunReport Report;
  const char *Text;
};

class RunReportWords : public ::testing::TestWithParam<TextCase> {};

// The comparison is exact, so separators, spaces and the decimal comma count too.
TEST_P(RunReportWords, InRussian) {
  EXPECT_EQ(RunReportText(GetParam().Report), QString::fromUtf8(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(
    RunReport, RunReportWords,
    ::testing::Values(
        TextCase{{TRunFailure::None, 12, 87, 11, 0.2},
                 "Трасса: 12 клеток · волна: 87 клеток · проходов: 11 · 0,2 мс"},
        TextCase{{TRunFailure::None, 2, 1, 1, 0.012},
                 "Трасса: 2 клетки · волна: 1 клетка · проходов: 1 · 12 мкс"},
        TextCase{{TRunFailure::None, 21, 22, 20, 1.24},
                 "Трасса: 21 клетка · волна: 22 клетки · проходов: 20 · 1,2 мс"},
        TextCase{{TRunFailure::None, 111, 114, 110, 13.0},
                 "Трасса: 111 клеток · волна: 114 клеток · проходов: 110 · 13,0 мс"},
        TextCase{{TRunFailure::None, 5, 1001, 4, 0.1},
                 "Трасса: 5 клеток · волна: 1001 клетка · проходов: 4 · 0,1 мс"},
        TextCase{{TRunFailure::NoStart, 0, 10, 254, 0.3}, "Нет начальной точки"},
        TextCase{{TRunFailure::NoEnd, 0, 0, 254, 0.3}, "Нет конечной точки"},
        TextCase{{TRunFailure::WalledOff, 0, 3, 254, 0.3}, "Точки разделены препятствиями"},
        TextCase{{TRunFailure::TooLong, 0, 251, 252, 0.3}, "Трасса длиннее 251 шага"}));

struct CountCase {
  int n;
  const char *Text;
};

class CellCountWords : public ::testing::TestWithParam<CountCase> {};

TEST_P(CellCountWords, TakesTheFormTheNumberWants) {
  EXPECT_EQ(CellCount(GetParam().n), QString::fromUtf8(GetParam().Text));
}

// The last two digits decide: 11, 12 and 14 take the same form as 5, and so do 111 and 112.
// Otherwise the last digit does, so 21 and 3601 go with 1, and 22 with 4.
INSTANTIATE_TEST_SUITE_P(RunReport, CellCountWords,
                         ::testing::Values(CountCase{0, "0 клеток"}, CountCase{1, "1 клетка"},
                                           CountCase{4, "4 клетки"}, CountCase{5, "5 клеток"},
                                           CountCase{11, "11 клеток"}, CountCase{12, "12 клеток"},
                                           CountCase{14, "14 клеток"}, CountCase{21, "21 клетка"},
                                           CountCase{22, "22 клетки"}, CountCase{111, "111 клеток"},
                                           CountCase{112, "112 клеток"},
                                           CountCase{3601, "3601 клетка"}));

} // namespace
} // namespace lee

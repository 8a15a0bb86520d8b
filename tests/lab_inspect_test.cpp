// The lab's inspector line: a table of each kind of cell, before and after a search.
#include "ui/lab/Inspect.h"
#include "ui/lab/LabDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lee::lab {
namespace {

using maze::Cell;

// Net 7 goes under layer 1's wall through two vias; nets 9 and 11 share a pin and so are not
// routed. Rows: '.' free, a digit its cost, '#' blocked.
class InspectCellTest : public ::testing::Test {
protected:
  // Every routing fact the tests expect is made here. A fatal failure in SetUp keeps the test body
  // from running, so no case compares its text against an unrouted net 7.
  void SetUp() override {
    const std::vector<std::string> Layers[2] = {{"..#..", "#####", "4...."},
                                                {".....", "#####", "....."}};
    // Cells are indexed from 0: x runs 0 to 4, y 0 to 2 and the layer 0 to 1. That makes {0, 5, 0}
    // and {2, 0, 0} the first cells past an edge.
    maze::Grid G(5, 3, 0, 1);
    for (int L = 0; L < 2; ++L)
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
          const char c = Layers[L][y][x];
          // The string index is the row y and the character index is x, so the '4' is cell {0, 0,
          // 2}. A blocked cell is stored as cost -1.
          G.Cost({L, x, y}) = c == '#' ? -1 : c == '.' ? 1 : c - '0';
        }
    // Row y 1 is blocked on both layers, so net 7 has only row y 0 to run in. Vias at x 0 or 4
    // would give a route of seven cells as well; the expected texts rely on the engine choosing x
    // 1 and 3.
    Doc.Replace(G,
                {{7, {0, 0, 0}, {0, 4, 0}}, {9, {0, 1, 2}, {0, 3, 2}}, {11, {0, 3, 2}, {1, 4, 2}}},
                QStringLiteral("доска"));
    Doc.RouteAll();
    ASSERT_EQ(Doc.Net(0).Outcome.Status, maze::NetStatus::Routed);
  }
  std::string Inspect(const Cell &C, const maze::SearchRecord *Record = nullptr,
                      std::size_t Shown = 0) const {
    return InspectCell(Doc, C, Record, Shown).toStdString();
  }

  LabDocument Doc;
};

TEST_F(InspectCellTest, SaysWhereACellIsWhatItCostsAndWhatOccupiesIt) {
  // The text counts layers and pins from 1 while cells count from 0, and it names a net by its id,
  // not its row. Pin {0, 3, 2} belongs to both net 9 and net 11, so the text names neither.
  const struct {
    Cell C;
    const char *Want;
  } Cases[] = {
      {{0, 0, 2}, "Слой 1, x 0, y 2 · стоимость 4"},
      {{1, 3, 2}, "Слой 2, x 3, y 2 · стоимость 1"},
      {{0, 2, 0}, "Слой 1, x 2, y 0 · заблокирована"},
      {{0, 0, 0}, "Слой 1, x 0, y 0 · стоимость 1 · вывод 1 цепи 7"},
      {{0, 4, 0}, "Слой 1, x 4, y 0 · стоимость 1 · вывод 2 цепи 7"},
      {{1, 4, 2}, "Слой 2, x 4, y 2 · стоимость 1 · вывод 2 цепи 11"},
      {{0, 3, 2}, "Слой 1, x 3, y 2 · стоимость 1 · вывод нескольких цепей"},
      {{1, 2, 0}, "Слой 2, x 2, y 0 · стоимость 1 · трасса цепи 7"},
      {{0, 1, 0}, "Слой 1, x 1, y 0 · стоимость 1 · переход трассы цепи 7"},
      {{1, 3, 0}, "Слой 2, x 3, y 0 · стоимость 1 · переход трассы цепи 7"},
      {{0, 5, 0}, "Вне сетки"},
      {{2, 0, 0}, "Вне сетки"},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(Inspect(c.C), c.Want) << c.C.Layer << ": " << c.C.X << ", " << c.C.Y;
}

TEST_F(InspectCellTest, AfterASearchListsACellsLabelsByTheSearchThatSettledThem) {
  // Cell (1, 0) settled twice by the main search, then once by the carry-through search.
  maze::SearchRecord Made(5);
  Made.Began(maze::SearchPhase::Main);
  Made.Settled({{0, 0, 0}, -1, false, 0});
  Made.Settled({{0, 1, 0}, 0, false, 1});
  Made.Settled({{0, 1, 0}, 1, false, 2});
  Made.Began(maze::SearchPhase::CarryThrough);
  Made.Settled({{0, 1, 0}, -1, false, 0});
  // Shown counts settled states from the first one across both searches: 2 leaves only label 1 on
  // cell (1, 0), 1 stops before that cell is reached, and 99 acts as all four.
  const struct {
    Cell C;
    std::size_t Shown;
    const char *Want;
  } Cases[] = {
      {{0, 1, 0},
       4,
       "Слой 1, x 1, y 0 · стоимость 1 · переход трассы цепи 7 · метки основного поиска: 1, 2 · "
       "метка поиска с переносом через переходы: 0"},
      {{0, 1, 0},
       2,
       "Слой 1, x 1, y 0 · стоимость 1 · переход трассы цепи 7 · метка основного поиска: 1"},
      {{0, 1, 0},
       99,
       "Слой 1, x 1, y 0 · стоимость 1 · переход трассы цепи 7 · метки основного поиска: 1, 2 · "
       "метка поиска с переносом через переходы: 0"},
      {{0, 0, 0}, 1, "Слой 1, x 0, y 0 · стоимость 1 · вывод 1 цепи 7 · метка основного поиска: 0"},
      {{0, 1, 0},
       1,
       "Слой 1, x 1, y 0 · стоимость 1 · переход трассы цепи 7 · поиск сюда не дошёл"},
      {{1, 1, 0},
       4,
       "Слой 2, x 1, y 0 · стоимость 1 · переход трассы цепи 7 · поиск сюда не дошёл"},
      {{0, 2, 0}, 4, "Слой 1, x 2, y 0 · заблокирована · поиск сюда не дошёл"},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(Inspect(c.C, &Made, c.Shown), c.Want) << c.C.X << ", " << c.Shown;
  // A real search's labels: net 7's own, the pin it started from among them.
  const maze::SearchRecord *Record = Doc.Net(0).Record->Get().get();
  ASSERT_NE(Record, nullptr);
  // Only the words shared by the singular and plural headings are looked for, so the check holds
  // however many labels the pin has.
  EXPECT_NE(Inspect({0, 0, 0}, Record, Record->Size()).find("основного поиска: "),
            std::string::npos);
}

} // namespace
} // namespace lee::lab

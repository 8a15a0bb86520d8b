// The searches' per-cell tables: pages allocated only where written and put back only there,
// deep copies, the labels' and marks' generations across their wrap-around, and the exact
// searches' trace-back words.
#include "maze/PagedCells.h"
#include "maze/SearchParts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace lee::maze::test {
namespace {

using detail::Labels;
using detail::Marks;
using detail::PagedCells;
using detail::Parents;
using detail::Unreached;

using Table = PagedCells<std::int32_t, 4>; // pages of 16 cells
constexpr std::size_t Page = Table::PageCells;

// Reads see the fill everywhere until a write, which allocates its own page and no other; the
// last page, only partly on the table, is as usable as the rest.
TEST(PagedCells, AWriteAllocatesOnlyItsPage) {
  Table T;
  T.Reset(5 * Page + 3, 2, -1);
  EXPECT_EQ(T.PagesHeld(), 0u);
  for (const std::size_t Cell : {std::size_t{0}, 3 * Page + 7, 5 * Page + 2})
    EXPECT_EQ(T.Read(Cell)[1], -1);
  T.Write(3 * Page + 7)[1] = 42;
  T.Write(5 * Page + 2)[0] = 9;
  EXPECT_EQ(T.PagesHeld(), 2u);
  EXPECT_EQ(T.Read(3 * Page + 7)[1], 42);
  EXPECT_EQ(T.Read(3 * Page + 7)[0], -1);
  EXPECT_EQ(T.Read(3 * Page + 6)[1], -1); // the same page, another cell
  EXPECT_EQ(T.Read(5 * Page + 2)[0], 9);
  EXPECT_EQ(T.Read(2 * Page + 7)[1], -1);   // a page never written
  EXPECT_EQ(T[(3 * Page + 7) * 2 + 1], 42); // the same values indexed as one array
  EXPECT_EQ(T[(5 * Page + 2) * 2], 9);
  EXPECT_EQ(T[(2 * Page + 7) * 2 + 1], -1);
}

// Refill puts back the pages written since the last one and keeps them allocated for the next
// search; a page written only before an earlier Refill is left alone, as it is already filled.
TEST(PagedCells, RefillPutsBackOnlyWhatWasWritten) {
  Table T;
  T.Reset(4 * Page, 1, 0);
  *T.Write(1) = 5;
  *T.Write(2 * Page) = 6;
  T.Refill();
  EXPECT_EQ(*T.Read(1), 0);
  EXPECT_EQ(*T.Read(2 * Page), 0);
  EXPECT_EQ(T.PagesHeld(), 2u);
  *T.Write(3 * Page + 1) = 7;
  T.Refill();
  EXPECT_EQ(*T.Read(3 * Page + 1), 0);
  *T.Write(1) = 8; // written again after a Refill: listed again, so the next Refill sees it
  T.Refill();
  EXPECT_EQ(*T.Read(1), 0);
}

// A copy owns its pages: writing either leaves the other as it was.
TEST(PagedCells, ACopyIsDeep) {
  Table A;
  A.Reset(3 * Page, 1, -1);
  *A.Write(Page + 1) = 4;
  Table B = A;
  *B.Write(Page + 1) = 5;
  *B.Write(2) = 6;
  *A.Write(2 * Page) = 7;
  EXPECT_EQ(*A.Read(Page + 1), 4);
  EXPECT_EQ(*A.Read(2), -1);
  EXPECT_EQ(*B.Read(Page + 1), 5);
  EXPECT_EQ(*B.Read(2 * Page), -1);
  B = A;
  EXPECT_EQ(*B.Read(2 * Page), 7);
  EXPECT_EQ(*B.Read(2), -1);
}

// The generation runs through its wrap-around: at each Begin, labels and marks set in the
// search before, and those set a full cycle of generations before, are gone.
TEST(SearchTables, GenerationsWrapAroundWithoutStaleLabelsOrMarks) {
  Labels L(3);
  Marks M;
  L.Begin(10);
  M.Begin(10);
  L.Touch(4)[2] = 11; // stamped with generation 1, which comes round again after the wrap
  M.Set(4);
  L.Gen = M.Gen = std::numeric_limits<std::uint32_t>::max() - 1;
  for (int Search = 0; Search < 4; ++Search) {
    L.Begin(10);
    M.Begin(10);
    for (const std::uint32_t Cell : {4u, 5u}) {
      EXPECT_FALSE(L.Seen(Cell)) << "search " << Search << ", cell " << Cell;
      EXPECT_EQ(L.At(Cell, 2), Unreached) << "search " << Search << ", cell " << Cell;
      EXPECT_FALSE(M.Has(Cell)) << "search " << Search << ", cell " << Cell;
    }
    EXPECT_EQ(L.Touch(5)[2], Unreached);
    L.Touch(5)[2] = Search;
    M.Set(5);
    EXPECT_EQ(L.At(5, 2), Search);
    EXPECT_TRUE(M.Has(5));
  }
  EXPECT_EQ(L.Gen, 3u); // max - 1, then max, then 1 once cleared, 2, 3
  EXPECT_EQ(M.Gen, 3u);
}

// A cell past the table, where a step north of the first row or south of the last one lands,
// reads as never reached.
TEST(SearchTables, AStepOffTheTableIsNeverSeen) {
  Labels L(1);
  L.Begin(8);
  L.Touch(7)[0] = 3;
  EXPECT_TRUE(L.Seen(7));
  EXPECT_FALSE(L.Seen(8));
  EXPECT_EQ(L.At(std::uint32_t{0} - 2, 0), Unreached);
}

// Each of a cell's five slots keeps where it came from, the start too, without touching the
// others, and the cell keeps the low bits of its first state's cost; a new search starts with
// none settled.
TEST(SearchTables, ParentsKeepEachSlotApart) {
  Parents P;
  P.Begin(4);
  P.Settle(2, detail::Fresh, detail::ExactStates, 0x12345); // the start
  P.Settle(2, 0, detail::Fresh, 0x12350);
  P.Settle(2, 3, 1, 0x20000);
  const std::uint32_t Word = P.Word(2);
  EXPECT_EQ(Parents::From(Word, detail::Fresh), static_cast<int>(Parents::Start));
  EXPECT_EQ(Parents::From(Word, 0), detail::Fresh + 1);
  EXPECT_EQ(Parents::From(Word, 1), 0);
  EXPECT_EQ(Parents::From(Word, 2), 0);
  EXPECT_EQ(Parents::From(Word, 3), 2);
  EXPECT_EQ(Parents::FirstCost(Word), 0x2345);
  EXPECT_EQ(P.Word(1), 0u);
  P.Begin(4);
  EXPECT_EQ(P.Word(2), 0u);
}

} // namespace
} // namespace lee::maze::test

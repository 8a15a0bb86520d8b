// Every kind of fault in lee-route's English, word for word as the course files and the checker
// have always said it.
#include "maze/Fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <set>
#include <string>

namespace lee::maze::test {
namespace {

// Pins down the exact text that FaultText and FileNameText give. One table pairs a fault with its
// full sentence and feeds a parameterized test row by row, and a plain test then walks the same
// table to see that no fault kind lacks a row. A second set of cases gives raw file names with the
// form in which they are shown, and a last test checks that form for a long name. The tables are
// constant and the tests share nothing else, so they can run in any order.
struct Wording {
  Fault Why;
  const char *English;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Wording.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Wording &W, std::ostream *Os) { *Os << W.English; }

using K = FaultKind;

// A fault is written as its kind, then its numbers, then its text; a row with text but no numbers
// needs the empty braces between them. Numbers go by position, and not always in the order of the
// sentence: {1000001, 1000000} for the bend penalty is the value and then the limit, yet the
// sentence names the limit first. Rows with an errno expect the system's message for it after the
// colon, and that wording differs between C libraries.
const Wording Table[] = {
    {{K::CannotOpen, {ENOENT}}, "cannot open: No such file or directory"},
    {{K::CannotRead, {EIO}}, "cannot read: Input/output error"},
    {{K::NotRegularFile}, "not a regular file"},
    {{K::TooLarge, {1073741824}}, "larger than 1073741824 bytes"},
    {{K::ChangedWhileRead}, "changed while being read"},
    {{K::CannotCreateTemporary, {ENOENT}},
     "cannot create a temporary file beside it: No such file or directory"},
    {{K::CannotSetMode, {EPERM}}, "cannot set the file's mode: Operation not permitted"},
    {{K::CannotWrite, {ENOSPC}}, "cannot write: No space left on device"},
    {{K::CannotFlush, {EIO}}, "cannot flush to disk: Input/output error"},
    {{K::CannotReplace, {EACCES}}, "cannot replace the file: Permission denied"},
    {{K::CannotWriteStream}, "cannot write"},
    {{K::CannotWriteFigure, {}, "Permission denied"}, "cannot write the figure: Permission denied"},
    {{K::OutputIsInput, {}, "grid.txt"}, "the output would replace the input grid.txt"},
    {{K::OutOfMemory}, "out of memory"},
    {{K::NotInteger, {}, "1.5"}, "'1.5' is not an integer"},
    {{K::OutOfRange, {}, "999999999999999999999999..."},
     "'999999999999999999999999...' is out of range"},
    {{K::EndsBeforeColumns}, "the file ends where the number of columns X should be"},
    {{K::EndsBeforeRows}, "the file ends where the number of rows Y should be"},
    {{K::EndsBeforeBendPenalty}, "the file ends where the bend penalty should be"},
    {{K::EndsBeforeViaPenalty}, "the file ends where the via penalty should be"},
    {{K::EndsInCosts, {3, 4}}, "the file ends after 3 of the 4 costs"},
    {{K::EndsBeforeNetCount}, "the file ends where the number of nets should be"},
    {{K::EndsBeforeNetId, {2, 3}}, "the file ends where the NetID of net 2 of 3 should be"},
    {{K::EndsBeforePin, {2, 2}}, "the file ends where a pin of net 2 of 2 should be"},
    {{K::EndsBeforeRouteCount}, "the file ends where the number of routes should be"},
    {{K::EndsBeforeRouteNetId, {2}}, "the file ends where the NetID of route 2 should be"},
    {{K::EndsBeforeRouteEnd, {4}},
     "the file ends where the closing 0 of the route of net 4 should be"},
    {{K::EndsBeforeCellX, {4}},
     "the file ends where the x of a cell of the route of net 4 should be"},
    {{K::EndsBeforeCellY, {4}},
     "the file ends where the y of a cell of the route of net 4 should be"},
    {{K::ExtraAfterCosts, {7, 4}}, "extra value 7 after the 4 costs"},
    {{K::ExtraAfterNets, {5, 1}}, "extra value 5 after the 1 nets"},
    {{K::ExtraAfterRoutes, {1, 2}}, "extra value 1 after the 2 routes"},
    {{K::ColumnsBelowOne, {0}}, "X must be at least 1, not 0"},
    {{K::RowsBelowOne, {-3}}, "Y must be at least 1, not -3"},
    {{K::GridTooLarge, {25000000, 16777216}}, "X * Y = 25000000 is above 16777216"},
    {{K::BendPenaltyOutOfRange, {1000001, 1000000}},
     "the bend penalty must be 0..1000000, not 1000001"},
    {{K::ViaPenaltyOutOfRange, {-1, 1000000}}, "the via penalty must be 0..1000000, not -1"},
    {{K::BadCost, {0, 1, 0, 1, 1000000}},
     "cost 0 at (1, 0) on layer 1: a cost is 1..1000000 or negative (blocked)"},
    {{K::NetCountOutOfRange, {-1, 1000000}}, "the number of nets must be 0..1000000, not -1"},
    {{K::NetIdRepeated, {4}}, "NetID 4 repeated"},
    {{K::PinLayerBad, {3, 4}}, "layer 3 of net 4: layers are 1 and 2"},
    {{K::PinOutsideGrid, {2, 3, 1, 4, 3, 2}},
     "pin (2, 3) on layer 1 of net 4 is outside the 3 x 2 grid"},
    {{K::RouteCountMismatch, {1, 2}}, "the file has 1 routes for the netlist's 2 nets"},
    {{K::RouteNetUnknown, {5}}, "NetID 5 is not in the netlist"},
    {{K::RouteNetRepeated, {4}}, "NetID 4 has a second route"},
    {{K::RouteLayerBad, {4, 4}},
     "layer 4 in the route of net 4: a line is 1 x y, 2 x y, 3 x y (a via) or 0"},
    {{K::RouteTooLong, {4}}, "the route of net 4 has more lines than the grid has room for"},
    {{K::CellOutsideGrid, {5, 0}}, "cell (5, 0) is outside the grid"},
    {{K::ViaNotAfterCell, {1, 0}}, "via line at (1, 0) does not follow a cell of that (x, y)"},
    {{K::ViaNotBetweenLayers, {1, 0}},
     "via line at (1, 0) is not between the two layers of one cell"},
    {{K::LayerChangeWithoutVia, {9, 29}}, "layer change at (9, 29) without a via line (3 x y)"},
    {{K::StepNotToNeighbour, {1, 0, 1, 2, 1, 1}},
     "step from (1, 0) on layer 1 to (2, 1) on layer 1 is not to a neighbouring cell"},
    {{K::StartNotAtPin1, {1, 0, 2, 0, 0, 1}},
     "route starts at (1, 0) on layer 2, not at pin 1 (0, 0) on layer 1"},
    {{K::CellUsedTwice, {1, 0, 1}}, "cell (1, 0) on layer 1 is used twice"},
    {{K::CellIsPinOfNet, {0, 1, 1, 2}}, "cell (0, 1) on layer 1 is a pin of net 2"},
    {{K::CellIsSharedPin, {0, 1, 2}}, "cell (0, 1) on layer 2 is a pin of more than one net"},
    {{K::CellBlocked, {2, 2, 1}}, "cell (2, 2) on layer 1 is blocked"},
    {{K::CellUsedByEarlierNet, {2, 0, 1, 1}},
     "cell (2, 0) on layer 1 is used by net 1, routed before it"},
    {{K::ViaEndsRoute, {4, 0}}, "via line at (4, 0) ends the route"},
    {{K::EndNotAtPin2, {3, 0, 1, 4, 0, 2}},
     "route ends at (3, 0) on layer 1, not at pin 2 (4, 0) on layer 2"},
    {{K::TooManyPins, {7, 1000}}, "net 7 has more than 1000 pins"},
    {{K::PinRepeated, {2, 1, 1, 7}}, "pin (2, 1) on layer 1 of net 7 is repeated"},
    {{K::PinCutByLineEnd, {7}}, "the line of net 7 ends inside a pin: a pin is L x y"},
    {{K::StepClosesLoop, {1, 1, 1, 1, 0, 1}},
     "step from (1, 1) on layer 1 to (1, 0) on layer 1 closes a loop: a net's route is a tree"},
    {{K::PinNotOnRoute, {3, 2, 2}}, "the route does not reach pin (3, 2) on layer 2"},
};

// The fixture is empty and only carries the parameter. Its name is also the suite of the plain
// test below, so the two need different test names or their generated classes would clash.
class FaultWording : public ::testing::TestWithParam<Wording> {};

TEST_P(FaultWording, IsLeeRoutesEnglish) {
  EXPECT_EQ(FaultText(GetParam().Why), GetParam().English);
}

// With no name generator the rows are numbered from 0, as in
// Maze/FaultWording.IsLeeRoutesEnglish/0, so a row put in the middle shifts the numbers of those
// after it.
INSTANTIATE_TEST_SUITE_P(Maze, FaultWording, ::testing::ValuesIn(Table));

// The table above holds every kind, so no kind goes without its English.
TEST(FaultWording, TableHoldsEveryKind) {
  // A set, so a kind may have several rows and still counts once.
  std::set<int> Kinds;
  for (const Wording &W : Table)
    Kinds.insert(static_cast<int>(W.Why.Kind));
  // Names each kind that has no row. This takes the kinds to run from 0 without gaps, with
  // LastFaultKind the highest.
  for (int Kind = 0; Kind <= static_cast<int>(LastFaultKind); ++Kind)
    EXPECT_EQ(Kinds.count(Kind), 1u) << "kind " << Kind;
  // The loop proves that 0 to LastFaultKind are present; the equal size then rules out a row
  // beyond that range. Were the last kind 2, rows for 0, 1, 2 and 3 would pass the loop but give 4
  // against 3.
  EXPECT_EQ(Kinds.size(), static_cast<std::size_t>(LastFaultKind) + 1);
}

struct NameCase {
  const char *Name;
  // A std::string because a name here may hold a zero byte, at which a C string would end. The
  // shown form has that byte escaped, so a plain pointer does for it.
  std::string File;
  const char *Shown;
};

// Prints the label and not the file name, which keeps raw control bytes out of the test log.
void PrintTo(const NameCase &C, std::ostream *Os) { *Os << C.Name; }

class FileNameShown : public ::testing::TestWithParam<NameCase> {};

// A name keeps every valid UTF-8 character but the control ones, and is never cut.
TEST_P(FileNameShown, EscapesControlsAndInvalidUtf8Only) {
  EXPECT_EQ(FileNameText(GetParam().File), GetParam().Shown);
}

// Bad or control characters are escaped byte by byte, while a backslash already in the name stays
// single. C1Control is valid UTF-8 yet a control character, so both its bytes are escaped; its
// literal is split because \x would otherwise take the following 2 as another hex digit. Nul
// passes its length, 3, or the string would stop after the a. Truncated keeps the whole first
// character and escapes only the lone lead byte. AboveUnicode is one past the last code point,
// U+10FFFF. The labels become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Maze, FileNameShown,
    ::testing::Values(NameCase{"Ascii", "a,b \"c\" \\ ~.routes", "a,b \"c\" \\ ~.routes"},
                      NameCase{"Cyrillic", "Иванов-сетка.routes", "Иванов-сетка.routes"},
                      NameCase{"FourBytesAndCjk", "\xf0\x9f\x98\x80\xe7\xb6\xb2.r",
                               "\xf0\x9f\x98\x80\xe7\xb6\xb2.r"},
                      NameCase{"EscapeSequence", "\x1b[2J.routes", "\\x1b[2J.routes"},
                      NameCase{"TabNewlineDel", "a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
                      NameCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      NameCase{"C1Control",
                               "a\xc2\x9b"
                               "2J",
                               "a\\xc2\\x9b2J"},
                      NameCase{"LoneByteFF", "name-\xff.routes", "name-\\xff.routes"},
                      NameCase{"Truncated", "\xd0\x98\xd0", "\xd0\x98\\xd0"},
                      NameCase{"Overlong", "\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},
                      NameCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      NameCase{"AboveUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(FileNameShown, ALongNameIsWholeWhereQuotedBytesAreCut) {
  // Control bytes make the name grow fourfold when shown, 40 bytes to 160 characters, so a limit
  // on either the input or the output below those lengths would show up.
  const std::string Long(40, '\x01');
  std::string Whole;
  for (int i = 0; i < 40; ++i)
    Whole += "\\x01";
  EXPECT_EQ(FileNameText(Long), Whole);
}

} // namespace
} // namespace lee::maze::test

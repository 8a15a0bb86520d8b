// The course files: reading back what is written, each bad file's line and message, and the
// atomic save.
#include "maze/CourseFiles.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <utility>

namespace lee::maze::test {
namespace {

// Shared by the tests below as both input and expected output, so its spaces and line breaks must
// stay exactly as FormatGrid writes them. The first line is X, Y, bend penalty and via penalty.
// Then come Y rows of X costs for layer 1 and the same for layer 2, here 2 rows of 3 for each
// layer.
constexpr const char *GridText = "3 2 5 7\n"
                                 "1 2 3\n"
                                 "-1 5 6\n"
                                 "7 8 9\n"
                                 "1 1 -5\n";
// Two nets on the grid above, one a line: the NetID, then each pin as layer, x, y. The IDs 4 and 9
// differ from the positions 0 and 1, so a test that mixes up an ID with an index fails.
constexpr const char *NetsText = "2\n"
                                 "4 1 0 0 2 2 1\n"
                                 "9 2 1 0 1 1 0\n";

TEST(CourseFiles, ReadsTheGridRowByRowLayerByLayer) {
  const Grid G = ParseGrid(GridText, "g.txt");
  EXPECT_EQ(G.X, 3);
  EXPECT_EQ(G.Y, 2);
  EXPECT_EQ(G.BendPenalty, 5);
  EXPECT_EQ(G.ViaPenalty, 7);
  // A Cell is {layer, x, y} with the layer counted from 0, while the files count layers from 1. So
  // {0, 2, 0} is the third cost of the first row, and {1, 2, 1} is the last cost of the file, -5.
  EXPECT_EQ(G.Cost({0, 2, 0}), 3);
  EXPECT_EQ(G.Cost({0, 0, 1}), -1);
  EXPECT_EQ(G.Cost({1, 1, 0}), 8);
  EXPECT_EQ(G.Cost({1, 2, 1}), -5);
  EXPECT_EQ(FormatGrid(G), GridText);
  // Line breaks carry no meaning.
  const Grid Flat = ParseGrid("3 2 5 7 1 2 3 -1 5 6 7 8 9 1 1 -5", "g.txt");
  EXPECT_EQ(Flat.Costs, G.Costs);
}

// The grid's storage waits for a text with room for every cost: single digits, single spaces.
TEST(CourseFiles, GridWithNoByteToSpareReads) {
  const Grid G = ParseGrid("2 1 0 0 1 2 3 4", "g.txt");
  // Costs keeps the two layers of a cell side by side, unlike the file, which gives layer 1 whole
  // before layer 2. The file's 1 2 | 3 4 becomes 1, 3 for cell (0, 0) and 2, 4 for cell (1, 0).
  EXPECT_EQ(G.Costs, (std::vector<std::int32_t>{1, 3, 2, 4}));
}

// The size a grid file's first line asks for, read as the grid is read, before any cost: what
// a caller refuses a grid by without making it. Nothing when the line is not two integers.
TEST(CourseFiles, GridSizeIsReadFromTheFirstValuesAlone) {
  using Size = std::optional<std::pair<std::int64_t, std::int64_t>>;
  EXPECT_EQ(GridSizeOf("4096 4096 0 0\n1 1"), Size({4096, 4096}));
  // A UTF-8 byte order mark is skipped and a lone carriage return separates values. The x after
  // them is not reached, so it does no harm. The space after \xbf is also needed by the literal: a
  // hex escape would swallow the digits that follow.
  EXPECT_EQ(GridSizeOf("\xef\xbb\xbf 16777216\r1 x"), Size({16'777'216, 1}));
  // The size is handed back as written, without the limits ParseGrid puts on it, so a caller must
  // be ready for zero or negative numbers.
  EXPECT_EQ(GridSizeOf("-3 +2"), Size({-3, 2}));
  // 99999999999 would fit the std::int64_t of the result but is still refused, so the accepted
  // range is narrower than the return type.
  for (const char *Text : {"", "7", "7 \x1b", "2.5 3", "99999999999 1"})
    EXPECT_EQ(GridSizeOf(Text), std::nullopt) << Text;
}

TEST(CourseFiles, NetlistAndRoutesRoundTrip) {
  const Grid G = ParseGrid(GridText, "g.txt");
  const std::vector<Net> Nets = ParseNetlist(NetsText, "n.txt", G);
  ASSERT_EQ(Nets.size(), 2u);
  EXPECT_EQ(Nets[0].Id, 4);
  EXPECT_EQ(Nets[0].Pin2, (Cell{1, 2, 1}));
  EXPECT_EQ(FormatNetlist(Nets), NetsText);

  // A NetRoute names its net by index into Nets, not by NetID: 1 is the net with ID 9.
  // FormatRoutes keeps the order of Routes, so net 9 is written before net 4 although the netlist
  // has them the other way round.
  const std::vector<NetRoute> Routes{{1, Route{{{1, 1, 0}, {0, 1, 0}}}}, {0, {}}};
  const std::string Text = FormatRoutes(Nets, Routes);
  // After the count, each block is a NetID, its steps and a closing 0. The change from layer 2 to
  // layer 1 at (1, 0) gets a line of its own with 3 in the layer's place. A net without a route is
  // just its NetID and the 0.
  EXPECT_EQ(Text, "2\n9\n2 1 0\n3 1 0\n1 1 0\n0\n4\n0\n");
  const std::vector<RouteBlock> Blocks = ParseRoutes(Text, "r.txt", G, Nets);
  ASSERT_EQ(Blocks.size(), 2u);
  // Reading turns NetID 9 back into index 1, and Line is the line of the block's NetID.
  EXPECT_EQ(Blocks[0].Net, 1);
  EXPECT_EQ(Blocks[0].Line, 2);
  ASSERT_EQ(Blocks[0].Steps.size(), 3u);
  // A step keeps the layer number of the file, 3 for a via, and is not shifted to count from 0 as
  // a Cell's layer is.
  EXPECT_EQ(Blocks[0].Steps[1].Layer, 3);
  EXPECT_EQ(Blocks[0].Steps[2].Line, 5);
  EXPECT_EQ(Blocks[1].Net, 0);
  EXPECT_TRUE(Blocks[1].Steps.empty());
  // The via line is the move between the two cells, not a cell of its own.
  EXPECT_EQ(PathOf(Blocks[0]).Cells, Routes[0].Path.Cells);
  EXPECT_TRUE(PathOf(Blocks[1]).Empty());
}

TEST(CourseFiles, NetsOfMorePinsRoundTrip) {
  const Grid G = ParseGrid(GridText, "g.txt");
  constexpr const char *Text = "3\n"
                               "4 1 0 0 2 2 1 1 1 0\n"
                               "9 2 1 0 1 1 0\n"
                               "5 1 0 1 1 2 0 2 2 0 1 1 1\n";
  // The first two pins go into Pin1 and Pin2 and the rest into MorePins, so Pin(2), counted from
  // 0, is the third pin of the line. Net 5 has four pins, which leaves two in MorePins.
  const std::vector<Net> Nets = ParseNetlist(Text, "n.txt", G);
  ASSERT_EQ(Nets.size(), 3u);
  EXPECT_EQ(Nets[0].PinCount(), 3);
  EXPECT_EQ(Nets[0].Pin2, (Cell{1, 2, 1}));
  EXPECT_EQ(Nets[0].Pin(2), (Cell{0, 1, 0}));
  EXPECT_FALSE(Nets[1].IsTree());
  EXPECT_EQ(Nets[2].MorePins, (std::vector<Cell>{{1, 2, 0}, {0, 1, 1}}));
  EXPECT_EQ(FormatNetlist(Nets), Text);
  // A two-pin net's pins may run onto the next line, as they always could; a two-pin net's pins
  // may also be one cell.
  const std::vector<Net> Split = ParseNetlist("2\n4 1 0 0\n2 2 1\n9 1 1 1 1 1 1\n", "n.txt", G);
  ASSERT_EQ(Split.size(), 2u);
  EXPECT_FALSE(Split[0].IsTree());
  EXPECT_EQ(Split[0].Pin2, (Cell{1, 2, 1}));
  EXPECT_EQ(Split[1].Pin1, Split[1].Pin2);
}

TEST(CourseFiles, NetHoldsAtMostMaxNetPins) {
  // One layer of 50 x 20 has exactly 1000 cells, enough to give each permitted pin a cell of its
  // own, as a repeated pin in a net of more than two is an error too.
  const Grid G(50, 20, 0, 0);
  // Builds a netlist of one net, ID 7, whose pins fill layer 1 row by row: pin 0 is (0, 0), pin 50
  // is (0, 1) and pin 999 is (49, 19).
  const auto Line = [](int Pins) {
    std::string Text = "1\n7";
    for (int i = 0; i < Pins; ++i)
      Text += " 1 " + std::to_string(i % 50) + " " + std::to_string(i / 50);
    return Text + "\n";
  };
  EXPECT_EQ(ParseNetlist(Line(MaxNetPins), "n.txt", G).front().PinCount(), MaxNetPins);
  try {
    // Pin 1000, counted from 0, would be (0, 20), just below the last row. The expected message is
    // about the number of pins, so that limit has to be checked before the pin's place in the
    // grid.
    ParseNetlist(Line(MaxNetPins + 1), "n.txt", G);
    FAIL() << "no error";
  } catch (const FileError &E) {
    EXPECT_EQ(WhereOf(E) + ": " + E.what(), "n.txt:2: net 7 has more than 1000 pins");
  }
}

TEST(CourseFiles, LargeRandomGridRoundTrips) {
  std::mt19937 Rng(1);
  // 300 x 200 cells on two layers make 120000 costs. The fixed seed repeats the same generator
  // sequence on each run, and the via penalty of 1000000 must come through reading without being
  // refused.
  const Grid G = RandomGrid(Rng, 300, 200, 3, 1000000, 1000000);
  const Grid Back = ParseGrid(FormatGrid(G), "g.txt");
  EXPECT_EQ(Back.Costs, G.Costs);
  EXPECT_EQ(Back.ViaPenalty, 1000000);
}

// One malformed text, the parser it goes to and the error expected from it. Line counts from 1.
// Name becomes part of the test's name, so it must be unique in the list and hold only letters,
// digits and underscores.
struct BadFile {
  const char *Name;
  int Kind; // 0 grid, 1 netlist, 2 routes
  const char *Text;
  int Line;
  const char *Message; // a part of the message
};

class BadCourseFile : public ::testing::TestWithParam<BadFile> {};

// The good grid and netlist are parsed outside the try and under other file names, so an error in
// them cannot pass for the expected one. FAIL() returns from the test when the parser accepts the
// bad text.
TEST_P(BadCourseFile, GivesTheLineAndWhatIsWrong) {
  const BadFile &c = GetParam();
  const Grid G = ParseGrid(GridText, "g.txt");
  const std::vector<Net> Nets = ParseNetlist(NetsText, "n.txt", G);
  try {
    if (c.Kind == 0)
      ParseGrid(c.Text, "bad.txt");
    else if (c.Kind == 1)
      ParseNetlist(c.Text, "bad.txt", G);
    else
      ParseRoutes(c.Text, "bad.txt", G, Nets);
    FAIL() << "no error";
  } catch (const FileError &E) {
    EXPECT_EQ(E.File, "bad.txt");
    EXPECT_EQ(E.Line, c.Line);
    EXPECT_NE(std::string(E.what()).find(c.Message), std::string::npos) << E.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maze, BadCourseFile,
    ::testing::Values(
        BadFile{"Empty", 0, "", 1, "columns"},
        BadFile{"ZeroColumns", 0, "0 2 1 1\n", 1, "X must be at least 1"},
        BadFile{"TooManyCells", 0, "5000 5000 1 1\n", 1, "above 16777216"},
        BadFile{"PenaltyTooLarge", 0, "1 1\n1000001 1\n1 1\n", 2, "bend penalty"},
        BadFile{"NegativeVia", 0, "1 1 0 -1\n1 1\n", 1, "via penalty"},
        BadFile{"ZeroCost", 0, "2 1 0 0\n1 0\n1 1\n", 2, "cost 0 at (1, 0) on layer 1"},
        BadFile{"CostTooLarge", 0, "2 1 0 0\n1 1\n1 1000001\n", 3, "on layer 2"},
        BadFile{"NotAnInteger", 0, "2 1 0 0\n1 1\n1 x2\n", 3, "'x2' is not an integer"},
        BadFile{"Fraction", 0, "2 1 0 0\n1 1.5\n", 2, "'1.5' is not an integer"},
        BadFile{"OutOfRange", 0, "2 1 0 0\n1 99999999999\n", 2, "out of range"},
        BadFile{"MissingCosts", 0, "2 1 0 0\n1 1\n1\n", 3, "ends after 3 of the 4 costs"},
        BadFile{"HugeGridShortText", 0, "4096 4096 0 0\n1 1\n", 2, "after 2 of the 33554432 costs"},
        BadFile{"HugeGridBadCost", 0, "4096 4096 0 0\n1 0\n", 2, "cost 0 at (1, 0) on layer 1"},
        BadFile{"CostsEndBeforeBlankLines", 0, "2 1 0 0\n1 1\n1\n\n", 4, "ends after 3 of the 4"},
        BadFile{"ExtraValue", 0, "2 1 0 0\n1 1\n1 1\n\n7\n", 5, "extra value 7"},
        BadFile{"NetCountNegative", 1, "-1\n", 1, "number of nets"},
        BadFile{"PinOutside", 1, "1\n4 1 0 0 2 3 1\n", 2, "outside the 3 x 2 grid"},
        BadFile{"LayerThree", 1, "1\n4 1 0 0\n3 0 0\n", 3, "layer 3 of net 4"},
        BadFile{"RepeatedNetId", 1, "2\n4 1 0 0 1 1 1\n4 1 0 1 1 2 1\n", 3, "NetID 4 repeated"},
        BadFile{"FewerNets", 1, "2\n4 1 0 0 1 1 1\n", 2, "net 2 of 2"},
        BadFile{"MoreNets", 1, "1\n4 1 0 0 1 1 1\n5 1 0 1 1 2 1\n", 3, "extra value 5"},
        BadFile{"TreePinCutAfterItsLayer", 1, "1\n4 1 0 0 2 2 1 1\n", 2,
                "the line of net 4 ends inside a pin: a pin is L x y"},
        BadFile{"TreePinCutBeforeTheNextNet", 1, "2\n4 1 0 0 2 2 1 1 1\n5 1 0 1 1 1 1\n", 2,
                "the line of net 4 ends inside a pin: a pin is L x y"},
        BadFile{"TreePinRepeated", 1, "1\n4 1 0 0 2 2 1 1 1 0 1 0 0\n", 2,
                "pin (0, 0) on layer 1 of net 4 is repeated"},
        BadFile{"TreePinOutside", 1, "1\n4 1 0 0 2 2 1 1 3 0\n", 2,
                "pin (3, 0) on layer 1 of net 4 is outside the 3 x 2 grid"},
        BadFile{"TreePinLayerBad", 1, "1\n4 1 0 0 2 2 1 3 1 0\n", 2,
                "layer 3 of net 4: layers are 1 and 2"},
        // One net a line: a second net on the first one's line reads as more pins.
        BadFile{"TwoNetsOnOneLine", 1, "2\n4 1 0 0 1 1 1 9 1 0 1 1 2 1\n", 2,
                "layer 9 of net 4: layers are 1 and 2"},
        BadFile{"RouteCountMismatch", 2, "1\n4\n0\n", 1, "1 routes for the netlist's 2 nets"},
        BadFile{"UnknownNetId", 2, "2\n4\n0\n\n5\n0\n", 5, "NetID 5 is not in the netlist"},
        BadFile{"RepeatedRoute", 2, "2\n4\n0\n4\n0\n", 4, "NetID 4 has a second route"},
        BadFile{"BadLayerLine", 2, "2\n4\n1 0 0\n4 1 0\n0\n9\n0\n", 4, "layer 4 in the route"},
        BadFile{"UnclosedRoute", 2, "2\n4\n1 0 0\n2 0 0\n", 4, "closing 0 of the route of net 4"},
        BadFile{"MissingY", 2, "2\n4\n1 0\n", 3, "the y of a cell"},
        BadFile{"ExtraAfterRoutes", 2, "2\n4\n0\n9\n0\n1\n", 6, "extra value 1"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Where a routes file's block that is there twice, or not at all, is reported, as lee-route
// prints it: FILE:LINE and the message.
struct BlockPlace {
  const char *Name;
  const char *Text;
  const char *Where;
  const char *Message;
};

class RoutesBlockPlace : public ::testing::TestWithParam<BlockPlace> {};

// Unlike the test above, this one compares the whole message, so a change of wording in
// ParseRoutes has to be made here too.
TEST_P(RoutesBlockPlace, IsTheLineWhereTheReaderNoticedIt) {
  const BlockPlace &c = GetParam();
  const Grid G = ParseGrid(GridText, "g.txt");
  const std::vector<Net> Nets = ParseNetlist(NetsText, "n.txt", G);
  try {
    ParseRoutes(c.Text, "r.txt", G, Nets);
    FAIL() << "no error";
  } catch (const FileError &E) {
    EXPECT_EQ(E.File + ":" + std::to_string(E.Line), c.Where);
    EXPECT_STREQ(E.what(), c.Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maze, RoutesBlockPlace,
    ::testing::Values(BlockPlace{.Name = "RepeatedAtItsNetId",
                                 .Text = "2\n4\n1 0 0\n0\n\n4\n0\n",
                                 .Where = "r.txt:6",
                                 .Message = "NetID 4 has a second route"},
                      BlockPlace{.Name = "RepeatedOnOneLineWithTheFirst",
                                 .Text = "2\n9\n0 9 0\n",
                                 .Where = "r.txt:3",
                                 .Message = "NetID 9 has a second route"},
                      BlockPlace{.Name = "MissingAtTheLastLine",
                                 .Text = "2\n4\n0\n",
                                 .Where = "r.txt:3",
                                 .Message = "the file ends where the NetID of route 2 should be"},
                      BlockPlace{.Name = "MissingAfterBlankLines",
                                 .Text = "2\n4\n0\n\n \t\n",
                                 .Where = "r.txt:5",
                                 .Message = "the file ends where the NetID of route 2 should be"},
                      BlockPlace{.Name = "MissingWithoutAFinalLineBreak",
                                 .Text = "2\n9\n0",
                                 .Where = "r.txt:3",
                                 .Message = "the file ends where the NetID of route 2 should be"},
                      BlockPlace{.Name = "AllMissing",
                                 .Text = "2\n\n",
                                 .Where = "r.txt:2",
                                 .Message = "the file ends where the NetID of route 1 should be"},
                      BlockPlace{.Name = "EmptyFile",
                                 .Text = "",
                                 .Where = "r.txt:1",
                                 .Message = "the file ends where the number of routes should be"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Gives each test an empty folder of its own under the system's temporary directory. The path
// holds the test's name but not its suite's, so tests built on this fixture need names that differ
// across suites.
class CourseFilesOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    // A parameterised test's name holds a '/'.
    std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(Name.begin(), Name.end(), '/', '_');
    Dir = std::filesystem::temp_directory_path() /
          ("maze_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           Name);
    // A run that was stopped before TearDown may have left the folder behind. The tests that count
    // its entries need it to start empty; removing a folder that is not there is no error.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::filesystem::path Dir;
};

// A path the reader cannot take, made in Dir, and the message after "PATH: ".
struct Unopenable {
  const char *Name;
  // The parameters are built before any fixture exists, so Make receives Dir when the test runs.
  // It is a plain function pointer, which means the lambdas given for it cannot capture anything.
  std::string (*Make)(const std::filesystem::path &Dir);
  const char *Message;
  bool NeedsNonRoot = false; // root reads a file whatever its mode
};

class UnopenableCourseFile : public CourseFilesOnDisk,
                             public ::testing::WithParamInterface<Unopenable> {};

TEST_P(UnopenableCourseFile, IsReportedForTheWholeFileWithoutALine) {
  if (GetParam().NeedsNonRoot && ::geteuid() == 0)
    GTEST_SKIP() << "root reads a file without read permission";
  const std::string Path = GetParam().Make(Dir);
  try {
    ReadGrid(Path);
    FAIL() << "no error";
  } catch (const FileError &E) {
    EXPECT_EQ(E.File, Path);
    EXPECT_EQ(E.Line, 0);
    EXPECT_EQ(WhereOf(E) + ": " + E.what(), Path + ": " + GetParam().Message);
  }
}

// A path that does not open gives the system's own error text after "cannot open: ". A directory
// can be opened for reading on Linux, so it is told apart by its type and has a message of its
// own.
INSTANTIATE_TEST_SUITE_P(
    Maze, UnopenableCourseFile,
    ::testing::Values(
        Unopenable{
            .Name = "Missing",
            .Make = [](const std::filesystem::path &Dir) { return (Dir / "none.txt").string(); },
            .Message = "cannot open: No such file or directory"},
        Unopenable{
            .Name = "InAMissingFolder",
            .Make =
                [](const std::filesystem::path &Dir) { return (Dir / "no" / "grid.txt").string(); },
            .Message = "cannot open: No such file or directory"},
        Unopenable{.Name = "Directory",
                   .Make =
                       [](const std::filesystem::path &Dir) {
                         std::filesystem::create_directory(Dir / "grid.txt");
                         return (Dir / "grid.txt").string();
                       },
                   .Message = "not a regular file"},
        Unopenable{.Name = "NoReadPermission",
                   .Make =
                       [](const std::filesystem::path &Dir) {
                         const std::string Path = (Dir / "grid.txt").string();
                         // The unnamed stream is destroyed at the end of this statement, so the
                         // text is written and the file closed before its mode changes. The
                         // content is a valid grid, which leaves the mode as the only reason to
                         // fail.
                         std::ofstream(Path) << GridText;
                         // This replaces the whole mode, leaving the owner with write permission
                         // alone. TearDown can still delete the file, since that depends on the
                         // folder's permissions.
                         std::filesystem::permissions(Path, std::filesystem::perms::owner_write);
                         return Path;
                       },
                   .Message = "cannot open: Permission denied",
                   .NeedsNonRoot = true}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(CourseFiles, ALineIsNamedAfterTheFile) {
  EXPECT_EQ(WhereOf(FileError("g.txt", 4, {FaultKind::CannotRead})), "g.txt:4");
  EXPECT_EQ(WhereOf(FileError("g.txt", 0, {FaultKind::CannotRead})), "g.txt");
}

// Something at a course file's path that is not a regular file; Make creates it in Dir.
struct NotRegular {
  const char *Name;
  std::string (*Make)(const std::filesystem::path &Dir);
};

class NotRegularCourseFile : public CourseFilesOnDisk,
                             public ::testing::WithParamInterface<NotRegular> {};

// A FIFO with no writer holds a blocking open forever; the maze_tests TIMEOUT makes that a failure.
TEST_P(NotRegularCourseFile, IsRefusedForTheWholeFileWithoutWaiting) {
  const std::string Path = GetParam().Make(Dir);
  const Grid G = ParseGrid(GridText, "g.txt");
  const std::vector<Net> Nets = ParseNetlist(NetsText, "n.txt", G);
  // All three readers must refuse the path in the same way. The grid and netlist they need come
  // from text in memory, so only Path can cause the error.
  const std::function<void()> Readers[] = {[&] { ReadGrid(Path); }, [&] { ReadNetlist(Path, G); },
                                           [&] { ReadRoutes(Path, G, Nets); }};
  for (const auto &Read : Readers) {
    try {
      Read();
      // ADD_FAILURE lets the loop go on to the remaining readers, where FAIL() would leave the
      // test at the first one.
      ADD_FAILURE() << "no error";
    } catch (const FileError &E) {
      EXPECT_EQ(E.File, Path);
      EXPECT_EQ(E.Line, 0);
      EXPECT_STREQ(E.what(), "not a regular file");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maze, NotRegularCourseFile,
    ::testing::Values(
        NotRegular{.Name = "Fifo",
                   .Make =
                       [](const std::filesystem::path &Dir) {
                         const std::string Path = (Dir / "fifo").string();
                         // FAIL() cannot be used here because it returns without a value and this
                         // lambda must return a string. Mode 0600 lets the owner read and write,
                         // so the refusal comes from the file's type and not from its permissions.
                         if (::mkfifo(Path.c_str(), 0600) != 0)
                           ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
                         return Path;
                       }},
        NotRegular{.Name = "Directory",
                   .Make =
                       [](const std::filesystem::path &Dir) {
                         std::filesystem::create_directory(Dir / "grid.txt");
                         return (Dir / "grid.txt").string();
                       }},
        NotRegular{.Name = "CharacterDevice",
                   .Make = [](const std::filesystem::path &) { return std::string("/dev/null"); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(CourseFilesOnDisk, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  const std::string Path = (Dir / "routes.txt").string();
  std::ofstream(Path) << "old";
  WriteFileAtomically(Path, "new text\n");
  EXPECT_EQ(ReadWholeFile(Path), "new text\n");
  // One entry means that only routes.txt is left: a temporary file still in the folder would make
  // it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 1);
}

// The folder "no" does not exist and the writer is expected to throw, not create it. The count of
// 0 covers both that folder and a temporary file left in Dir.
TEST_F(CourseFilesOnDisk, FailedWriteLeavesNothing) {
  const std::string Path = (Dir / "no" / "routes.txt").string();
  EXPECT_THROW(WriteFileAtomically(Path, "text"), FileError);
  EXPECT_FALSE(std::filesystem::exists(Path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 0);
}

} // namespace
} // namespace lee::maze::test

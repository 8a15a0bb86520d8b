// Course files with bytes no editor of the course writes: control bytes, bytes above ASCII, a
// byte-order mark and old Mac line endings. Each message quotes the file safely and gives the
// real line.
#include "maze/CourseFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace lee::maze::test {
namespace {

using namespace std::string_literals;

// The smallest board the parsers need: 2 columns, 1 row and two layers, so 4 costs, one row of
// them to a line.
constexpr const char *GridText = "2 1 0 0\n1 1\n1 1\n";
// One net, numbered 4, from (0, 0) to (1, 0) on layer 1. Both pins lie on the 2 x 1 grid, and the
// routes cases refer to the net by its number 4.
constexpr const char *NetsText = "1\n4 1 0 0 1 1 0\n";

// Text is a std::string because some cases hold a zero byte, where a plain C string would end.
struct HostileFile {
  const char *Name;
  int Kind; // 0 grid, 1 netlist, 2 routes
  std::string Text;
  const char *Message; // whole, as lee-route prints it after "lee-route: "
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// fallback is a dump of the object's bytes.
void PrintTo(const HostileFile &F, std::ostream *Os) { *Os << F.Name; }

// Parses one bad file and returns its error as a single line. The good grid and netlist are parsed
// outside the try, so a failure there escapes and fails the test instead of passing for the
// message under test.
std::string MessageOf(const HostileFile &F) {
  const Grid G = ParseGrid(GridText, "g.grid");
  const std::vector<Net> Nets = ParseNetlist(NetsText, "g.nets", G);
  try {
    if (F.Kind == 0)
      ParseGrid(F.Text, "bad");
    else if (F.Kind == 1)
      ParseNetlist(F.Text, "bad", G);
    else
      ParseRoutes(F.Text, "bad", G, Nets);
  } catch (const FileError &E) {
    // WhereOf supplies the file and line, such as "bad:3", and what() the rest.
    return WhereOf(E) + ": " + E.what();
  }
  // No case expects this text, so a bad file that parses without an error fails its test.
  return "no error";
}

class HostileCourseFile : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileCourseFile, IsQuotedSafelyAtItsLine) {
  EXPECT_EQ(MessageOf(GetParam()), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, HostileCourseFile,
    ::testing::Values(
        HostileFile{"Nul", 0, "2 1 0 0\n1 1\n1 \0 1\n"s, "bad:3: '\\x00' is not an integer"},
        HostileFile{"NulInsideANumber", 1, "1\n4 1 0 0 1 1\0\n"s,
                    "bad:2: '1\\x00' is not an integer"},
        HostileFile{"EscapeSequence", 0, "2 1 0 0\n1\x1b[2J\x1b[H 1\n",
                    "bad:2: '1\\x1b[2J\\x1b[H' is not an integer"},
        HostileFile{"ByteFF", 2, "1\n4\n1 0 0\n\xff\xfe 0\n",
                    "bad:4: '\\xff\\xfe' is not an integer"},
        HostileFile{"Utf8", 0, "2 1 0 0\n1 \xc3\xa9\n", "bad:2: '\\xc3\\xa9' is not an integer"},
        HostileFile{"DeleteAndBell", 0, "2 1 0 0\n1 1\x7f\x07\n",
                    "bad:2: '1\\x7f\\x07' is not an integer"},
        HostileFile{"LongToken", 0, "2 1 0 0\n" + std::string(30, 'x') + "\n",
                    "bad:2: 'xxxxxxxxxxxxxxxxxxxxxxxx...' is not an integer"},
        HostileFile{"TokenOfExactlyTheLimit", 0, "2 1 0 0\n" + std::string(24, 'x') + "\n",
                    "bad:2: 'xxxxxxxxxxxxxxxxxxxxxxxx' is not an integer"},
        // Cut after 24 bytes of the file, each of them escaped.
        HostileFile{"LongTokenOfEscapes", 0, "2 1 0 0\n1 " + std::string(40, '\x1b') + "\n",
                    "bad:2: '\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b"
                    "\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b...' is not an integer"},
        HostileFile{"LongOutOfRange", 0, "2 1 0 0\n1 " + std::string(30, '9') + "\n",
                    "bad:2: '999999999999999999999999...' is out of range"},
        // Only a mark at the very start is skipped.
        HostileFile{"ByteOrderMarkThenAFault", 0,
                    "\xef\xbb\xbf"
                    "2 1 0 0\n1 1\n1 x\n",
                    "bad:3: 'x' is not an integer"},
        HostileFile{"ByteOrderMarkInside", 0,
                    "2 1 0 0\n1 \xef\xbb\xbf"
                    "1\n",
                    "bad:2: '\\xef\\xbb\\xbf1' is not an integer"},
        HostileFile{"ByteOrderMarkTwice", 1,
                    "\xef\xbb\xbf\xef\xbb\xbf"
                    "1\n",
                    "bad:1: '\\xef\\xbb\\xbf1' is not an integer"},
        HostileFile{"ByteOrderMarkAlone", 1, "\xef\xbb\xbf",
                    "bad:1: the file ends where the number of nets should be"},
        HostileFile{"CrOnly", 0, "2 1 0 0\r1 1\r1 x\r", "bad:3: 'x' is not an integer"},
        HostileFile{"CrLf", 0, "2 1 0 0\r\n1 1\r\n1 x\r\n", "bad:3: 'x' is not an integer"},
        HostileFile{"LfCr", 0, "2 1 0 0\n\r1 1\n\r1 x\n\r", "bad:5: 'x' is not an integer"},
        HostileFile{"CrOnlyEndsInCosts", 0, "2 1 0 0\r1 1\r1\r",
                    "bad:3: the file ends after 3 of the 4 costs"},
        HostileFile{"CrOnlyEndsAfterBlankLines", 0, "2 1 0 0\r1 1\r1\r\r",
                    "bad:4: the file ends after 3 of the 4 costs"},
        HostileFile{"CrOnlyNetlist", 1, "1\r4 1 0 0\r1 1 7\r",
                    "bad:3: pin (1, 7) on layer 1 of net "
                    "4 is outside the 2 x 1 grid"},
        HostileFile{"CrOnlyRoutes", 2, "1\r4\r1 0 0\r5 0 0\r0\r",
                    "bad:4: layer 5 in the route of net 4: a line is 1 x y, 2 x y, 3 x y (a via) "
                    "or 0"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A byte-order mark and any of the three line endings read as the plain file does, and the
// routes' lines are where an editor shows them.
TEST(HostileCourseFile, MarkAndLineEndingsReadAsThePlainFile) {
  const Grid Plain = ParseGrid(GridText, "g.grid");
  const std::vector<Net> Nets = ParseNetlist(NetsText, "g.nets", Plain);
  for (const std::string Break : {"\n", "\r\n", "\r"})
    for (const std::string Mark : {"", "\xef\xbb\xbf"}) {
      // Sizes stand in for the bytes, which would not show in a log: "break 2, mark 3" is \r\n
      // with a mark.
      SCOPED_TRACE("break " + std::to_string(Break.size()) + ", mark " +
                   std::to_string(Mark.size()));
      // Puts the mark once, before the first line, and the break after each line, the last
      // included.
      const auto Lines = [&](std::initializer_list<const char *> Each) {
        std::string Text = Mark;
        for (const char *L : Each)
          Text += L + Break;
        return Text;
      };
      const Grid G = ParseGrid(Lines({"2 1 0 0", "1 1", "1 1"}), "g.grid");
      EXPECT_EQ(G.Costs, Plain.Costs);
      const std::vector<Net> N = ParseNetlist(Lines({"1", "4 1 0 0 1 1 0"}), "g.nets", G);
      // Stops here on a wrong count, since N[0] is read next.
      ASSERT_EQ(N.size(), 1u);
      EXPECT_EQ(N[0].Pin2, Nets[0].Pin2);
      const std::vector<RouteBlock> R =
          ParseRoutes(Lines({"1", "4", "1 0 0", "1 1 0", "0"}), "r.routes", G, N);
      ASSERT_EQ(R.size(), 1u);
      EXPECT_EQ(R[0].Line, 2);
      // The closing 0 ends the route and is not kept as a step.
      ASSERT_EQ(R[0].Steps.size(), 2u);
      EXPECT_EQ(R[0].Steps[1].Line, 4);
    }
}

} // namespace
} // namespace lee::maze::test

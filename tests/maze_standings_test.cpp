// Ranking a class's hand-ins: more nets routed first, then a lower total cost, ties sharing a
// rank, and a file that cannot be read kept with its message and no rank.
#include "maze/CourseFiles.h"
#include "maze/Standings.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lee::maze::test {
namespace {

// A hand-in read with these figures, or (Routed < 0) one that could not be read.
HandIn Graded(int Routed, std::int64_t Cost) {
  HandIn H;
  H.Read = Routed >= 0;
  H.Report.Routed = Routed;
  H.Report.TotalCost = Cost;
  if (!H.Read)
    H.Error = "bad.routes:1: broken";
  return H;
}

struct RankCase {
  const char *Name;
  std::vector<std::pair<int, std::int64_t>> Figures; // nets routed and total cost, by file
  std::vector<int> Ranks;
  std::vector<int> Order;
};

class Standings : public ::testing::TestWithParam<RankCase> {};

TEST_P(Standings, RankThenOrderAsTheCourseDoes) {
  const RankCase &c = GetParam();
  std::vector<HandIn> HandIns;
  for (const auto &[Routed, Cost] : c.Figures)
    HandIns.push_back(Graded(Routed, Cost));
  const std::vector<int> Ranks = RankHandIns(HandIns);
  EXPECT_EQ(Ranks, c.Ranks);
  EXPECT_EQ(StandingsOrder(HandIns, Ranks), c.Order);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, Standings,
    ::testing::Values(
        // More nets routed beats a lower cost.
        RankCase{"RoutedFirstThenCost", {{3, 30}, {4, 90}, {3, 20}}, {3, 1, 2}, {1, 2, 0}},
        // Two at the top share 1, and the next is 3.
        RankCase{"TiesShareARank", {{2, 21}, {1, 9}, {2, 21}}, {1, 3, 1}, {0, 2, 1}},
        // An unreadable file has no rank and goes last; the others rank among themselves.
        RankCase{"UnreadableFileLast", {{-1, 0}, {1, 9}, {2, 30}}, {0, 2, 1}, {2, 1, 0}},
        RankCase{"NothingReadable", {{-1, 0}, {-1, 0}}, {0, 0}, {0, 1}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Every file is graded by Check; a missing or broken one keeps its FILE:LINE message.
TEST(Standings, GradesEachFileAndKeepsTheMessageOfABadOne) {
  const Grid G = AsciiGrid({"....."}, {"#####"}, 0, 0);
  const std::vector<Net> Nets{{5, {0, 0, 0}, {0, 4, 0}}};
  const auto Dir = std::filesystem::temp_directory_path() / "lee-wave-standings";
  std::filesystem::create_directories(Dir);
  const std::string Good = (Dir / "good.routes").string(), Bad = (Dir / "bad.routes").string(),
                    Missing = (Dir / "missing.routes").string();
  WriteFileAtomically(Good, "1\n5\n1 0 0\n1 1 0\n1 2 0\n1 3 0\n1 4 0\n0\n");
  WriteFileAtomically(Bad, "1\n6\n0\n");
  std::filesystem::remove(Missing);
  const std::vector<HandIn> H =
      GradeHandIns(G, Nets, {Good, Bad, Missing}, OptimalityScope::Before);
  ASSERT_EQ(H.size(), 3u);
  EXPECT_TRUE(H[0].Read);
  EXPECT_EQ(H[0].Report.Routed, 1);
  EXPECT_EQ(H[0].Report.TotalCost, 5);
  EXPECT_EQ(H[0].Optimal, 1);
  EXPECT_FALSE(H[1].Read);
  EXPECT_EQ(H[1].Error, Bad + ":2: NetID 6 is not in the netlist");
  EXPECT_FALSE(H[2].Read);
  EXPECT_EQ(H[2].Error, Missing + ": cannot open: No such file or directory");
  EXPECT_EQ(RankHandIns(H), (std::vector<int>{1, 0, 0}));
  std::filesystem::remove_all(Dir);
}

} // namespace
} // namespace lee::maze::test

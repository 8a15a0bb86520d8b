// The lab's rip-up and reroute against lee-route's: on boards shaped like the course's, F7 after
// F5 writes the routes `route --reroute` writes, and F7 from any routes laid the routes
// `route --reroute --from` writes from the saved files.
#include "bench/course_boards.h"
#include "lab_boards.h"
#include "maze/CourseFiles.h"
#include "maze/Reroute.h"
#include "maze/StartRouting.h"
#include "ui/lab/LabDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lee::lab::test {
namespace {

// "" when two routes files are the same, else where they first differ, with a few lines of each.
std::string FirstDifference(const std::string &A, const std::string &B) {
  if (A == B)
    return {};
  const std::size_t At = std::mismatch(A.begin(), A.end(), B.begin(), B.end()).first - A.begin();
  const std::size_t Line = A.rfind('\n', At) == std::string::npos ? 0 : A.rfind('\n', At) + 1;
  return "line " + std::to_string(std::count(A.begin(), A.begin() + Line, '\n') + 1) + ": \"" +
         A.substr(Line, 40) + "\" against \"" + B.substr(Line, 40) + "\"";
}

class LabReroute : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    maze::bench::Generated B = maze::bench::GenerateShape(maze::bench::CourseShapes[GetParam()]);
    G = std::move(B.G);
    Nets = std::move(B.Nets);
    D.Replace(G, Nets, QStringLiteral("доска"));
  }
  std::string Path(const char *Name) const { return Dir.filePath(Name).toStdString(); }
  // The document's routes as "Сохранить трассы..." writes them.
  std::string SavedRoutes() {
    const QString File = Dir.filePath("lab.routes");
    EXPECT_EQ(D.SaveRoutes(File), QString());
    return maze::ReadWholeFile(File.toStdString());
  }

  QTemporaryDir Dir;
  maze::Grid G;
  std::vector<maze::Net> Nets;
  LabDocument D;
};

TEST_P(LabReroute, FromAFreshRoutingInFileOrderItWritesTheCommandsRoutes) {
  D.RouteAll();
  ASSERT_LT(D.Rank().Routed, D.NetCount()); // file order walls some nets off
  D.RipUpAndReroute();
  // lee-route route GRID NETS --reroute
  maze::RoutingResult R = maze::RouteAll(G, Nets, {});
  const maze::RerouteReport Report = maze::RipUpAndReroute(G, Nets, R, {});
  ASSERT_TRUE(Report.Kept);
  EXPECT_EQ(D.Rank().Routed, R.Routed);
  EXPECT_EQ(D.Rank().TotalCost, R.TotalCost);
  EXPECT_EQ(FirstDifference(SavedRoutes(), maze::FormatRoutes(Nets, maze::RoutesOf(R))), "");
}

// Routes laid in another order than the table's, some ripped up and the table reordered: F7
// starts from them as the command starts from the saved files.
TEST_P(LabReroute, FromAnyRoutesLaidItWritesWhatTheCommandWritesFromTheSavedFiles) {
  D.MoveNet(0, D.NetCount() - 1);
  std::vector<int> Odd, Even;
  for (int Row = 0; Row < D.NetCount(); ++Row)
    (Row % 2 ? Odd : Even).push_back(Row);
  D.RouteRows(Odd);
  D.RouteRows(Even);
  std::vector<int> Ripped;
  for (const int Row : D.RoutedOrder())
    if (Row % 5 == 0)
      Ripped.push_back(Row);
  D.RipUp(Ripped);
  ASSERT_EQ(D.SaveGrid(Dir.filePath("board.grid"), Dir.filePath("board.nets")), QString());
  const std::string Before = SavedRoutes();
  maze::WriteFileAtomically(Path("from.routes"), Before);
  D.RipUpAndReroute();

  // lee-route route board.grid board.nets --reroute --from from.routes
  const maze::Grid SavedGrid = maze::ReadGrid(Path("board.grid"));
  const std::vector<maze::Net> SavedNets = maze::ReadNetlist(Path("board.nets"), SavedGrid);
  const maze::RoutingResult Given = maze::CheckedRouting(
      SavedGrid, SavedNets, maze::ReadRoutes(Path("from.routes"), SavedGrid, SavedNets),
      Path("from.routes"));
  maze::RoutingResult R;
  const maze::RerouteReport Report = maze::RerouteFrom(SavedGrid, SavedNets, Given, {}, R);
  ASSERT_TRUE(Report.Kept);
  const std::string Command = maze::FormatRoutes(SavedNets, maze::RoutesOf(R));
  EXPECT_NE(Command, Before);
  EXPECT_EQ(FirstDifference(SavedRoutes(), Command), "");
}

// The course's bench5 and fract2 shapes; primary1's is left to the end-to-end script.
INSTANTIATE_TEST_SUITE_P(CourseShapes, LabReroute, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &I) {
                           std::string Name(maze::bench::CourseShapes[I.param].Name);
                           for (char &C : Name)
                             if (C == '-')
                               C = '_';
                           return Name;
                         });

} // namespace
} // namespace lee::lab::test

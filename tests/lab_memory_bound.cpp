// The lab's memory on a board of the largest size it edits, 2000 x 2000 cells with 60 nets,
// under a record budget of 128 MB: F5 with each of the four searches, F7 and a four-pane
// comparison, then the comparison closed. Peak and resident sizes are read from /proc.
//
// What the board needs on its own is measured first in the same process: the lab opened on it,
// and then the engine's routing of it (the same searches, recorded, with no record kept). The
// lab may add the budget to that and little else: each step's peak stays under the lab opened,
// plus the engine's peak for the step, plus the budget; what stays resident after a step (the
// undo history of every pass, the comparison's panes) under the lab opened plus the budget and,
// while the comparison is open, its four panes' pictures of the board; and closing the
// comparison gives back what it took.
#include "maze/CourseFiles.h"
#include "maze/RecordedRouting.h"
#include "maze/StartRouting.h"
#include "ui/lab/CompareWindow.h"
#include "ui/lab/Comparison.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabMemory.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"

#include "compare_wait.h"
#include "named.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lee::lab::test {
namespace {

using lee::test::Named;

constexpr std::size_t MB = std::size_t{1} << 20;
constexpr maze::Algorithm Searches[] = {maze::Algorithm::Lee, maze::Algorithm::Hadlock,
                                        maze::Algorithm::Dijkstra, maze::Algorithm::AStar};
constexpr std::size_t BudgetMB = 128;
// What a step may add beyond its bound for what is not the board's nor the budget's: the
// windows' widgets (the comparison's table, bars and pane frames), the nets' table and figures,
// an undo step's routes, Qt's own caches, the heap's rounding.
constexpr std::size_t SlackMB = 64;
// What each pane of the comparison adds besides its view: its frame, its row of the table, its
// routing's figures and routes.
constexpr std::size_t PaneSlackMB = 16;

// VmRSS or VmHWM of this process, in bytes.
std::size_t Status(const char *Key) {
  std::ifstream In("/proc/self/status");
  std::string Name;
  std::size_t Kb = 0;
  while (In >> Name) {
    if (Name == std::string(Key) + ":") {
      In >> Kb;
      return Kb << 10;
    }
    In.ignore(1 << 16, '\n');
  }
  return 0;
}
std::size_t Resident() { return Status("VmRSS"); }
std::size_t Peak() { return Status("VmHWM"); }
// Starts the next step's peak afresh from what is resident now.
void NewPeak() {
  std::ofstream Out("/proc/self/clear_refs");
  Out << "5";
}

// Gives freed memory back and starts a new peak: what a step measures starts from here.
std::size_t Settled() {
  GiveMemoryBack();
  NewPeak();
  return Resident();
}

std::size_t InMB(std::size_t Bytes) { return Bytes / MB; }

// 2000 x 2000, every cell at cost 1 but seven walls across the board, each with one gap; 60 nets
// whose pins lie 100 to 300 cells apart, pin 1 on layer 1 and pin 2 on layer 2.
struct BigBoard {
  maze::Grid G;
  std::vector<maze::Net> Nets;
};
BigBoard MakeBoard() {
  constexpr int Side = maze::MaxEditedSide;
  BigBoard B;
  B.G = maze::Grid(Side, Side, 2, 5);
  std::mt19937 Rng(7);
  const auto Draw = [&Rng](int Lo, int Hi) {
    return Lo + static_cast<int>(Rng() % static_cast<unsigned>(Hi - Lo + 1));
  };
  for (int k = 1; k < 8; ++k) {
    const int Gap = Draw(0, Side - 50);
    for (int y = 0; y < Side; ++y)
      if (y < Gap || y >= Gap + 40)
        for (int Layer = 0; Layer < 2; ++Layer)
          B.G.Cost({Layer, k * 250, y}) = -1;
  }
  std::set<std::pair<int, int>> Pins;
  while (B.Nets.size() < 60) {
    const maze::Cell P1{0, Draw(0, Side - 1), Draw(0, Side - 1)};
    const maze::Cell P2{1, std::clamp(P1.X + Draw(-300, 300), 0, Side - 1),
                        std::clamp(P1.Y + Draw(-300, 300), 0, Side - 1)};
    const int Distance = maze::PinDistance({0, P1, P2});
    if (Distance < 100 || Distance > 300 || B.G.Cost(P1) < 0 || B.G.Cost(P2) < 0 ||
        !Pins.insert({P1.X, P1.Y}).second || !Pins.insert({P2.X, P2.Y}).second)
      continue;
    B.Nets.push_back({static_cast<int>(B.Nets.size()) + 1, P1, P2});
  }
  return B;
}

// The engine's routing of the board by Search, recorded as the lab records it, with no record
// kept past its search.
maze::RecordedRouting EngineRouting(const BigBoard &B, maze::Algorithm Search) {
  maze::RoutingOptions O;
  O.Search = Search;
  return maze::RouteRecorded(B.G, B.Nets, O, maze::SearchRecord::DefaultCap,
                             std::make_shared<maze::RecordBudget>(0));
}

// The engine's peaks over the resident size before each, measured in this process.
struct EnginePeaks {
  std::array<std::size_t, 4> RouteAll{}; // by maze::Algorithm
  std::size_t Reroute = 0;
  std::size_t FourRoutings = 0; // the four panes' searches at once, on four threads
};

EnginePeaks MeasureEngine(const BigBoard &B) {
  EnginePeaks E;
  for (const maze::Algorithm A : Searches) {
    const std::size_t Before = Settled();
    EngineRouting(B, A);
    E.RouteAll[static_cast<std::size_t>(A)] = Peak() - Before;
  }
  {
    const maze::RoutingResult Start = maze::RouteAll(B.G, B.Nets, {});
    const std::size_t Before = Settled();
    maze::RerouteRecorded(B.G, B.Nets, maze::RerouteStart(Start, B.Nets.size()), {},
                          maze::SearchRecord::DefaultCap, std::make_shared<maze::RecordBudget>(0));
    E.Reroute = Peak() - Before;
  }
  {
    const std::size_t Before = Settled();
    std::vector<std::thread> Panes;
    for (const maze::Algorithm A : Searches)
      Panes.emplace_back([&B, A] { EngineRouting(B, A); });
    for (std::thread &T : Panes)
      T.join();
    E.FourRoutings = Peak() - Before;
  }
  Settled();
  return E;
}

TEST(LabMemory, StaysWithinTheBoardsOwnSizeAndTheRecordBudget) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const BigBoard B = MakeBoard();
  const QString Grid = Dir.filePath(QStringLiteral("big.grid"));
  const QString Nets = Dir.filePath(QStringLiteral("big.nets"));
  maze::WriteFileAtomically(Grid.toStdString(), maze::FormatGrid(B.G));
  maze::WriteFileAtomically(Nets.toStdString(), maze::FormatNetlist(B.Nets));

  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.filePath("settings"));
  ASSERT_TRUE(QDir().mkpath(Dir.filePath("settings/lee-wave")));
  {
    std::ofstream Ini(Dir.filePath("settings/lee-wave/lab.ini").toStdString());
    Ini << "[General]\nrecordBudgetMB=" << BudgetMB << "\n";
  }
  auto Lab = std::make_unique<LabWindow>();
  Lab->show();
  ASSERT_EQ(Lab->Document().Budget()->Limit(), BudgetMB * MB);
  ASSERT_TRUE(Lab->OpenGrid(Grid, Nets));
  ASSERT_EQ(Lab->Document().Grid().X, maze::MaxEditedSide);
  // The document's map of the cells' owners, made when it is first asked (by the first routing
  // or a hover), is the board's own as well.
  Lab->Document().RouteOwner({0, 0, 0});
  QApplication::processEvents();
  const std::size_t Opened = Settled();
  const std::size_t Budget = BudgetMB * MB, Slack = SlackMB * MB;
  // Measured with the lab open, so that the heap is as the lab sets it; what the engine leaves
  // behind would count against the lab.
  const EnginePeaks Engine = MeasureEngine(B);
  EXPECT_LE(Resident(), Opened + Slack) << "the engine alone left memory behind";
  std::printf(
      "engine alone: F5 %zu / %zu / %zu / %zu MB, F7 %zu MB, four routings at once %zu MB\n",
      InMB(Engine.RouteAll[0]), InMB(Engine.RouteAll[1]), InMB(Engine.RouteAll[2]),
      InMB(Engine.RouteAll[3]), InMB(Engine.Reroute), InMB(Engine.FourRoutings));
  std::printf("lab opened: %zu MB resident; budget %zu MB\n", InMB(Opened), BudgetMB);

  // One routing step: its peak over its bound, and what stays after it.
  const auto Step = [&](const char *Name, std::size_t EnginePeak, const std::function<void()> &Go) {
    Settled();
    QSignalSpy Ended(Lab.get(), &LabWindow::RoutingEnded);
    Go();
    ASSERT_TRUE(Ended.count() > 0 || Ended.wait(600000)) << Name;
    QApplication::processEvents();
    const std::size_t StepPeak = Peak(), After = Resident();
    std::printf(
        "%-12s peak %5zu MB (bound %5zu), resident after %5zu MB (bound %5zu), records %zu MB\n",
        Name, InMB(StepPeak), InMB(Opened + EnginePeak + Budget + Slack), InMB(After),
        InMB(Opened + Budget + Slack), InMB(Lab->Document().Budget()->Used()));
    EXPECT_LE(StepPeak, Opened + EnginePeak + Budget + Slack) << Name;
    EXPECT_LE(After, Opened + Budget + Slack) << Name;
  };

  auto &SearchBox = Named<QComboBox>(*Lab, "searchBox");
  for (const maze::Algorithm A : Searches) {
    SearchBox.setCurrentIndex(static_cast<int>(A));
    ASSERT_EQ(Lab->Document().Search(), A);
    Step(std::string(maze::AlgorithmName(A)).c_str(), Engine.RouteAll[static_cast<std::size_t>(A)],
         [&] { Named<QAction>(*Lab, "routeAllAction").trigger(); });
  }
  EXPECT_GT(Lab->Document().Rank().Routed, 0);
  Step("F7", Engine.Reroute, [&] { Named<QAction>(*Lab, "rerouteAction").trigger(); });
  EXPECT_GE(Lab->Document().History().count(), 6); // opened, four passes and F7 are all kept

  // What a pane adds to show the board: a view of it, showing a finished search (the panes show
  // the chosen net's), measured on a view of the lab's own board.
  std::size_t PaneView = 0;
  {
    int Row = 0;
    while (Row < Lab->Document().NetCount() && !Lab->Document().Net(Row).Record)
      ++Row;
    ASSERT_LT(Row, Lab->Document().NetCount());
    const std::shared_ptr<const maze::SearchRecord> Record = Lab->Document().Net(Row).Record->Get();
    const std::size_t Before = Settled();
    LabView View(Lab->Document());
    View.resize(400, 300);
    View.show();
    View.ShowSearch(Record.get(), Record->Size());
    QApplication::processEvents();
    PaneView = Resident() - Before;
  }
  std::printf("a pane's view of the board with a search shown: %zu MB, and %zu MB more a pane\n",
              InMB(PaneView), PaneSlackMB);

  const std::size_t BeforeComparison = Settled();
  Named<QAction>(*Lab, "compareAction").trigger();
  auto *Window = Lab->findChild<CompareWindow *>();
  ASSERT_NE(Window, nullptr);
  Window->Model().SetPaneCount(MaxPanes);
  ASSERT_TRUE(Routed(Window->Model()));
  QApplication::processEvents();
  const std::size_t ComparisonPeak = Peak(), Open = Resident();
  const std::size_t Pictures = std::size_t{MaxPanes} * (PaneView + PaneSlackMB * MB);
  std::printf(
      "four panes:  peak %5zu MB (bound %5zu), resident %5zu MB (bound %5zu), records %zu MB\n",
      InMB(ComparisonPeak),
      InMB(BeforeComparison + Engine.FourRoutings + Budget + Pictures + Slack), InMB(Open),
      InMB(Opened + Budget + Pictures + Slack), InMB(Lab->Document().Budget()->Used()));
  EXPECT_LE(ComparisonPeak, BeforeComparison + Engine.FourRoutings + Budget + Pictures + Slack);
  EXPECT_LE(Open, Opened + Budget + Pictures + Slack);
  EXPECT_LE(Lab->Document().Budget()->Used(), Budget);

  delete Window;
  QApplication::processEvents();
  const std::size_t Closed = Resident();
  std::printf("closed:      resident %5zu MB, %lld MB from before it opened\n", InMB(Closed),
              static_cast<long long>(InMB(Closed)) -
                  static_cast<long long>(InMB(BeforeComparison)));
  EXPECT_LE(Closed, BeforeComparison + Slack);
}

} // namespace
} // namespace lee::lab::test

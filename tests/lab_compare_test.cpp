// The lab's comparison: each pane's routing against the engine run alone with the same settings,
// the table as tab-separated text, the one replay driving every pane, the panes' limits, and the
// board followed as the lab edits it.
#include "compare_wait.h"
#include "lab_boards.h"
#include "maze/LineProbe.h"
#include "maze/Netlist.h"
#include "named.h"
#include "ui/lab/CompareWindow.h"
#include "ui/lab/Comparison.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"
#include "ui/services/WaveReplay.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace lee::lab::test {
namespace {

using lee::test::Named;

// Pane P's box and view (P from 0), found by the names the window numbers them with.
QWidget &PaneBox(CompareWindow &W, int P) {
  return Named<QWidget>(W, ("comparePane" + std::to_string(P + 1)).c_str());
}
LabView &PaneView(CompareWindow &W, int P) {
  return Named<LabView>(W, ("comparePane" + std::to_string(P + 1) + "View").c_str());
}

// Long enough for any of these boards' runs; a bound on a wait, not a measure of speed.

// A random 16 x 12 board with eight nets numbered downwards, so that NetID order is not the
// table's.
struct RandomBoard {
  maze::Grid G;
  std::vector<maze::Net> Nets;
};
RandomBoard MakeRandomBoard() {
  std::mt19937 Rng(7);
  RandomBoard B;
  B.G = maze::test::RandomGrid(Rng, 16, 12, 2, 5);
  B.Nets = maze::test::RandomNets(Rng, B.G, 8, 80, -10);
  return B;
}

// The board a row loads into the lab: its grid and nets, then a hand-made table order.
void LoadBoard(LabDocument &D, bool Random) {
  if (Random) {
    RandomBoard B = MakeRandomBoard();
    D.Replace(B.G, B.Nets, QStringLiteral("доска"));
    D.MoveNet(0, 5);
    D.MoveNet(7, 1);
  } else {
    D.Replace(Board7x4(), Nets7x4(), QStringLiteral("доска"));
    D.MoveNet(2, 0);
  }
}

// The engine alone: the nets in table order, ordered as the pane's order says.
maze::RoutingResult EngineRun(const LabDocument &D, maze::Algorithm Search, PaneOrder Order) {
  const std::vector<maze::Net> Nets = NetsOf(D);
  maze::RoutingOptions O;
  O.Search = Search;
  if (Order == PaneOrder::ShortFirst)
    O.Order = maze::NetOrder::ShortFirst;
  if (Order == PaneOrder::Ids) {
    O.Order = maze::NetOrder::Given;
    O.Given.resize(Nets.size());
    std::iota(O.Given.begin(), O.Given.end(), 0);
    std::sort(O.Given.begin(), O.Given.end(),
              [&Nets](int A, int B) { return Nets[A].Id < Nets[B].Id; });
  }
  return maze::RouteAll(D.Grid(), Nets, O);
}

// The engine's figures as the table sums them.
PaneFigures EngineFigures(const maze::RoutingResult &R, int Nets) {
  PaneFigures F;
  F.Nets = Nets;
  F.Routed = R.Routed;
  F.TotalCost = R.TotalCost;
  for (const maze::NetOutcome &O : R.Outcomes) {
    F.Expanded += O.Expanded;
    F.Lines += O.Lines;
    if (O.Status == maze::NetStatus::Routed) {
      F.Length += O.Figures.Length;
      F.Bends += O.Figures.Bends;
      F.Vias += O.Figures.Vias;
    }
  }
  return F;
}

struct PaneCase {
  const char *Name;
  bool Random;
  maze::Algorithm Search;
  PaneOrder Order;
};

class PaneAgainstEngine : public ::testing::TestWithParam<PaneCase> {};

TEST_P(PaneAgainstEngine, FiguresRoutesAndRecordsAreTheEngines) {
  const PaneCase &Case = GetParam();
  LabDocument D;
  LoadBoard(D, Case.Random);
  Comparison C(D);
  // Pane 2 keeps its first settings, so that both run at once.
  C.SetSettings(0, {Case.Search, Case.Order});
  C.RouteMissing();
  ASSERT_TRUE(Routed(C));

  const maze::RoutingResult Alone = EngineRun(D, Case.Search, Case.Order);
  const PaneFigures Want = EngineFigures(Alone, D.NetCount());
  const PaneResult &Got = *C.Result(0);
  ASSERT_TRUE(Got.Error.isEmpty());
  EXPECT_EQ(Got.Figures.Routed, Want.Routed);
  EXPECT_EQ(Got.Figures.Nets, Want.Nets);
  EXPECT_EQ(Got.Figures.TotalCost, Want.TotalCost);
  EXPECT_EQ(Got.Figures.Length, Want.Length);
  EXPECT_EQ(Got.Figures.Bends, Want.Bends);
  EXPECT_EQ(Got.Figures.Vias, Want.Vias);
  EXPECT_EQ(Got.Figures.Expanded, Want.Expanded);
  EXPECT_EQ(Got.Figures.Lines, Want.Lines);
  EXPECT_GT(Want.Routed, 0);
  // A line probe's pane counts its cells and its lines.
  if (maze::ProbesLines(Case.Search)) {
    EXPECT_GT(Want.Lines, 0);
    const QStringList Row = C.TableText().split(QLatin1Char('\n'))[1].split(QLatin1Char('\t'));
    ASSERT_GT(Row.size(), 8);
    EXPECT_EQ(Row[8], QStringLiteral("%1 (линий: %2)").arg(Want.Expanded).arg(Want.Lines));
  }

  // Net by net: the same route, laid in the same order, and a record of every state settled.
  std::vector<int> WantOrder;
  for (const maze::NetOutcome &O : Alone.Outcomes) {
    const LabNet &N = Got.Run.Nets[O.Net];
    SCOPED_TRACE("net " + std::to_string(N.Net.Id));
    EXPECT_EQ(N.Outcome.Status, O.Status);
    EXPECT_EQ(N.Outcome.Path.Cells, O.Path.Cells);
    if (O.Status == maze::NetStatus::Routed)
      WantOrder.push_back(O.Net);
    if (O.Status == maze::NetStatus::Routed || O.Status == maze::NetStatus::WalledOff ||
        O.Status == maze::NetStatus::NotFound) {
      ASSERT_NE(N.Record, nullptr);
      EXPECT_EQ(static_cast<std::int64_t>(N.Record->Size()), O.Expanded);
    }
  }
  EXPECT_EQ(Got.Run.RoutedOrder, WantOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PaneAgainstEngine,
    ::testing::Values(
        PaneCase{"SmallLeeTable", false, maze::Algorithm::Lee, PaneOrder::Table},
        PaneCase{"SmallHadlockIds", false, maze::Algorithm::Hadlock, PaneOrder::Ids},
        PaneCase{"SmallDijkstraShortFirst", false, maze::Algorithm::Dijkstra,
                 PaneOrder::ShortFirst},
        PaneCase{"SmallAStarIds", false, maze::Algorithm::AStar, PaneOrder::Ids},
        PaneCase{"RandomLeeIds", true, maze::Algorithm::Lee, PaneOrder::Ids},
        PaneCase{"RandomHadlockTable", true, maze::Algorithm::Hadlock, PaneOrder::Table},
        PaneCase{"RandomDijkstraIds", true, maze::Algorithm::Dijkstra, PaneOrder::Ids},
        PaneCase{"RandomAStarShortFirst", true, maze::Algorithm::AStar, PaneOrder::ShortFirst},
        PaneCase{"RandomAStarTable", true, maze::Algorithm::AStar, PaneOrder::Table},
        PaneCase{"SmallSoukupTable", false, maze::Algorithm::Soukup, PaneOrder::Table},
        PaneCase{"RandomSoukupIds", true, maze::Algorithm::Soukup, PaneOrder::Ids},
        PaneCase{"RandomMikamiTabuchiTable", true, maze::Algorithm::MikamiTabuchi,
                 PaneOrder::Table},
        PaneCase{"RandomHightowerShortFirst", true, maze::Algorithm::Hightower,
                 PaneOrder::ShortFirst},
        PaneCase{"RandomBidirectionalIds", true, maze::Algorithm::Bidirectional, PaneOrder::Ids}),
    [](const ::testing::TestParamInfo<PaneCase> &I) { return std::string(I.param.Name); });

// The orders differ on these boards, so the rows above compare different runs.
TEST(CompareOrders, GiveDifferentRunsOnTheRandomBoard) {
  LabDocument D;
  LoadBoard(D, true);
  const auto Order = [&D](PaneOrder O) {
    std::vector<int> Nets;
    for (const maze::NetOutcome &Out : EngineRun(D, maze::Algorithm::AStar, O).Outcomes)
      Nets.push_back(Out.Net);
    return Nets;
  };
  EXPECT_NE(Order(PaneOrder::Ids), Order(PaneOrder::Table));
  EXPECT_NE(Order(PaneOrder::ShortFirst), Order(PaneOrder::Table));
  EXPECT_NE(Order(PaneOrder::ShortFirst), Order(PaneOrder::Ids));
}

// The table's text: the header, then a row per pane with the engine's figures, the board's and
// the replayed net's own; the time is a number of milliseconds.
TEST(CompareTable, IsTabSeparatedWithAHeaderAndARowPerPane) {
  LabDocument D;
  LoadBoard(D, false);
  Comparison C(D);
  C.SetPaneCount(3);
  C.SetSettings(0, {maze::Algorithm::Lee, PaneOrder::Table});
  C.SetSettings(1, {maze::Algorithm::AStar, PaneOrder::ShortFirst});
  C.SetSettings(2, {maze::Algorithm::Hadlock, PaneOrder::Ids});
  C.RouteMissing();
  ASSERT_TRUE(Routed(C));

  const QStringList Lines = C.TableText().split(QLatin1Char('\n'));
  ASSERT_EQ(Lines.size(), 5); // the header, three rows, and the empty rest after the last '\n'
  EXPECT_EQ(Lines[0], QStringLiteral("Панель\tПоиск\tПорядок\tТрассировано\tСтоимость\tДлина\t"
                                     "Изгибы\tПереходы\tСостояний\tВремя, мс\tЦепь\t"
                                     "Стоимость цепи\tСостояний цепи"));
  EXPECT_EQ(Lines[4], QString());
  const char *Orders[] = {"Как в таблице", "Короткие сначала", "По номерам цепей"};
  const char *Searches[] = {"Ли", "A*", "Хэдлок"};
  const int Chosen = D.NetCount() - 1;
  C.SetReplayRow(Chosen);
  const QStringList Again = C.TableText().split(QLatin1Char('\n'));
  for (int P = 0; P < 3; ++P) {
    SCOPED_TRACE(P);
    const maze::RoutingResult Run = EngineRun(D, C.Settings(P).Search, C.Settings(P).Order);
    const PaneFigures F = EngineFigures(Run, D.NetCount());
    const QStringList Cells = Lines[P + 1].split(QLatin1Char('\t'));
    ASSERT_EQ(Cells.size(), 13);
    // Beside the board's totals, the chosen net's NetID, cost and states as the engine has them.
    const QStringList Net = Again[P + 1].split(QLatin1Char('\t'));
    ASSERT_EQ(Net.size(), 13);
    EXPECT_EQ(QStringList(Net.mid(0, 9)), QStringList(Cells.mid(0, 9)));
    for (const maze::NetOutcome &O : Run.Outcomes)
      if (O.Net == Chosen) {
        EXPECT_EQ(Net[10], QString::number(D.Net(Chosen).Net.Id));
        EXPECT_EQ(Net[11], O.Status == maze::NetStatus::Routed ? QString::number(O.Figures.Cost)
                                                               : QStringLiteral("—"));
        EXPECT_EQ(Net[12], QString::number(O.Expanded));
      }
    const QString Want = QStringLiteral("%1\t%2\t%3\t%4 из %5\t%6\t%7\t%8\t%9")
                             .arg(P + 1)
                             .arg(QString::fromUtf8(Searches[P]), QString::fromUtf8(Orders[P]))
                             .arg(F.Routed)
                             .arg(F.Nets)
                             .arg(F.TotalCost)
                             .arg(F.Length)
                             .arg(F.Bends)
                             .arg(F.Vias) +
                         QStringLiteral("\t%1").arg(F.Expanded);
    EXPECT_EQ(QStringList(Cells.mid(0, 9)).join(QLatin1Char('\t')), Want);
    bool Number = false;
    EXPECT_GE(Cells[9].toDouble(&Number), 0);
    EXPECT_TRUE(Number) << Cells[9].toStdString();
  }

  // The window shows the same cells and copies the same text.
  CompareWindow W(D);
  ASSERT_TRUE(Routed(W.Model()));
  Named<QAction>(W, "compareCopyAction").trigger();
  const QStringList Copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(Copied.size(), 4); // two panes in a new window
  EXPECT_EQ(Copied[0], Lines[0]);
  const QTableWidget &Table = Named<QTableWidget>(W, "compareTable");
  ASSERT_EQ(Table.rowCount(), 2);
  ASSERT_EQ(Table.columnCount(), 13);
  const QStringList Row1 = Copied[1].split(QLatin1Char('\t'));
  for (int Col = 0; Col < 13; ++Col)
    EXPECT_EQ(Table.item(0, Col)->text(), Row1[Col]) << Col;
}

// Two to four panes, whatever is asked; the window shows as many and the table has a row each.
TEST(ComparePanes, AreTwoToFour) {
  LabDocument D;
  LoadBoard(D, false);
  CompareWindow W(D);
  W.show();
  Comparison &C = W.Model();
  EXPECT_EQ(C.PaneCount(), MinPanes);
  const QSpinBox &Count = Named<QSpinBox>(W, "comparePaneCountBox");
  const QTableWidget &Table = Named<QTableWidget>(W, "compareTable");
  EXPECT_EQ(Count.minimum(), 2);
  EXPECT_EQ(Count.maximum(), 4);
  // Each pane offers the eight searches, as the lab's box does.
  const QComboBox &Search = Named<QComboBox>(W, "comparePane1SearchBox");
  ASSERT_EQ(Search.count(), maze::AlgorithmCount);
  EXPECT_EQ(Search.itemText(static_cast<int>(maze::Algorithm::Hightower)),
            QStringLiteral("Хайтауэр"));
  for (const auto &[Asked, Got] : {std::pair{1, 2}, {4, 4}, {5, 4}, {3, 3}, {-1, 2}, {2, 2}}) {
    SCOPED_TRACE(Asked);
    C.SetPaneCount(Asked);
    EXPECT_EQ(C.PaneCount(), Got);
    EXPECT_EQ(Count.value(), Got);
    ASSERT_TRUE(Routed(C));
    EXPECT_EQ(static_cast<int>(C.Rows().size()), Got);
    EXPECT_EQ(Table.rowCount(), Got);
    for (int P = 0; P < MaxPanes; ++P)
      EXPECT_EQ(PaneBox(W, P).isVisible(), P < Got) << P;
  }
}

// One replay: every pane shows the same step of the same net's search, each its own search's.
TEST(CompareReplay, MovesEveryPaneToTheSameStep) {
  LabDocument D;
  LoadBoard(D, true);
  CompareWindow W(D);
  W.show();
  Named<QSpinBox>(W, "comparePaneCountBox").setValue(4);
  ASSERT_TRUE(Routed(W.Model()));
  Comparison &C = W.Model();
  // A net every pane searched, through the shared net box.
  int Row = -1;
  for (int R = 0; R < D.NetCount() && Row < 0; ++R) {
    bool All = true;
    for (int P = 0; P < 4; ++P)
      All = All && C.Result(P)->Run.Nets[R].Record && C.Result(P)->Run.Nets[R].Record->Size() > 8;
    if (All)
      Row = R;
  }
  ASSERT_GE(Row, 0);
  QComboBox &NetBox = Named<QComboBox>(W, "compareNetBox");
  QSlider &Position = Named<QSlider>(W, "comparePositionSlider");
  TWaveReplay &Replay = Named<TWaveReplay>(W, "compareReplay");
  NetBox.setCurrentIndex(Row);
  EXPECT_EQ(C.ReplayRow(), Row);

  std::size_t Longest = 0, Shortest = SIZE_MAX;
  for (int P = 0; P < 4; ++P) {
    Longest = std::max(Longest, C.ReplayRecord(P)->Size());
    Shortest = std::min(Shortest, C.ReplayRecord(P)->Size());
  }
  const auto ExpectStep = [&](std::size_t Step) {
    for (int P = 0; P < 4; ++P) {
      SCOPED_TRACE("pane " + std::to_string(P + 1));
      EXPECT_EQ(PaneView(W, P).ShownRecord(), C.ReplayRecord(P)->Get().get());
      EXPECT_EQ(PaneView(W, P).ShownStates(), std::min(Step, C.ReplayRecord(P)->Size()));
    }
  };
  // Not replaying: each pane shows its whole search.
  ExpectStep(Longest);
  EXPECT_EQ(Position.maximum(), static_cast<int>(Longest));

  // The position slider, then the step buttons, then the timer: all panes alike.
  const std::size_t Mid = Shortest / 2;
  Position.setValue(static_cast<int>(Mid));
  EXPECT_TRUE(Replay.Paused());
  ExpectStep(Mid);
  Named<QAction>(W, "compareStepAction").trigger();
  const std::size_t After = Mid + static_cast<std::size_t>(Replay.FramesPerTick());
  ExpectStep(After);
  EXPECT_EQ(Position.value(), static_cast<int>(After));
  Named<QAction>(W, "compareStepBackAction").trigger();
  ExpectStep(Mid);

  Named<QAction>(W, "compareReplayAction").trigger();
  QSignalSpy Frames(&Replay, &TWaveReplay::FrameShown);
  ASSERT_TRUE(Frames.wait(CompareWaitMs));
  ExpectStep(static_cast<std::size_t>(Replay.Frame()));
  Replay.End();
  ExpectStep(Longest);
  EXPECT_EQ(Position.value(), static_cast<int>(Longest));

  // A click on another net's pin in one pane replays that net in every pane.
  const int Other = (Row + 1) % D.NetCount();
  const maze::Cell Pin = D.Net(Other).Net.Pin1;
  LabView &V = PaneView(W, 2);
  V.SetLayer(Pin.Layer);
  QApplication::processEvents();
  V.ZoomFit();
  const QPoint At = V.CellRect(Pin.X, Pin.Y).center().toPoint();
  const int Steps = D.History().count();
  QTest::mouseClick(V.viewport(), Qt::LeftButton, {}, At);
  EXPECT_EQ(C.ReplayRow(), Other);
  EXPECT_EQ(NetBox.currentIndex(), Other);
  for (int P = 0; P < 4; ++P)
    EXPECT_EQ(PaneView(W, P).ShownRecord(), C.ReplayRecord(P)->Get().get());
  // The click edited nothing in the lab.
  EXPECT_EQ(D.History().count(), Steps);
}

// The lab's edits of the board are followed; its own routing is not a change of the board.
TEST(CompareBoard, FollowsTheLabsEdits) {
  LabDocument D;
  LoadBoard(D, false);
  Comparison C(D);
  C.RouteMissing();
  ASSERT_TRUE(Routed(C));
  const PaneResult *Before = C.Result(0);
  QSignalSpy Taken(&C, &Comparison::BoardTaken);
  D.RouteAll();
  EXPECT_EQ(Taken.count(), 0);
  EXPECT_EQ(C.Result(0), Before);

  // A wall across the short way of the first net.
  D.Paint(0, {QPoint(1, 0), QPoint(1, 1), QPoint(1, 2)}, -1, -1);
  EXPECT_EQ(Taken.count(), 1);
  EXPECT_EQ(C.Result(0), nullptr);
  ASSERT_TRUE(Routed(C));
  for (int P = 0; P < C.PaneCount(); ++P) {
    const PaneFigures Want =
        EngineFigures(EngineRun(D, C.Settings(P).Search, C.Settings(P).Order), D.NetCount());
    EXPECT_EQ(C.Result(P)->Figures.TotalCost, Want.TotalCost);
    EXPECT_EQ(C.Result(P)->Figures.Expanded, Want.Expanded);
  }
  // The replayed net stays the same net when rows move.
  C.SetReplayRow(1);
  const int Id = D.Net(1).Net.Id;
  D.MoveNet(1, 2);
  EXPECT_EQ(C.Nets()[C.ReplayRow()].Id, Id);
  EXPECT_EQ(C.ReplayRow(), 2);
}

// "Трассировка" / "Сравнить" (Ctrl+Shift+C) opens one comparison of the lab's board, replaying
// the net selected.
TEST(CompareCommand, OpensOneComparisonOfTheLabsBoard) {
  auto Lab = std::make_unique<LabWindow>();
  Lab->show();
  LoadBoard(Lab->Document(), false);
  QAction &Compare = Named<QAction>(*Lab, "compareAction");
  EXPECT_TRUE(Named<QMenu>(*Lab, "routeMenu").actions().contains(&Compare));
  EXPECT_EQ(Compare.shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  QStringList Clashes;
  for (QAction *A : Lab->findChildren<QAction *>())
    if (A != &Compare && A->shortcuts().contains(Compare.shortcut()))
      Clashes << A->text();
  EXPECT_TRUE(Clashes.isEmpty()) << Clashes.join(QLatin1Char(',')).toStdString();
  Named<QTableView>(*Lab, "netsTable").selectRow(2);
  Compare.trigger();
  auto *W = Lab->findChild<CompareWindow *>();
  ASSERT_NE(W, nullptr);
  EXPECT_TRUE(W->isVisible());
  EXPECT_EQ(W->Model().ReplayRow(), 2);
  EXPECT_EQ(W->Model().Nets().size(), 3u);
  ASSERT_TRUE(Routed(W->Model()));
  Compare.trigger();
  EXPECT_EQ(Lab->findChildren<CompareWindow *>().size(), 1);
  // The lab may go with its comparison open.
  Lab.reset();
}

} // namespace
} // namespace lee::lab::test

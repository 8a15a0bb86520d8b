// The lab's document: each edit one named step, undone and redone exactly, paint strokes as one
// step, routing as the engine routes, stale runs refused, and the course files read, refused and
// written.
#include "lab_boards.h"
#include "maze/Check.h"
#include "maze/Reroute.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/NewGridDialog.h"

#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lee::lab::test {
namespace {

void Load(LabDocument &D) { D.Replace(Board7x4(), Nets7x4(), QStringLiteral("доска")); }

struct EditCase {
  const char *Name;
  bool Routed = false; // the board is routed before the edit
  std::function<void(LabDocument &)> Edit;
  const char *Step;    // the undo step's name
  bool Merged = false; // several calls, one step: its redo tells the views all at once
};

// What the document told its views, change by change: "Rows 0..2", "Inserted 3..3",
// "Removed 1..1", "Moved 0..2", "Reordered", "Reset", "cells", "penalties".
class Heard {
public:
  explicit Heard(LabDocument &D) {
    QObject::connect(&D, &LabDocument::NetsChanged, &D, [this](const NetsChange &C) {
      static const char *const Kinds[] = {"Rows",  "Inserted",  "Removed",
                                          "Moved", "Reordered", "Reset"};
      std::string Line = Kinds[C.What];
      if (C.What != NetsChange::Reordered && C.What != NetsChange::Reset) {
        Line += ' ';
        Line += std::to_string(C.First);
        Line += "..";
        Line += std::to_string(C.Last);
      }
      Log.push_back(Line);
    });
    QObject::connect(&D, &LabDocument::CellsChanged, &D, [this] { Log.push_back("cells"); });
    QObject::connect(&D, &LabDocument::PenaltiesChanged, &D,
                     [this] { Log.push_back("penalties"); });
  }
  // The log so far, emptied.
  std::vector<std::string> Take() { return std::exchange(Log, {}); }

private:
  std::vector<std::string> Log;
};

class LabEdit : public ::testing::TestWithParam<EditCase> {};

// Each edit is one step of its own name that changes the document; undo gives back the state
// before it exactly, redo the state after it, and the generation moves at each. Undo tells the
// views as many changes as redo, and redo what the edit told them.
TEST_P(LabEdit, UndoAndRedoRoundTripExactly) {
  const EditCase &c = GetParam();
  LabDocument D;
  Load(D);
  if (c.Routed)
    D.RouteAll();
  const std::string Before = Describe(D);
  const int Steps = D.History().count();
  std::uint64_t Generation = D.Generation();
  Heard Views(D);
  c.Edit(D);
  const std::vector<std::string> Told = Views.Take();
  const std::string After = Describe(D);
  ASSERT_NE(After, Before);
  EXPECT_EQ(D.History().count(), Steps + 1);
  EXPECT_EQ(D.History().undoText(), QString::fromUtf8(c.Step));
  EXPECT_GT(D.Generation(), Generation);
  EXPECT_FALSE(Told.empty());
  std::vector<std::string> Redone = Told;
  for (int Round = 0; Round < 2; ++Round) {
    Generation = D.Generation();
    D.History().undo();
    EXPECT_EQ(Describe(D), Before);
    EXPECT_GT(D.Generation(), Generation);
    const std::size_t Undone = Views.Take().size();
    Generation = D.Generation();
    D.History().redo();
    EXPECT_EQ(Describe(D), After);
    EXPECT_GT(D.Generation(), Generation);
    if (c.Merged && Round == 0)
      Redone = Views.Take();
    else
      EXPECT_EQ(Views.Take(), Redone);
    EXPECT_EQ(Undone, Redone.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabEdit,
    ::testing::Values(EditCase{.Name = "NewGrid",
                               .Routed = true,
                               .Edit = [](LabDocument &D) { D.NewGrid(5, 3, 2, 4); },
                               .Step = "Новая сетка"},
                      EditCase{.Name = "Penalties",
                               .Routed = true,
                               .Edit = [](LabDocument &D) { D.SetPenalties(7, 0); },
                               .Step = "Штрафы"},
                      EditCase{.Name = "PenaltiesUnrouted",
                               .Edit = [](LabDocument &D) { D.SetPenalties(2, 2); },
                               .Step = "Штрафы"},
                      EditCase{.Name = "StrokeOverARoute",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     // One drag: free cells, then a route's cells; one step.
                                     D.Paint(0, {{0, 2}, {1, 2}}, 3, 7);
                                     D.Paint(0, {{1, 1}}, -1, 7);
                                     D.Paint(0, {{1, 2}}, 4, 7);
                                     EXPECT_LT(D.Rank().Routed, 3);
                                   },
                               .Step = "Рисование",
                               .Merged = true},
                      EditCase{.Name = "PaintFreeCells",
                               .Edit =
                                   [](LabDocument &D) {
                                     D.Paint(1, {{0, 0}, {1, 0}, {6, 3}}, -1, 1);
                                   },
                               .Step = "Рисование"},
                      EditCase{.Name = "PaintUnderARoute",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     D.Paint(0, {{1, 1}}, 9, 1);
                                     EXPECT_EQ(D.Rank().Routed, 2); // the route under it went
                                   },
                               .Step = "Рисование"},
                      EditCase{.Name = "AddNet",
                               .Edit =
                                   [](LabDocument &D) {
                                     ASSERT_TRUE(D.AddNet({1, 0, 3}, {1, 6, 2}));
                                   },
                               .Step = "Новая цепь"},
                      EditCase{.Name = "AddNetOnARoute",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     ASSERT_NE(D.RouteOwner({0, 1, 1}), -1);
                                     ASSERT_TRUE(D.AddNet({0, 1, 1}, {1, 5, 3}));
                                     EXPECT_EQ(D.RouteOwner({0, 1, 1}), -1); // the route went
                                   },
                               .Step = "Новая цепь"},
                      EditCase{.Name = "AddPin",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     EXPECT_FALSE(D.AddPin(0, {0, 0, 1})); // net 10's pin
                                     ASSERT_TRUE(D.AddPin(0, {1, 6, 1}));
                                     EXPECT_EQ(D.PinOwner({1, 6, 1}), 0);
                                     EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::NotTried);
                                   },
                               .Step = "Новый вывод цепи"},
                      EditCase{.Name = "DeleteNets",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     D.DeleteNets({0, 2});
                                   },
                               .Step = "Удалить цепи"},
                      EditCase{.Name = "DeleteNetsInARow",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     D.DeleteNets({1, 0});
                                   },
                               .Step = "Удалить цепи"},
                      EditCase{.Name = "MoveNet",
                               .Routed = true,
                               .Edit = [](LabDocument &D) { D.MoveNet(0, 2); },
                               .Step = "Переместить цепь"},
                      EditCase{.Name = "SortShortFirst",
                               .Routed = true,
                               .Edit = [](LabDocument &D) { D.SortShortFirst(); },
                               .Step = "Короткие сначала"},
                      EditCase{.Name = "RouteAll",
                               .Edit = [](LabDocument &D) { D.RouteAll(); },
                               .Step = "Трассировать все"},
                      EditCase{.Name = "RouteRows",
                               .Edit =
                                   [](LabDocument &D) {
                                     D.RouteRows({2, 1});
                                   },
                               .Step = "Трассировать выбранные"},
                      EditCase{.Name = "RunFromAWorker",
                               .Edit =
                                   [](LabDocument &D) {
                                     RoutingRun Run;
                                     std::thread Worker(
                                         [Make = D.MakeRun({}), &Run] { Run = Make(); });
                                     Worker.join();
                                     ASSERT_TRUE(D.TakeRun(std::move(Run)));
                                   },
                               .Step = "Трассировать все"},
                      EditCase{.Name = "RipUp",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     D.RipUp({0, 1});
                                   },
                               .Step = "Снять трассы"},
                      EditCase{.Name = "Open",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     const QTemporaryDir Dir;
                                     LabDocument Other;
                                     Other.NewGrid(4, 2, 0, 1);
                                     ASSERT_TRUE(Other.AddNet({0, 0, 0}, {1, 3, 1}));
                                     const QString G = Dir.filePath(QStringLiteral("g.txt"));
                                     const QString N = Dir.filePath(QStringLiteral("n.txt"));
                                     ASSERT_EQ(Other.SaveGrid(G, N), QString());
                                     ASSERT_EQ(D.Open(G, N), QString());
                                   },
                               .Step = "Открыть"},
                      EditCase{.Name = "OpenRoutes",
                               .Edit =
                                   [](LabDocument &D) {
                                     const QTemporaryDir Dir;
                                     LabDocument Routed;
                                     Load(Routed);
                                     Routed.RouteAll();
                                     const QString R = Dir.filePath(QStringLiteral("r.txt"));
                                     ASSERT_EQ(Routed.SaveRoutes(R), QString());
                                     ASSERT_EQ(D.OpenRoutes(R), QString());
                                   },
                               .Step = "Открыть трассы"},
                      EditCase{.Name = "Replace",
                               .Routed = true,
                               .Edit =
                                   [](LabDocument &D) {
                                     D.Replace(maze::Grid(3, 3, 0, 0), {{5, {0, 0, 0}, {1, 2, 2}}},
                                               QStringLiteral("доска"));
                                   },
                               .Step = "доска"}),
    [](const ::testing::TestParamInfo<EditCase> &I) { return std::string(I.param.Name); });

// The new-grid dialog offers the sides the document makes, up to the engine's largest edited
// side; a side past it changes nothing.
TEST(LabDocument, NewGridTakesSidesUpToTheLargestEditedOne) {
  const NewGridDialog Dialog;
  EXPECT_EQ(Dialog.SizeX->maximum(), maze::MaxEditedSide);
  EXPECT_EQ(Dialog.SizeY->maximum(), maze::MaxEditedSide);
  LabDocument D;
  D.NewGrid(maze::MaxEditedSide, 2, 0, 0);
  EXPECT_EQ(D.Grid().X, maze::MaxEditedSide);
  const int Steps = D.History().count();
  D.NewGrid(maze::MaxEditedSide + 1, 2, 0, 0);
  D.NewGrid(2, maze::MaxEditedSide + 1, 0, 0);
  EXPECT_EQ(D.History().count(), Steps);
  EXPECT_EQ(std::make_pair(D.Grid().X, D.Grid().Y), std::make_pair(maze::MaxEditedSide, 2));
}

// Rip-up and reroute takes in the nets that file order shuts out: the routing the engine gives,
// undone and redone as one step.
TEST(LabDocument, RipUpAndRerouteIsTheEnginesNegotiationAsOneStep) {
  // Net 1 runs straight along row 1, which net 2 must cross; row 3 leaves net 1 a way round.
  const maze::Grid G = maze::test::AsciiGrid({".....", ".....", ".....", "....."},
                                             {"#####", "#####", "#####", "#####"}, 1, 1);
  const std::vector<maze::Net> Nets{{1, {0, 0, 1}, {0, 4, 1}}, {2, {0, 2, 0}, {0, 2, 2}}};
  LabDocument D;
  D.Replace(G, Nets, QStringLiteral("доска"));
  D.RouteAll();
  ASSERT_EQ(D.Rank().Routed, 1);
  const std::string Before = Describe(D);
  D.RipUpAndReroute();
  maze::RoutingResult R = maze::RouteAll(G, Nets, {});
  ASSERT_TRUE(maze::RipUpAndReroute(G, Nets, R, {}).Kept);
  EXPECT_EQ(D.Rank().Routed, 2);
  EXPECT_EQ(D.Rank().TotalCost, R.TotalCost);
  for (const maze::NetOutcome &O : R.Outcomes) {
    EXPECT_EQ(D.Net(O.Net).Outcome.Path.Cells, O.Path.Cells);
    ASSERT_NE(D.Net(O.Net).Record, nullptr);
    EXPECT_GT(D.Net(O.Net).Record->Size(), 0u);
  }
  EXPECT_TRUE(maze::Check(G, Nets, BlocksOf(D), maze::OptimalityScope::All).Passed());
  const std::string After = Describe(D);
  D.History().undo();
  EXPECT_EQ(Describe(D), Before);
  D.History().redo();
  EXPECT_EQ(Describe(D), After);
}

// Routing every net in table order gives what maze::RouteAll gives, each net's search kept
// whole; routing the rows in two goes gives the same.
TEST(LabDocument, RoutingGivesTheEnginesFigures) {
  LabDocument D;
  Load(D);
  D.RouteAll();
  const maze::RoutingResult R = maze::RouteAll(Board7x4(), Nets7x4(), {});
  ASSERT_EQ(static_cast<int>(R.Outcomes.size()), D.NetCount());
  EXPECT_EQ(D.Rank().Routed, R.Routed);
  EXPECT_EQ(D.Rank().TotalCost, R.TotalCost);
  EXPECT_EQ(D.RoutedOrder(), (std::vector<int>{0, 1, 2}));
  for (const maze::NetOutcome &O : R.Outcomes) {
    const LabNet &N = D.Net(O.Net);
    EXPECT_EQ(N.Outcome.Status, O.Status);
    EXPECT_EQ(N.Outcome.Path.Cells, O.Path.Cells);
    EXPECT_EQ(N.Outcome.Figures.Cost, O.Figures.Cost);
    EXPECT_EQ(N.Outcome.Figures.Bends, O.Figures.Bends);
    EXPECT_EQ(N.Outcome.Figures.Vias, O.Figures.Vias);
    ASSERT_NE(N.Record, nullptr);
    EXPECT_FALSE(N.Record->Cut());
    EXPECT_EQ(static_cast<std::int64_t>(N.Record->Size()), O.Expanded);
  }
  const maze::CheckReport Checked =
      maze::Check(D.Grid(), NetsOf(D), BlocksOf(D), maze::OptimalityScope::Before);
  EXPECT_TRUE(Checked.Passed());
  EXPECT_EQ(Checked.TotalCost, R.TotalCost);

  LabDocument Twice;
  Load(Twice);
  Twice.RouteRows({0});
  Twice.RouteRows({0, 1, 2}); // row 0 is routed already and stays
  EXPECT_EQ(Describe(Twice), Describe(D));
  EXPECT_EQ(Twice.History().count(), 3);
}

// A pin on a blocked cell costs its own net 1, and another net's pin is shut.
TEST(LabDocument, PinsFollowTheEnginesRules) {
  const maze::Grid G = maze::test::AsciiGrid({"#.#", "...", "..."}, {"###", "###", "###"}, 0, 0);
  LabDocument D;
  D.Replace(G, {{1, {0, 0, 0}, {0, 2, 0}}, {2, {0, 1, 0}, {0, 1, 2}}}, QStringLiteral("доска"));
  EXPECT_EQ(D.PinOwner({0, 0, 0}), 0);
  EXPECT_EQ(D.PinOwner({0, 1, 2}), 1);
  EXPECT_EQ(D.PinOwner({0, 1, 1}), -1);
  D.RouteAll();
  EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::Routed);
  EXPECT_EQ(D.Net(0).Outcome.Figures.Cost, 5);
  EXPECT_EQ(D.Net(1).Outcome.Status, maze::NetStatus::WalledOff);
  EXPECT_EQ(D.RouteOwner({0, 1, 1}), 0);
  EXPECT_EQ(D.RouteOwner({0, 1, 0}), -1);
  // Another net's pin, or a cell off the grid, refuses the net.
  const std::string Before = Describe(D);
  EXPECT_FALSE(D.AddNet({0, 1, 0}, {0, 0, 2}));
  EXPECT_FALSE(D.AddNet({0, 0, 2}, {0, 3, 2}));
  EXPECT_EQ(Describe(D), Before);
  // A shared pin is taken for both nets from the start.
  D.Replace(maze::Grid(3, 1, 0, 0), {{1, {0, 0, 0}, {0, 1, 0}}, {2, {0, 1, 0}, {0, 2, 0}}},
            QStringLiteral("доска"));
  EXPECT_EQ(D.PinOwner({0, 1, 0}), maze::Board::SharedPin);
  EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::PinTaken);
  D.RouteAll();
  EXPECT_EQ(D.Rank().Routed, 0);
  // With the other net gone the pin is net 1's own again.
  D.DeleteNets({1});
  EXPECT_EQ(D.PinOwner({0, 1, 0}), 0);
  EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::NotTried);
  // Undone, the pin is shared and taken again.
  D.History().undo();
  EXPECT_EQ(D.PinOwner({0, 1, 0}), maze::Board::SharedPin);
  EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::PinTaken);
  D.History().redo();
  EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::NotTried);
  D.RouteAll();
  EXPECT_EQ(D.Rank().Routed, 1);
}

// The calls of one stroke are one step; a route under a painted cell goes in that step, and the
// views are told the smallest rectangle of each layer that changed.
TEST(LabDocument, StrokeIsOneStepAndRipsUpTheRoutesItCrosses) {
  LabDocument D;
  Load(D);
  D.RouteAll();
  const std::string Start = Describe(D);
  const int Steps = D.History().count();
  QSignalSpy Cells(&D, &LabDocument::CellsChanged);
  D.Paint(1, {{5, 2}, {6, 2}}, 7, 3);
  ASSERT_EQ(Cells.count(), 1);
  EXPECT_EQ(Cells[0][0].toRect(), QRect(5, 2, 2, 1));
  EXPECT_EQ(Cells[0][1].toInt(), 1);
  Cells.clear();
  const int Owner = D.RouteOwner({0, 1, 1});
  ASSERT_GE(Owner, 0);
  const maze::Route Crossed = D.Net(Owner).Outcome.Path;
  D.Paint(0, {{1, 1}}, -1, 3); // on that route
  EXPECT_EQ(D.History().count(), Steps + 1);
  EXPECT_EQ(D.Net(Owner).Outcome.Status, maze::NetStatus::NotTried);
  EXPECT_EQ(D.RouteOwner({0, 1, 1}), -1);
  EXPECT_EQ(D.Grid().Cost({0, 1, 1}), -1);
  // The route's cells and the painted one, on the layers it used.
  QRect Layer0;
  for (const maze::Cell &C : Crossed.Cells)
    if (C.Layer == 0)
      Layer0 = Layer0.united(QRect(C.X, C.Y, 1, 1));
  ASSERT_GE(Cells.count(), 1);
  EXPECT_EQ(Cells[0][0].toRect(), Layer0);
  // Painting a cell its own cost again is no step at all.
  D.Paint(0, {{1, 1}}, -1, 4);
  EXPECT_EQ(D.History().count(), Steps + 1);
  D.Paint(0, {{0, 2}}, 2, 4); // another stroke
  EXPECT_EQ(D.History().count(), Steps + 2);
  D.History().undo();
  D.History().undo();
  EXPECT_EQ(Describe(D), Start);
  EXPECT_EQ(D.RouteOwner({0, 1, 1}), Owner);
}

// A run made before a change is refused and leaves the document as it is; one made now, run
// on another thread, is taken as one step. A cancelled run comes back marked so.
TEST(LabDocument, StaleRunIsRefused) {
  LabDocument D;
  Load(D);
  std::function<RoutingRun()> Old = D.MakeRun({});
  D.Paint(0, {{2, 2}}, 3, 1);
  const std::string Now = Describe(D);
  const int Steps = D.History().count();
  EXPECT_FALSE(D.TakeRun(Old()));
  EXPECT_EQ(Describe(D), Now);
  EXPECT_EQ(D.History().count(), Steps);

  RoutingRun Fresh;
  std::thread Worker([Run = D.MakeRun({}), &Fresh] { Fresh = Run(); });
  Worker.join();
  EXPECT_FALSE(Fresh.Cancelled);
  EXPECT_FALSE(Fresh.Note.isEmpty());
  EXPECT_TRUE(D.TakeRun(Fresh));
  EXPECT_EQ(D.Rank().Routed, 3);
  EXPECT_EQ(D.History().count(), Steps + 1);
  D.History().undo(); // the document is back as it was, but a later state: still stale
  EXPECT_FALSE(D.TakeRun(Fresh));

  const std::atomic<bool> Stop{true};
  LabDocument::RunRequest Cancelled;
  Cancelled.Cancel = &Stop;
  const RoutingRun Stopped = D.MakeRun(Cancelled)();
  EXPECT_TRUE(Stopped.Cancelled);
  for (const LabNet &N : Stopped.Nets)
    EXPECT_EQ(N.Outcome.Status, maze::NetStatus::NotTried);
}

// A record past its cap keeps the first states and says where it was cut.
TEST(LabDocument, CutRecordIsNoted) {
  LabDocument D;
  Load(D);
  D.SetRecordCap(5);
  const RoutingRun Run = D.MakeRun({})();
  ASSERT_NE(Run.Nets[0].Record, nullptr);
  EXPECT_TRUE(Run.Nets[0].Record->Cut());
  EXPECT_EQ(Run.Nets[0].Record->Size(), 5u);
  // Net 20 settles no more than 5 states: its record is whole.
  ASSERT_NE(Run.Nets[2].Record, nullptr);
  EXPECT_FALSE(Run.Nets[2].Record->Cut());
  EXPECT_TRUE(Run.Note.endsWith(
      QStringLiteral("; повторы поиска обрезаны после 5 состояний у цепей 30, 10")))
      << Run.Note.toStdString();
  EXPECT_TRUE(Run.Note.startsWith(QStringLiteral("трассировано 3 из 3, общая стоимость ")));
}

class LabFiles : public ::testing::Test {
protected:
  QString Write(const char *Name, const char *Text) {
    const QString Path = Dir.filePath(QString::fromLatin1(Name));
    QFile F(Path);
    EXPECT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Text);
    return Path;
  }
  QString Path(const char *Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  QTemporaryDir Dir;
};

// Grid, nets and routes written and opened again give the same document; the routes file holds
// them in routed order.
TEST_F(LabFiles, SavedDocumentOpensTheSame) {
  LabDocument D;
  Load(D);
  D.MoveNet(2, 0);
  D.RouteRows({1});
  D.RouteRows({0, 2});
  ASSERT_EQ(D.RoutedOrder(), (std::vector<int>{1, 0, 2}));
  ASSERT_EQ(D.SaveGrid(Path("g.txt"), Path("n.txt")), QString());
  ASSERT_EQ(D.SaveRoutes(Path("r.txt")), QString());
  LabDocument Again;
  ASSERT_EQ(Again.Open(Path("g.txt"), Path("n.txt")), QString());
  ASSERT_EQ(Again.OpenRoutes(Path("r.txt")), QString());
  EXPECT_EQ(Describe(Again), Describe(D));
  EXPECT_EQ(Again.History().count(), 2);
  EXPECT_EQ(Again.Net(0).Record, nullptr);
}

struct BadFileCase {
  const char *Name;
  const char *Grid = nullptr; // null: no such file
  const char *Nets = "";
  const char *Message; // how the returned message starts, after the directory
};

class LabBadFile : public LabFiles, public ::testing::WithParamInterface<BadFileCase> {};

// A grid or netlist the engine refuses changes nothing and gives its FILE:LINE: message.
TEST_P(LabBadFile, ChangesNothingAndSaysWhere) {
  const BadFileCase &c = GetParam();
  LabDocument D;
  Load(D);
  D.RouteAll();
  const std::string Before = Describe(D);
  const int Steps = D.History().count();
  const std::uint64_t Generation = D.Generation();
  const QString Grid = c.Grid ? Write("g.txt", c.Grid) : Path("g.txt");
  const QString Nets = Write("n.txt", c.Nets);
  const QString Message = D.Open(Grid, Nets);
  EXPECT_TRUE(Message.startsWith(Dir.path() + QLatin1Char('/') + QString::fromUtf8(c.Message)))
      << Message.toStdString();
  EXPECT_EQ(Describe(D), Before);
  EXPECT_EQ(D.History().count(), Steps);
  EXPECT_EQ(D.Generation(), Generation);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabBadFile,
    ::testing::Values(
        BadFileCase{.Name = "Missing", .Message = "g.txt: не удаётся открыть"},
        BadFileCase{
            .Name = "ShortGrid", .Grid = "2 2 0 0\n1 1\n1 1\n1 1\n", .Message = "g.txt:4: "},
        BadFileCase{.Name = "ZeroCost", .Grid = "2 1 0 0\n1 0\n1 1\n", .Message = "g.txt:2: "},
        BadFileCase{.Name = "PinOffTheGrid",
                    .Grid = "2 1 0 0\n1 1\n1 1\n",
                    .Nets = "1\n7 1 0 0 1 2 0\n",
                    .Message = "n.txt:2: "},
        BadFileCase{.Name = "RepeatedNetId",
                    .Grid = "2 1 0 0\n1 1\n1 1\n",
                    .Nets = "2\n7 1 0 0 1 1 0\n7 2 0 0 2 1 0\n",
                    .Message = "n.txt:3: номер цепи 7 повторяется"}),
    [](const ::testing::TestParamInfo<BadFileCase> &I) { return std::string(I.param.Name); });

// A routes file the reader refuses changes nothing; one with an invalid route lays the others
// and says which was left out and why.
TEST_F(LabFiles, RoutesFileIsCheckedBeforeItsRoutesAreLaid) {
  LabDocument D;
  D.Replace(maze::test::AsciiGrid({"...", ".#."}, {"###", "###"}, 0, 0),
            {{1, {0, 0, 0}, {0, 2, 0}}, {2, {0, 0, 1}, {0, 2, 1}}}, QStringLiteral("доска"));
  const std::string Before = Describe(D);
  const int Steps = D.History().count();
  EXPECT_TRUE(D.OpenRoutes(Write("short.txt", "3\n")).startsWith(Path("short.txt") + ":1: "));
  EXPECT_EQ(D.OpenRoutes(Path("none.txt")),
            Path("none.txt") + ": не удаётся открыть: нет такого файла или каталога");
  EXPECT_EQ(Describe(D), Before);
  EXPECT_EQ(D.History().count(), Steps);

  // Net 1 straight along row 0; net 2 through the blocked (1, 1) is not laid.
  const QString Message = D.OpenRoutes(Write("r.txt", "2\n"
                                                      "1\n1 0 0\n1 1 0\n1 2 0\n0\n"
                                                      "2\n1 0 1\n1 1 1\n1 2 1\n0\n"));
  EXPECT_EQ(Message, Path("r.txt") +
                         ":9: трасса цепи 2 не проложена: клетка (1, 1) на слое 1 заблокирована");
  EXPECT_EQ(D.History().count(), Steps + 1);
  EXPECT_EQ(D.Net(0).Outcome.Status, maze::NetStatus::Routed);
  EXPECT_EQ(D.Net(0).Outcome.Figures.Cost, 3);
  EXPECT_EQ(D.Net(1).Outcome.Status, maze::NetStatus::NotTried);
  EXPECT_EQ(D.RoutedOrder(), (std::vector<int>{0}));
}

// A save that cannot be made says why and leaves nothing behind.
TEST_F(LabFiles, FailedSaveSaysWhy) {
  LabDocument D;
  Load(D);
  const QString Nowhere = Path("no/such/dir/g.txt");
  EXPECT_TRUE(D.SaveGrid(Nowhere, {}).startsWith(Nowhere + ": не удаётся создать"));
  EXPECT_TRUE(D.SaveRoutes(Nowhere).startsWith(Nowhere + ": не удаётся создать"));
  EXPECT_FALSE(QFile::exists(Nowhere));
}

} // namespace
} // namespace lee::lab::test

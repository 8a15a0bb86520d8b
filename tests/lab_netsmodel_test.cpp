// The lab's nets table: rows that follow the document's edits, the engine's figures and reasons
// in its cells, rows moved by dragging as one undo step, and the summary line.
#include "lab_boards.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabTexts.h"
#include "ui/lab/NetsModel.h"

#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lee::lab::test {
namespace {

void Load(LabDocument &D) { D.Replace(Board7x4(), Nets7x4(), QStringLiteral("доска")); }

QString Cell(const NetsModel &M, int Row, int Column) {
  return M.data(M.index(Row, Column)).toString();
}

// Each row as "NetID: status".
std::vector<std::string> Rows(const NetsModel &M) {
  std::vector<std::string> Out;
  for (int Row = 0; Row < M.rowCount(); ++Row)
    Out.push_back((Cell(M, Row, NetsModel::IdColumn) + QStringLiteral(": ") +
                   Cell(M, Row, NetsModel::StatusColumn))
                      .toStdString());
  return Out;
}

struct TableCase {
  const char *Name;
  std::function<void(LabDocument &)> Edit;
  std::vector<std::string> Rows;
};

class LabTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(LabTable, FollowsTheDocument) {
  const TableCase &c = GetParam();
  LabDocument D;
  Load(D);
  NetsModel M(D);
  QSignalSpy Reset(&M, &QAbstractItemModel::modelReset);
  c.Edit(D);
  EXPECT_GE(Reset.count(), 1);
  EXPECT_EQ(Rows(M), c.Rows);
  // The rows are the document's rows.
  ASSERT_EQ(M.rowCount(), D.NetCount());
  for (int Row = 0; Row < M.rowCount(); ++Row)
    EXPECT_EQ(M.data(M.index(Row, NetsModel::IdColumn)).toInt(), D.Net(Row).Net.Id);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabTable,
    ::testing::Values(
        TableCase{.Name = "Added",
                  .Edit =
                      [](LabDocument &D) {
                        D.AddNet({1, 0, 3}, {1, 1, 3});
                      },
                  .Rows = {"30: не трассирована", "10: не трассирована", "20: не трассирована",
                           "31: не трассирована"}},
        TableCase{.Name = "Deleted",
                  .Edit = [](LabDocument &D) { D.DeleteNets({1}); },
                  .Rows = {"30: не трассирована", "20: не трассирована"}},
        TableCase{.Name = "Reordered",
                  .Edit = [](LabDocument &D) { D.SortShortFirst(); },
                  .Rows = {"10: не трассирована", "20: не трассирована", "30: не трассирована"}},
        TableCase{.Name = "Routed",
                  .Edit = [](LabDocument &D) { D.RouteRows({1}); },
                  .Rows = {"30: не трассирована", "10: трассирована", "20: не трассирована"}},
        TableCase{.Name = "RippedUp",
                  .Edit =
                      [](LabDocument &D) {
                        D.RouteAll();
                        D.RipUp({0, 2});
                      },
                  .Rows = {"30: не трассирована", "10: трассирована", "20: не трассирована"}},
        TableCase{.Name = "RouteUndone",
                  .Edit =
                      [](LabDocument &D) {
                        D.RouteAll();
                        D.History().undo();
                      },
                  .Rows = {"30: не трассирована", "10: не трассирована", "20: не трассирована"}}),
    [](const ::testing::TestParamInfo<TableCase> &I) { return std::string(I.param.Name); });

// A routed net's cells are its figures and the states its search settled; a net without a route
// shows none, and why the engine could not route it.
TEST(LabTable, ShowsTheFiguresAndWhyNot) {
  LabDocument D;
  Load(D);
  NetsModel M(D);
  EXPECT_EQ(Cell(M, 0, NetsModel::PinsColumn), QStringLiteral("(0, 0) слой 1 → (6, 3) слой 1"));
  EXPECT_EQ(Cell(M, 2, NetsModel::PinsColumn), QStringLiteral("(4, 0) слой 2 → (6, 0) слой 1"));
  EXPECT_EQ(M.headerData(NetsModel::IdColumn, Qt::Horizontal).toString(), QStringLiteral("NetID"));
  EXPECT_EQ(M.headerData(NetsModel::ViasColumn, Qt::Horizontal).toString(),
            QStringLiteral("Переходы"));
  EXPECT_FALSE(M.data(M.index(0, NetsModel::CostColumn)).isValid());
  EXPECT_EQ(RoutingSummary(D), QStringLiteral("трассировано 0 из 3, общая стоимость 0"));
  D.RouteAll();
  const maze::RoutingResult R = maze::RouteAll(Board7x4(), Nets7x4(), {});
  for (const maze::NetOutcome &O : R.Outcomes) {
    EXPECT_EQ(M.data(M.index(O.Net, NetsModel::CostColumn)).toLongLong(), O.Figures.Cost);
    EXPECT_EQ(M.data(M.index(O.Net, NetsModel::LengthColumn)).toInt(), O.Figures.Length);
    EXPECT_EQ(M.data(M.index(O.Net, NetsModel::BendsColumn)).toInt(), O.Figures.Bends);
    EXPECT_EQ(M.data(M.index(O.Net, NetsModel::ViasColumn)).toInt(), O.Figures.Vias);
    EXPECT_EQ(M.data(M.index(O.Net, NetsModel::ExpandedColumn)).toLongLong(), O.Expanded);
  }
  EXPECT_EQ(RoutingSummary(D),
            QStringLiteral("трассировано 3 из 3, общая стоимость %1").arg(R.TotalCost));

  // Net 1's route walls net 2 in; nets 3 and 4 share a pin.
  D.Replace(maze::test::AsciiGrid({"#.#..", ".....", "....."}, {"#####", "#####", "#####"}, 0, 0),
            {{1, {0, 0, 0}, {0, 2, 0}},
             {2, {0, 1, 0}, {0, 1, 2}},
             {3, {0, 4, 0}, {0, 4, 2}},
             {4, {0, 4, 2}, {0, 3, 0}}},
            QStringLiteral("доска"));
  D.RouteAll();
  EXPECT_EQ(Rows(M), (std::vector<std::string>{"1: трассирована",
                                               "2: нет пути: выводы отрезаны друг от друга",
                                               "3: нет пути: вывод занят другой сетью",
                                               "4: нет пути: вывод занят другой сетью"}));
  EXPECT_FALSE(M.data(M.index(1, NetsModel::CostColumn)).isValid());
  EXPECT_TRUE(M.data(M.index(1, NetsModel::ExpandedColumn)).isValid());
  EXPECT_FALSE(M.data(M.index(2, NetsModel::ExpandedColumn)).isValid());
}

struct DropCase {
  const char *Name;
  std::vector<int> Dragged;
  int Row;   // as the view gives it: -1 when dropped on a row or past the last
  int OnRow; // the row dropped on, or -1
  bool Moved;
  std::vector<std::string> Rows;
};

class LabDrop : public ::testing::TestWithParam<DropCase> {};

// Rows dragged and dropped move through the document as one undo step; a drop where they already
// stand is none.
TEST_P(LabDrop, MovesTheRowsAsOneStep) {
  const DropCase &c = GetParam();
  LabDocument D;
  Load(D);
  D.RouteAll();
  NetsModel M(D);
  const std::vector<std::string> Before = Rows(M);
  const int Steps = D.History().count();
  QModelIndexList Dragged;
  for (const int Row : c.Dragged)
    Dragged << M.index(Row, NetsModel::IdColumn) << M.index(Row, NetsModel::CostColumn);
  const std::unique_ptr<QMimeData> Data(M.mimeData(Dragged));
  ASSERT_TRUE(M.canDropMimeData(Data.get(), Qt::MoveAction, c.Row, 0, {}));
  const QModelIndex On = c.OnRow >= 0 ? M.index(c.OnRow, 0) : QModelIndex();
  EXPECT_EQ(M.dropMimeData(Data.get(), Qt::MoveAction, c.Row, 0, On), c.Moved);
  std::vector<std::string> Ids;
  for (int Row = 0; Row < M.rowCount(); ++Row)
    Ids.push_back(Cell(M, Row, NetsModel::IdColumn).toStdString());
  EXPECT_EQ(Ids, c.Rows);
  EXPECT_EQ(D.History().count(), Steps + (c.Moved ? 1 : 0));
  // The routes moved with their nets: the routed order names the same nets.
  for (const int Row : D.RoutedOrder())
    EXPECT_EQ(D.Net(Row).Outcome.Status, maze::NetStatus::Routed);
  EXPECT_EQ(Rows(M).size(), Before.size());
  if (c.Moved) {
    D.History().undo();
    EXPECT_EQ(Rows(M), Before);
  }
}

INSTANTIATE_TEST_SUITE_P(Lab, LabDrop,
                         ::testing::Values(DropCase{.Name = "LastToFirst",
                                                    .Dragged = {2},
                                                    .Row = 0,
                                                    .OnRow = -1,
                                                    .Moved = true,
                                                    .Rows = {"20", "30", "10"}},
                                           DropCase{.Name = "TwoPastTheEnd",
                                                    .Dragged = {0, 1},
                                                    .Row = -1,
                                                    .OnRow = -1,
                                                    .Moved = true,
                                                    .Rows = {"20", "30", "10"}},
                                           DropCase{.Name = "OntoARow",
                                                    .Dragged = {0},
                                                    .Row = -1,
                                                    .OnRow = 2,
                                                    .Moved = true,
                                                    .Rows = {"10", "30", "20"}},
                                           DropCase{.Name = "WhereItStands",
                                                    .Dragged = {1},
                                                    .Row = 2,
                                                    .OnRow = -1,
                                                    .Moved = false,
                                                    .Rows = {"30", "10", "20"}}),
                         [](const ::testing::TestParamInfo<DropCase> &I) {
                           return std::string(I.param.Name);
                         });

// A view's own row moves go the same way.
TEST(LabDrop, MoveRowsMovesThroughTheDocument) {
  LabDocument D;
  Load(D);
  NetsModel M(D);
  EXPECT_TRUE(M.moveRows({}, 0, 2, {}, 3));
  EXPECT_EQ(Rows(M), (std::vector<std::string>{"20: не трассирована", "30: не трассирована",
                                               "10: не трассирована"}));
  EXPECT_FALSE(M.moveRows({}, 0, 1, {}, 5));
  EXPECT_EQ(D.History().count(), 2);
}

} // namespace
} // namespace lee::lab::test

// The lab's nets table: rows that follow the document's edits row by row, so that a selection
// stays, the engine's figures and reasons in its cells, rows moved by dragging as one undo step,
// and the summary line.
#include "lab_boards.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabTexts.h"
#include "ui/lab/NetsModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lee::lab::test {
namespace {

// The rows start as nets 30, 10, 20, deliberately out of id order in the sense that no row number
// can be mistaken for an id. Loading is itself one undo step, which counts of the history must
// include.
void Load(LabDocument &D) { D.Replace(Board7x4(), Nets7x4(), QStringLiteral("доска")); }

// Reads the display text. A cell with no value comes out as an empty string, so tests that must
// tell "no value" from a value ask data() for isValid() instead.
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

// "rowsInserted 3..3": built by appending, as g++ 12 warns falsely (-Wrestrict) on " " + string.
std::string Span(const char *What, int First, const char *Between, int Last) {
  std::string Out = What;
  Out += ' ';
  Out += std::to_string(First);
  Out += Between;
  Out += std::to_string(Last);
  return Out;
}

// What the model told its views, signal by signal: "dataChanged 1..1", "rowsInserted 3..3",
// "rowsRemoved 1..1", "rowsMoved 0 to 3", "layoutChanged", "modelReset"; and any fault that
// QAbstractItemModelTester found in the model's signals and answers.
class Told {
public:
  // In Warning mode the tester logs a fault in the qt.modeltest category instead of stopping the
  // program, and Hear picks it up from there. The connections below capture this but last as long
  // as M, so M must send no signals once the Told is gone; the test declares it after the model
  // and edits only while both live.
  explicit Told(NetsModel &M)
      : Tester(&M, QAbstractItemModelTester::FailureReportingMode::Warning) {
    // Set before the handler is installed, because Hear uses Current for the first model fault it
    // gets.
    Current = this;
    Previous = qInstallMessageHandler(&Told::Hear);
    // Makes the slot for the two signals that share the arguments parent, first, last. Last is
    // inclusive, so one row added at the end of three is "3..3".
    const auto Rows = [this](const char *What) {
      return [this, What](const QModelIndex &, int First, int Last) {
        Log.push_back(Span(What, First, "..", Last));
      };
    };
    // A change must be announced over the full width of its rows, from column 0 to the last one; a
    // narrower range would leave some cells of a view showing old values.
    QObject::connect(&M, &QAbstractItemModel::dataChanged, &M,
                     [this](const QModelIndex &From, const QModelIndex &To) {
                       EXPECT_EQ(From.column(), 0);
                       EXPECT_EQ(To.column(), NetsModel::ColumnCount - 1);
                       Log.push_back(Span("dataChanged", From.row(), "..", To.row()));
                     });
    QObject::connect(&M, &QAbstractItemModel::rowsInserted, &M, Rows("rowsInserted"));
    QObject::connect(&M, &QAbstractItemModel::rowsRemoved, &M, Rows("rowsRemoved"));
    // The target is the row to insert before, counted while the moved row is still in place.
    // MoveNet(0, 2), which ends with the net in row 2 of three, is therefore told as "0 to 3".
    QObject::connect(&M, &QAbstractItemModel::rowsMoved, &M,
                     [this](const QModelIndex &, int First, int, const QModelIndex &, int To) {
                       Log.push_back(Span("rowsMoved", First, " to ", To));
                     });
    QObject::connect(&M, &QAbstractItemModel::layoutChanged, &M,
                     [this] { Log.push_back("layoutChanged"); });
    QObject::connect(&M, &QAbstractItemModel::modelReset, &M,
                     [this] { Log.push_back("modelReset"); });
  }
  // Puts the earlier handler back, so that no later message reaches Hear through a Current that no
  // longer exists.
  ~Told() { qInstallMessageHandler(Previous); }

  // Signals in the order they came; the test clears it between the edit and the undo.
  std::vector<std::string> Log;
  // Never cleared, so that one check at the end of the test covers the edit, its undo and its
  // redo.
  std::vector<std::string> Faults;

private:
  // Takes the model tester's messages and passes all others on to the handler that was there
  // before. The category is tested for null first, since a string_view must not be built from a
  // null pointer.
  static void Hear(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
    if (Context.category && std::string_view(Context.category) == "qt.modeltest")
      Current->Faults.push_back(Message.toStdString());
    else
      Previous(Type, Context, Message);
  }
  QAbstractItemModelTester Tester;
  // Static because a Qt message handler is a plain function with no object to carry. Only one Told
  // may live at a time: a second would save Hear itself as Previous, and forwarding a message
  // would then call itself without end.
  static inline Told *Current = nullptr;
  static inline QtMessageHandler Previous = nullptr;
};

// A cell of Row's route that is no pin.
maze::Cell OnTheRouteOf(const LabDocument &D, int Row) {
  // More than two cells means that the one at index 1 is not the last. If the path is shorter than
  // that, at() throws rather than reading past the end. The cell is returned by value, so the
  // caller can go on to an edit that drops the route.
  const std::vector<maze::Cell> &Cells = D.Net(Row).Outcome.Path.Cells;
  EXPECT_GT(Cells.size(), 2u);
  return Cells.at(1);
}

// One edit and what must follow from it. Rows are expected both after the edit and after its redo;
// Told must match the edit's signals exactly and in order.
struct TableCase {
  const char *Name;
  bool Routed = false; // the board is routed before the edit
  std::function<void(LabDocument &)> Edit;
  std::vector<std::string> Rows;
  std::vector<std::string> Told; // what the edit tells the views
};

// The instantiated cases run under the suite name Lab/LabTable, so the plain tests named LabTable
// further down can share the word without using this fixture.
class LabTable : public ::testing::TestWithParam<TableCase> {};

// Each edit tells the views the rows it changed, never a reset but for a new grid, and its undo
// and redo do the same the other way and again; the rows are the document's rows throughout.
TEST_P(LabTable, FollowsTheDocument) {
  const TableCase &c = GetParam();
  LabDocument D;
  Load(D);
  if (c.Routed)
    D.RouteAll();
  // The model and its listener are made after the optional routing, so the log holds the signals
  // of the edit alone.
  NetsModel M(D);
  const std::vector<std::string> Before = Rows(M);
  Told T(M);
  QSignalSpy Reset(&M, &QAbstractItemModel::modelReset);
  c.Edit(D);
  EXPECT_EQ(T.Log, c.Told);
  // Expects one reset when "modelReset" is the whole of the case's list, as for NewGrid, and none
  // otherwise. It has to be read before the undo, which may reset the model again.
  EXPECT_EQ(Reset.count(), c.Told == std::vector<std::string>{"modelReset"} ? 1 : 0);
  EXPECT_EQ(Rows(M), c.Rows);
  // Fatal, because the loop below uses the model's row numbers to index the document.
  ASSERT_EQ(M.rowCount(), D.NetCount());
  for (int Row = 0; Row < M.rowCount(); ++Row)
    EXPECT_EQ(M.data(M.index(Row, NetsModel::IdColumn)).toInt(), D.Net(Row).Net.Id);
  T.Log.clear();
  D.History().undo();
  EXPECT_EQ(Rows(M), Before);
  // Only the number of signals is compared, since the undo sends the opposite ones: an insertion
  // of row 3 is undone by a removal. DeletedApart's two removals need two signals to undo.
  EXPECT_EQ(T.Log.size(), c.Told.size());
  D.History().redo();
  EXPECT_EQ(Rows(M), c.Rows);
  EXPECT_EQ(T.Faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabTable,
    ::testing::Values(
        TableCase{.Name = "Added",
                  .Edit =
                      [](LabDocument &D) {
                        // The new net goes to the end and gets id 31, one above the largest of 30,
                        // 10 and 20.
                        D.AddNet({1, 0, 3}, {1, 1, 3});
                      },
                  .Rows = {"30: не трассирована", "10: не трассирована", "20: не трассирована",
                           "31: не трассирована"},
                  .Told = {"rowsInserted 3..3"}},
        TableCase{.Name = "AddedOnARoute",
                  .Routed = true,
                  .Edit =
                      [](LabDocument &D) {
                        // The new pin takes a cell of net 10's route, so net 10 loses that route.
                        // The views hear of row 1 first and then of the new row 3; the routes of
                        // nets 30 and 20 stay.
                        ASSERT_TRUE(D.AddNet(OnTheRouteOf(D, 1), {1, 5, 3}));
                      },
                  .Rows = {"30: трассирована", "10: не трассирована", "20: трассирована",
                           "31: не трассирована"},
                  .Told = {"dataChanged 1..1", "rowsInserted 3..3"}},
        TableCase{.Name = "Deleted",
                  .Edit = [](LabDocument &D) { D.DeleteNets({1}); },
                  .Rows = {"30: не трассирована", "20: не трассирована"},
                  .Told = {"rowsRemoved 1..1"}},
        TableCase{.Name = "DeletedApart",
                  .Routed = true,
                  .Edit =
                      [](LabDocument &D) {
                        // Rows that do not touch are removed one run at a time, the lower one in
                        // the table first. Row 0 then still has its own number when its turn
                        // comes; in the opposite order the second removal would have to be told as
                        // row 1.
                        D.DeleteNets({2, 0});
                      },
                  .Rows = {"10: трассирована"},
                  .Told = {"rowsRemoved 2..2", "rowsRemoved 0..0"}},
        TableCase{.Name = "Moved",
                  .Edit = [](LabDocument &D) { D.MoveNet(0, 2); },
                  .Rows = {"10: не трассирована", "20: не трассирована", "30: не трассирована"},
                  .Told = {"rowsMoved 0 to 3"}},
        TableCase{.Name = "Reordered",
                  .Edit = [](LabDocument &D) { D.SortShortFirst(); },
                  .Rows = {"10: не трассирована", "20: не трассирована", "30: не трассирована"},
                  .Told = {"layoutChanged"}},
        TableCase{.Name = "Routed",
                  .Edit = [](LabDocument &D) { D.RouteRows({1}); },
                  .Rows = {"30: не трассирована", "10: трассирована", "20: не трассирована"},
                  .Told = {"dataChanged 1..1"}},
        TableCase{.Name = "RippedUp",
                  .Routed = true,
                  .Edit =
                      [](LabDocument &D) {
                        // Two separate rows are told as the single span 0..2. It takes in row 1 as
                        // well, though net 10 keeps its route.
                        D.RipUp({0, 2});
                      },
                  .Rows = {"30: не трассирована", "10: трассирована", "20: не трассирована"},
                  .Told = {"dataChanged 0..2"}},
        TableCase{.Name = "PaintedUnderARoute",
                  .Routed = true,
                  .Edit =
                      [](LabDocument &D) {
                        // The cell is looked up before painting because blocking it removes the
                        // route it was taken from. Only net 10 loses its route, so only row 1 is
                        // told.
                        const maze::Cell C = OnTheRouteOf(D, 1);
                        D.Paint(C.Layer, {{C.X, C.Y}}, -1, 1);
                      },
                  .Rows = {"30: трассирована", "10: не трассирована", "20: трассирована"},
                  .Told = {"dataChanged 1..1"}},
        TableCase{.Name = "Penalties",
                  .Routed = true,
                  .Edit = [](LabDocument &D) { D.SetPenalties(9, 20); },
                  .Rows = {"30: трассирована", "10: трассирована", "20: трассирована"},
                  .Told = {"dataChanged 0..2"}},
        TableCase{.Name = "RoutedAll",
                  .Edit = [](LabDocument &D) { D.RouteAll(); },
                  .Rows = {"30: трассирована", "10: трассирована", "20: трассирована"},
                  .Told = {"dataChanged 0..2"}},
        TableCase{.Name = "NewGrid",
                  .Routed = true,
                  .Edit = [](LabDocument &D) { D.NewGrid(5, 3, 1, 1); },
                  .Rows = {},
                  .Told = {"modelReset"}}),
    [](const ::testing::TestParamInfo<TableCase> &I) { return std::string(I.param.Name); });

struct KeptCase {
  const char *Name;
  std::function<void(LabDocument &)> Edit; // an edit that leaves net 10 in the table
};

class LabSelection : public ::testing::TestWithParam<KeptCase> {};

// A view's selection of net 10 stays on net 10, wherever its row goes, through an edit of other
// rows, its undo and its redo.
TEST_P(LabSelection, StaysOnItsNet) {
  LabDocument D;
  Load(D);
  // Gives net 30 a route, so that the case ripping up row 0 has something to remove.
  D.RouteRows({0});
  NetsModel M(D);
  QItemSelectionModel Selection(&M);
  Selection.select(M.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // NoUpdate moves the current index without touching the selection made just above.
  Selection.setCurrentIndex(M.index(1, 0), QItemSelectionModel::NoUpdate);
  // Gives the ids of the selected nets, read through the document, and checks on the way that the
  // selection is still one whole row with the current index in it.
  const auto Selected = [&] {
    std::vector<int> Ids;
    // selectedRows() gives only rows selected in all their columns, so a row that had lost part of
    // its selection would be missing from the ids.
    for (const QModelIndex &I : Selection.selectedRows())
      Ids.push_back(D.Net(I.row()).Net.Id);
    EXPECT_EQ(Selection.selectedIndexes().size(), NetsModel::ColumnCount);
    // value(0) gives an invalid index, whose row is -1, when nothing is selected, so an empty
    // selection fails the comparison of ids instead of reading out of range.
    EXPECT_EQ(Selection.currentIndex().row(), Selection.selectedRows().value(0).row());
    return Ids;
  };
  ASSERT_EQ(Selected(), std::vector<int>{10});
  // Net 10 starts in row 1. Deleting row 0, moving it down or sorting takes the net to row 0,
  // moving the last row to the top takes it to row 2, and the other edits leave it in place.
  GetParam().Edit(D);
  EXPECT_EQ(Selected(), std::vector<int>{10});
  D.History().undo();
  EXPECT_EQ(Selected(), std::vector<int>{10});
  D.History().redo();
  EXPECT_EQ(Selected(), std::vector<int>{10});
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabSelection,
    ::testing::Values(KeptCase{"RouteAnother", [](LabDocument &D) { D.RouteRows({2}); }},
                      KeptCase{"RipUpAnother", [](LabDocument &D) { D.RipUp({0}); }},
                      KeptCase{"AddANet",
                               [](LabDocument &D) {
                                 ASSERT_TRUE(D.AddNet({1, 0, 3}, {1, 1, 3}));
                               }},
                      KeptCase{"DeleteTheRowAbove", [](LabDocument &D) { D.DeleteNets({0}); }},
                      KeptCase{"MoveTheRowAboveDown", [](LabDocument &D) { D.MoveNet(0, 2); }},
                      KeptCase{"MoveTheRowBelowUp", [](LabDocument &D) { D.MoveNet(2, 0); }},
                      KeptCase{"SortShortFirst", [](LabDocument &D) { D.SortShortFirst(); }},
                      KeptCase{"Penalties", [](LabDocument &D) { D.SetPenalties(4, 4); }}),
    [](const ::testing::TestParamInfo<KeptCase> &I) { return std::string(I.param.Name); });

// A net given a third pin shows its pin count and is routed as a tree.
TEST(LabTable, ShowsATreesPinCount) {
  LabDocument D;
  Load(D);
  NetsModel M(D);
  ASSERT_TRUE(D.AddPin(0, {1, 3, 2}));
  EXPECT_FALSE(D.AddPin(1, {1, 3, 2})); // a pin already
  // The cell spells out the first two pins only; the added one shows just in the count. Layers are
  // written from 1, as in the inspector's line.
  EXPECT_EQ(Cell(M, 0, NetsModel::PinsColumn),
            QStringLiteral("(0, 0) слой 1 → (6, 3) слой 1 … (выводов: 3)"));
  D.RouteAll();
  const maze::NetOutcome &O = D.Net(0).Outcome;
  ASSERT_EQ(O.Status, maze::NetStatus::Routed);
  // The expected cost is measured afresh from the route's cells on the grid, not read from the
  // outcome's own figures.
  EXPECT_EQ(M.data(M.index(0, NetsModel::CostColumn)).toLongLong(),
            maze::MeasureTree(D.Grid(), O.Path).Cost);
  // Without this check a route that joined only the first two pins could still pass the checks of
  // status and cost.
  EXPECT_NE(std::find(O.Path.Cells.begin(), O.Path.Cells.end(), maze::Cell{1, 3, 2}),
            O.Path.Cells.end());
}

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
  // An unrouted net has no cost at all rather than a cost of 0, though the summary counts it as 0
  // in the total.
  EXPECT_FALSE(M.data(M.index(0, NetsModel::CostColumn)).isValid());
  EXPECT_EQ(RoutingSummary(D), QStringLiteral("трассировано 0 из 3, общая стоимость 0"));
  D.RouteAll();
  // The expected figures come from running the engine directly on the same board with default
  // options, so the table is held to whatever the engine gives and no numbers are copied here.
  const maze::RoutingResult R = maze::RouteAll(Board7x4(), Nets7x4(), {});
  // Each outcome names its row in Net, and the table is read at that row, so the check does not
  // depend on the order of the outcomes.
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
  // The same model is kept through the replaced board, so the rows below also show that it follows
  // a change of the whole document.
  D.RouteAll();
  // Sharing a pin fails both nets, not just the later one. Net 2 has a different reason: its pins
  // are free but nothing joins them.
  EXPECT_EQ(Rows(M), (std::vector<std::string>{"1: трассирована",
                                               "2: нет пути: выводы отрезаны друг от друга",
                                               "3: нет пути: вывод занят другой цепью",
                                               "4: нет пути: вывод занят другой цепью"}));
  EXPECT_FALSE(M.data(M.index(1, NetsModel::CostColumn)).isValid());
  // Net 2 was searched for before it failed, so it has a count of settled states. Net 3 was turned
  // down for its taken pin and has no count to show.
  EXPECT_TRUE(M.data(M.index(1, NetsModel::ExpandedColumn)).isValid());
  EXPECT_FALSE(M.data(M.index(2, NetsModel::ExpandedColumn)).isValid());

  // A line probe: net 1's pins lie on two layers, and net 2 has a route only over layer 2.
  D.Replace(maze::test::AsciiGrid({"..#..", "..#.."}, {".....", "....."}, 0, 0),
            {{1, {0, 0, 0}, {1, 4, 0}}, {2, {0, 0, 1}, {0, 4, 1}}}, QStringLiteral("доска"));
  D.SetSearch(maze::Algorithm::MikamiTabuchi);
  D.RouteAll();
  // A line probe may miss a route that exists, so net 2 reads "not found by this search" where the
  // search above said that there is no path. Net 1 is refused for having pins on two layers.
  EXPECT_EQ(Rows(M), (std::vector<std::string>{
                         "1: не трассирована: этот поиск ведёт трассу только в одном слое",
                         "2: не найдена этим поиском"}));
  // The same split as above: no count for the net refused without a search, a count for the one
  // whose search came back empty.
  EXPECT_FALSE(M.data(M.index(0, NetsModel::ExpandedColumn)).isValid());
  EXPECT_TRUE(M.data(M.index(1, NetsModel::ExpandedColumn)).isValid());
}

// One drop on the rows 30, 10, 20. Rows holds the ids alone here, and Moved is both the answer
// expected from the drop and whether it adds an undo step.
struct DropCase {
  const char *Name;
  std::vector<int> Dragged;
  int Row;   // as the view gives it: -1 when dropped on a row or past the last
  int OnRow; // the row dropped on, or -1
  bool Moved;
  std::vector<std::string> Rows;
};

// As with LabTable, the cases run as Lab/LabDrop, apart from the plain test of that name at the
// end.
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
  // Loading and routing have already added steps, so the drop is judged by the difference from
  // this count.
  const int Steps = D.History().count();
  QModelIndexList Dragged;
  // Two cells of each row are dragged, as a view passes an index for each selected cell. The row
  // must still move only once.
  for (const int Row : c.Dragged)
    Dragged << M.index(Row, NetsModel::IdColumn) << M.index(Row, NetsModel::CostColumn);
  // The caller owns what mimeData() returns.
  const std::unique_ptr<QMimeData> Data(M.mimeData(Dragged));
  ASSERT_TRUE(M.canDropMimeData(Data.get(), Qt::MoveAction, c.Row, 0, {}));
  const QModelIndex On = c.OnRow >= 0 ? M.index(c.OnRow, 0) : QModelIndex();
  // Dropping rows 0 and 1 past the end gives 20, 30, 10, with the two keeping their order.
  // Dropping row 0 onto row 2 puts it before that row: 10, 30, 20. Dropping row 1 at gap 2, just
  // below itself, changes nothing and returns false.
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
    // One undo must bring everything back, statuses included. Had the two dragged rows been moved
    // as separate steps, one of them would still be out of place.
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
                           // Test names may hold only letters, digits and underscores, which is
                           // why the case names are single words.
                           return std::string(I.param.Name);
                         });

// A view's own row moves go the same way.
TEST(LabDrop, MoveRowsMovesThroughTheDocument) {
  LabDocument D;
  Load(D);
  NetsModel M(D);
  // Moves two rows from row 0 to before row 3, counted with the rows still in place, which is the
  // end of the table: 30 and 10 land after 20.
  EXPECT_TRUE(M.moveRows({}, 0, 2, {}, 3));
  EXPECT_EQ(Rows(M), (std::vector<std::string>{"20: не трассирована", "30: не трассирована",
                                               "10: не трассирована"}));
  // With three rows, 3 is the last place to insert at, so 5 is refused.
  EXPECT_FALSE(M.moveRows({}, 0, 1, {}, 5));
  // The two steps are the loading and the first move; the refused move adds none.
  EXPECT_EQ(D.History().count(), 2);
}

} // namespace
} // namespace lee::lab::test

// Finding a net on a big board: a net chosen (in the nets table, the comparison's "Цепь", or by a
// click on its pin) is brought into view and highlighted, a replay follows its front and says
// where it is, the comparison's panes move together, and the nets table's columns fit and stay.
#include "compare_wait.h"
#include "named.h"
#include "ui/lab/CompareWindow.h"
#include "ui/lab/Comparison.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"
#include "ui/services/WaveReplay.h"
#include "ui/services/WindowHabits.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lee::lab {
namespace {

using lee::test::Named;
using test::Routed;

constexpr int BoardX = 300, BoardY = 200;

// An open board of 300 x 200 cells: a short net in the top-left corner, one in the far corner, and
// one across the whole board.
maze::Grid OpenBoard() { return maze::Grid(BoardX, BoardY, 0, 0); }
std::vector<maze::Net> FarNets() {
  return {
      {1, {0, 2, 2}, {0, 6, 2}}, {2, {0, 250, 150}, {0, 262, 158}}, {3, {0, 5, 5}, {0, 295, 195}}};
}

// Whether cell (x, y) lies wholly within View's viewport.
bool InView(const LabView &View, const maze::Cell &C) {
  const QRectF R = View.CellRect(C.X, C.Y);
  return QRectF(View.viewport()->rect()).contains(R);
}

class LabFindView : public ::testing::Test {
protected:
  void SetUp() override {
    Doc.Replace(OpenBoard(), FarNets(), QStringLiteral("доска"));
    View = std::make_unique<LabView>(Doc);
    View->resize(400, 300);
    View->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
    View->SetZoom(LabView::ActualZoom);
    View->horizontalScrollBar()->setValue(0);
    View->verticalScrollBar()->setValue(0);
  }

  LabDocument Doc;
  std::unique_ptr<LabView> View;
};

// A net in view already leaves the view as it is; a far one is scrolled to at the same zoom if
// it fits there, and one larger than the viewport is zoomed out to; each is highlighted.
TEST_F(LabFindView, ANetShownIsScrolledToAndZoomedOutToOnlyAsFarAsNeeded) {
  const struct {
    int Row;
    bool Scrolls;
    bool ZoomsOut;
  } Cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {0, true, false}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Row);
    const double Zoom = View->Zoom();
    const QPoint Scroll(View->horizontalScrollBar()->value(), View->verticalScrollBar()->value());
    View->ShowNet(C.Row);
    EXPECT_EQ(View->Highlighted(), C.Row);
    const maze::Net &N = Doc.Net(C.Row).Net;
    EXPECT_TRUE(InView(*View, N.Pin1));
    EXPECT_TRUE(InView(*View, N.Pin2));
    EXPECT_EQ(View->Zoom() < Zoom, C.ZoomsOut) << View->Zoom();
    EXPECT_LE(View->Zoom(), Zoom);
    EXPECT_EQ(Scroll !=
                  QPoint(View->horizontalScrollBar()->value(), View->verticalScrollBar()->value()),
              C.Scrolls);
  }
  View->Highlight(-1);
  EXPECT_EQ(View->Highlighted(), -1);
  // A net deleted under the highlight leaves none highlighted.
  View->Highlight(2);
  Doc.DeleteNets({2});
  EXPECT_EQ(View->Highlighted(), -1);
}

// The highlighted net's pins are framed on the screen; the board's images stay as they were.
TEST_F(LabFindView, TheHighlightFramesThePinsOverTheBoard) {
  View->SetZoom(2); // a pin is 2 pixels: its frame is larger, so that it is found
  View->ShowNet(1);
  const QImage Board = View->LayerImage(0).copy();
  const auto Grab = [&] { return View->viewport()->grab().toImage(); };
  const QImage With = Grab();
  View->Highlight(-1);
  const QImage Without = Grab();
  const QPointF Pin = View->CellRect(250, 150).center();
  // The frame's left side, a few pixels left of the pin.
  int Differs = 0;
  for (int dx = -8; dx <= -4; ++dx)
    Differs += With.pixel(static_cast<int>(Pin.x()) + dx, static_cast<int>(Pin.y())) !=
               Without.pixel(static_cast<int>(Pin.x()) + dx, static_cast<int>(Pin.y()));
  EXPECT_GT(Differs, 0);
  EXPECT_EQ(View->LayerImage(0), Board);
}

// A replay from its start keeps its newest state in view; once the user scrolls, it no longer
// moves the view.
TEST_F(LabFindView, AReplayFollowsItsFrontUntilTheUserScrollsAway) {
  Doc.SetSearch(maze::Algorithm::Lee);
  Doc.RouteAll();
  ASSERT_NE(Doc.Net(2).Record, nullptr);
  const std::shared_ptr<const maze::SearchRecord> Held = Doc.Net(2).Record->Get();
  const maze::SearchRecord *Record = Held.get();
  ASSERT_NE(Record, nullptr);
  ASSERT_GT(Record->Size(), 1000u);
  View->ShowSearch(Record, 1);
  EXPECT_TRUE(View->FollowsFront());
  for (std::size_t Shown = 1; Shown < Record->Size(); Shown += Record->Size() / 16) {
    View->ShowSearch(Record, Shown);
    EXPECT_TRUE(InView(*View, Record->Step(Shown - 1).At)) << Shown;
  }
  // The user scrolls back to the corner: the front runs on out of view.
  View->ShowSearch(Record, Record->Size() / 2);
  View->horizontalScrollBar()->setValue(0);
  View->verticalScrollBar()->setValue(0);
  EXPECT_FALSE(View->FollowsFront());
  View->ShowSearch(Record, Record->Size() - 1);
  EXPECT_EQ(View->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(View->verticalScrollBar()->value(), 0);
  // A replay from the start follows again.
  View->ShowSearch(Record, 1);
  EXPECT_TRUE(View->FollowsFront());
}

class LabFindWindow : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.filePath("settings"));
    QSettings().clear();
    Make();
  }
  void Make() {
    Lab = std::make_unique<LabWindow>();
    Lab->resize(1000, 700);
    Lab->show();
    Lab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Lab.get()));
    Lab->Document().Replace(OpenBoard(), FarNets(), QStringLiteral("доска"));
    QCoreApplication::processEvents();
  }
  LabView &View() { return Named<LabView>(*Lab, "boardView"); }
  QTableView &Table() { return Named<QTableView>(*Lab, "netsTable"); }
  QString Status() { return Lab->statusBar()->currentMessage(); }
  void Press(const char *Key) {
    QTest::keySequence(Lab.get(), QKeySequence(QString::fromUtf8(Key)));
  }
  // Row alone selected, whatever keys an earlier test left held.
  void SelectRow(int Row) {
    Table().selectionModel()->setCurrentIndex(Table().model()->index(Row, 0),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
  }

  QTemporaryDir Dir;
  std::unique_ptr<LabWindow> Lab;
};

// A row selected in the nets table brings its net into view, highlighted; the inspector's click
// on another net's pin selects that net's row.
TEST_F(LabFindWindow, SelectingANetShowsItAndAClickOnAPinSelectsIt) {
  View().SetZoom(LabView::ActualZoom);
  SelectRow(1);
  EXPECT_EQ(View().Highlighted(), 1);
  EXPECT_TRUE(InView(View(), Lab->Document().Net(1).Net.Pin2));
  // Several rows selected: none is highlighted.
  Table().selectionModel()->select(Table().model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(View().Highlighted(), -1);
  SelectRow(0);
  Press("I");
  QCoreApplication::processEvents();
  const maze::Cell Pin = Lab->Document().Net(0).Net.Pin2;
  ASSERT_TRUE(InView(View(), Pin));
  // Net 2's pin 1, scrolled to: a click on it selects row 1.
  View().EnsureVisible(250, 150);
  QTest::mouseClick(View().viewport(), Qt::LeftButton, {},
                    View().CellRect(250, 150).center().toPoint());
  ASSERT_EQ(Table().selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(Table().selectionModel()->selectedRows().front().row(), 1);
  EXPECT_EQ(View().Highlighted(), 1);
}

// The replay says in the status bar which front of how many it shows, and whether it is paused.
TEST_F(LabFindWindow, TheStatusBarSaysWhichFrontOfHowManyAndWhetherPaused) {
  Lab->Document().SetSearch(maze::Algorithm::Lee);
  Lab->Document().RouteAll();
  SelectRow(1);
  Press("Ctrl+R");
  TWaveReplay &Replay = Named<TWaveReplay>(*Lab, "searchReplay");
  ASSERT_TRUE(Replay.Active());
  const int Fronts = Replay.HeldLastFrame() + 1;
  const auto Says = [&](int Front, const char *State) {
    return Status().contains(QStringLiteral("фронт %1 из %2,").arg(Front).arg(Fronts)) &&
           Status().endsWith(QString::fromUtf8(State));
  };
  EXPECT_TRUE(Says(1, ", воспроизведение")) << Status().toStdString();
  Press("Space");
  EXPECT_TRUE(Says(1, ", пауза")) << Status().toStdString();
  Press("Right");
  EXPECT_TRUE(Says(2, ", пауза")) << Status().toStdString();
  // The finished search is no replay: its words go.
  Press("Esc");
  EXPECT_EQ(Status(), QString());
}

// The columns fit their contents, each cell's whole text is its tooltip, and widths the user
// gives are kept for the next window.
TEST_F(LabFindWindow, TheNetsTablesColumnsFitTheirTextAndKeepTheUsersWidths) {
  QCoreApplication::processEvents();
  QHeaderView &Header = *Table().horizontalHeader();
  // No text is cut: every column is wider than its widest text.
  const QFontMetrics Metrics(Table().font());
  for (int Col = 0; Col + 1 < Table().model()->columnCount(); ++Col)
    for (int Row = 0; Row < Table().model()->rowCount(); ++Row) {
      const QString Text = Table().model()->index(Row, Col).data().toString();
      EXPECT_GT(Header.sectionSize(Col), Metrics.horizontalAdvance(Text)) << Col << ", " << Row;
    }
  const QModelIndex Pins = Table().model()->index(2, 1);
  EXPECT_EQ(Pins.data(Qt::ToolTipRole).toString(), Pins.data(Qt::DisplayRole).toString());
  EXPECT_FALSE(Pins.data(Qt::ToolTipRole).toString().isEmpty());
  Header.resizeSection(1, 33);
  Lab->Document().RouteAll(); // new figures: the user's width stays
  QCoreApplication::processEvents();
  EXPECT_EQ(Header.sectionSize(1), 33);
  Lab.reset();
  Make();
  QCoreApplication::processEvents();
  EXPECT_EQ(Table().horizontalHeader()->sectionSize(1), 33);
}

class LabFindCompare : public ::testing::Test {
protected:
  void SetUp() override {
    Doc.Replace(OpenBoard(), FarNets(), QStringLiteral("доска"));
    W = new CompareWindow(Doc);
    W->resize(1200, 800);
    W->show();
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    W->Model().SetPaneCount(MaxPanes);
    ASSERT_TRUE(Routed(W->Model()));
    QCoreApplication::processEvents();
  }
  void TearDown() override { delete W.data(); }
  LabView &Pane(int P) {
    return Named<LabView>(*W,
                          QStringLiteral("comparePane%1View").arg(P + 1).toLatin1().constData());
  }

  LabDocument Doc;
  QPointer<CompareWindow> W;
};

// Every pane's row is in view in the table, the chosen net's figures beside the board's.
TEST_F(LabFindCompare, TheTableShowsEveryPanesRow) {
  QTableWidget &Table = Named<QTableWidget>(*W, "compareTable");
  ASSERT_EQ(Table.rowCount(), MaxPanes);
  for (int R = 0; R < MaxPanes; ++R) {
    const QRect Row = Table.visualItemRect(Table.item(R, 0));
    EXPECT_TRUE(Table.viewport()->rect().contains(Row)) << R;
  }
  EXPECT_EQ(Table.horizontalHeaderItem(Table.columnCount() - 1)->text(),
            QStringLiteral("Состояний цепи"));
}

// "Цепь" brings the net into view in every pane, highlighted; a zoom or a scroll of one pane
// moves them all.
TEST_F(LabFindCompare, ThePanesShowTheChosenNetAndMoveTogether) {
  Named<QComboBox>(*W, "compareNetBox").setCurrentIndex(1);
  QCoreApplication::processEvents();
  for (int P = 0; P < MaxPanes; ++P) {
    SCOPED_TRACE(P);
    EXPECT_EQ(Pane(P).Highlighted(), 1);
    EXPECT_TRUE(InView(Pane(P), Doc.Net(1).Net.Pin1));
    EXPECT_TRUE(InView(Pane(P), Doc.Net(1).Net.Pin2));
  }
  Pane(2).ZoomIn();
  Pane(2).horizontalScrollBar()->setValue(Pane(2).horizontalScrollBar()->value() - 7);
  Pane(2).verticalScrollBar()->setValue(Pane(2).verticalScrollBar()->value() - 5);
  for (int P = 0; P < MaxPanes; ++P) {
    SCOPED_TRACE(P);
    EXPECT_EQ(Pane(P).Zoom(), Pane(2).Zoom());
    EXPECT_EQ(Pane(P).horizontalScrollBar()->value(), Pane(2).horizontalScrollBar()->value());
    EXPECT_EQ(Pane(P).verticalScrollBar()->value(), Pane(2).verticalScrollBar()->value());
  }
}

// The replay's place in the status bar, a state a step; Ctrl+W closes the window.
TEST_F(LabFindCompare, TheStatusBarSaysWhichStateAndCtrlWCloses) {
  W->Model().SetReplayRow(0);
  TWaveReplay &Replay = Named<TWaveReplay>(*W, "compareReplay");
  Named<QAction>(*W, "compareReplayAction").trigger();
  ASSERT_TRUE(Replay.Active());
  Replay.Pause();
  EXPECT_EQ(W->statusBar()->currentMessage(),
            QStringLiteral("состояние 0 из %1, пауза").arg(Replay.HeldLastFrame()));
  EXPECT_EQ(Named<QAction>(*W, "compareCloseAction").shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_W));
  QTest::keySequence(W, QKeySequence(QStringLiteral("Ctrl+W")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(W.isNull());
}

} // namespace
} // namespace lee::lab

// The lab's "Все кратчайшие пути": a finished Lee search's replay tints the cells of every
// shortest route, and nothing else does.
#include "lab_boards.h"
#include "named.h"
#include "ui/services/WaveReplay.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lee::lab::test {
namespace {

using lee::test::Named;

// The lab window alone, its settings in a folder of the test's own, with one net from (0, 0)
// to (3, 2) on layer 1 of an open 6 x 4 grid: every shortest route keeps to the 4 x 3
// rectangle between the pins on layer 1, as layer 2 costs two vias more.
class LabShortest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       Dir.filePath(QStringLiteral("settings")));
    Lab = std::make_unique<LabWindow>();
    Lab->show();
    Lab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Lab.get()));
    Doc().NewGrid(6, 4, 1, 1);
    ASSERT_TRUE(Doc().AddNet({0, 0, 0}, {0, 3, 2}));
    View().SetZoom(30);
  }
  LabDocument &Doc() { return Lab->Document(); }
  // The window's view, actions and replay, by their object names.
  LabView &View() { return Named<LabView>(*Lab, "boardView"); }
  QAction &Action(const char *Name) { return Named<QAction>(*Lab, Name); }
  TWaveReplay &Replay() { return Named<TWaveReplay>(*Lab, "searchReplay"); }
  // Routes the net with Search and shows its whole search.
  void RouteAndShow(maze::Algorithm Search) {
    Doc().SetSearch(Search);
    Doc().RouteAll();
    ASSERT_NE(Doc().Net(0).Record, nullptr);
    QCoreApplication::processEvents();
    QTableView &Table = Named<QTableView>(*Lab, "netsTable");
    Table.selectionModel()->select(Table.model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(Lab->SelectedRows(), std::vector<int>{0});
    Action("replayAction").trigger();
    Replay().End();
    ASSERT_EQ(View().ShownStates(), Doc().Net(0).Record->Size());
  }
  // What the view shows near cell (x, y)'s top-left corner, clear of its label.
  QRgb Corner(int x, int y) {
    QCoreApplication::processEvents();
    const QImage Grab = View().viewport()->grab().toImage();
    const QPointF c = View().CellRect(x, y).topLeft() + QPointF(3, 3);
    return Grab.pixel(static_cast<int>(c.x()), static_cast<int>(c.y()));
  }
  std::vector<QRgb> Corners() {
    std::vector<QRgb> All;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x)
        All.push_back(Corner(x, y));
    return All;
  }

  QTemporaryDir Dir;
  std::unique_ptr<LabWindow> Lab;
};

TEST_F(LabShortest, TheSwitchSitsInTheViewMenu) {
  EXPECT_EQ(Action("shortestAction").text(), QStringLiteral("Все кратчайшие пути"));
  EXPECT_EQ(Action("shortestAction").shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  EXPECT_TRUE(Action("shortestAction").isCheckable());
  EXPECT_TRUE(Named<QMenu>(*Lab, "viewMenu").actions().contains(&Action("shortestAction")));
}

TEST_F(LabShortest, AFinishedLeeSearchTintsTheCellsOfEveryShortestRoute) {
  RouteAndShow(maze::Algorithm::Lee);
  const std::vector<QRgb> Before = Corners();
  QTest::keySequence(Lab.get(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
  ASSERT_TRUE(Action("shortestAction").isChecked());
  const std::vector<QRgb> After = Corners();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(After[y * 6 + x] != Before[y * 6 + x], x <= 3 && y <= 2) << x << ", " << y;
  // The board beneath is as the routing left it.
  const QImage Board = View().LayerImage(0).copy();
  // Layer 2 has no cell on a shortest route.
  Action("layerAction").setChecked(true);
  const std::vector<QRgb> Second = Corners();
  Action("shortestAction").setChecked(false);
  EXPECT_EQ(Corners(), Second);
  Action("layerAction").setChecked(false);
  EXPECT_EQ(Corners(), Before);
  EXPECT_EQ(View().LayerImage(0), Board);
  // A replay under way tints nothing until it has shown the whole search.
  Action("shortestAction").setChecked(true);
  Action("replayAction").trigger();
  ASSERT_TRUE(Replay().Active());
  EXPECT_NE(Corners(), After);
  Replay().End();
  EXPECT_EQ(Corners(), After);
}

TEST_F(LabShortest, OtherSearchesAreNotTinted) {
  Action("shortestAction").setChecked(true);
  RouteAndShow(maze::Algorithm::Hadlock);
  const std::vector<QRgb> On = Corners();
  Action("shortestAction").setChecked(false);
  EXPECT_EQ(Corners(), On);
}

} // namespace
} // namespace lee::lab::test

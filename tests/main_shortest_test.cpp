// The main window's teaching aids over the wave view: every shortest path framed, and the
// trace-back explained in the status bar while the pointer rests on the track.
#include "mainform.h"
#include "routing/ShortestPaths.h"
#include "ui/mainwindow/WaveOverlay.h"

#include <QMenu>
#include <QStatusBar>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
// How a failing comparison shows a status bar's text.
static void PrintTo(const QString &S, std::ostream *Os) { *Os << '"' << S.toStdString() << '"'; }
QT_END_NAMESPACE

namespace lee::test {
namespace {

class MainFormShortest : public MainFormTest {
protected:
  // On a fresh 2 x 3 board, end (0, 0) and start (2, 2): every cell of the 3 x 3 square between
  // them lies on some shortest path; the track goes left along row 2, then up column 0.
  void RouteAcrossTheSquare() {
    New("2", "3");
    ClickCell(Qt::RightButton, 0, 0);
    ClickCell(Qt::LeftButton, 2, 2);
    Run();
  }
  // A pixel of cell (x, y)'s frame, on its left edge half way down, clear of its number.
  QRgb FramePixel(const QImage &Grab, int x, int y) { return Grab.pixel(21 * x + 2, 21 * y + 10); }
  void Hover(int x, int y) {
    QTest::mouseMove(Image1, QPoint(21 * x + 10, 21 * y + 10));
    QApplication::processEvents();
  }
  QString Status() { return Child<QStatusBar>("StatusBar1")->currentMessage(); }
};

TEST_F(MainFormShortest, TheSwitchSitsInTheViewMenu) {
  EXPECT_EQ(Child<QAction>("ShortestItem")->text(), QStringLiteral("Все кратчайшие пути"));
  EXPECT_TRUE(Child<QAction>("ShortestItem")->isCheckable());
  EXPECT_FALSE(Child<QAction>("ShortestItem")->isChecked());
  EXPECT_EQ(Child<QAction>("ShortestItem")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  EXPECT_TRUE(Child<QMenu>("ViewMenu1")->actions().contains(Child<QAction>("ShortestItem")));
  QTest::keyClick(Form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Child<QAction>("ShortestItem")->isChecked());
}

TEST_F(MainFormShortest, FramesEveryShortestPathCellInTheViewNeverOnThePicture) {
  Child<QAction>("ShowWaveItem")->setChecked(true);
  RouteAcrossTheSquare();
  const TWaveModel *Wave = Image1->Wave();
  ASSERT_NE(Wave, nullptr);
  ASSERT_EQ(Wave->Track().size(), 5u);
  const QImage Routed = Picture().Image();
  const QRgb Frame = ShortestFrame().rgb();

  const QImage Before = Image1->grab().toImage();
  Child<QAction>("ShortestItem")->setChecked(true);
  const QImage After = Image1->grab().toImage();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 12; ++y) {
      if (Wave->IsEnd(x, y) || Wave->IsStart(x, y))
        continue; // framed red and green as before
      const bool OnPath = x <= 2 && y <= 2;
      EXPECT_EQ(FramePixel(After, x, y) == Frame, OnPath) << x << ", " << y;
      EXPECT_NE(FramePixel(Before, x, y), Frame) << x << ", " << y;
    }
  // The frames sit on the cell's rim: its number and tint show as before.
  EXPECT_EQ(After.pixel(21 * 1 + 10, 21 * 1 + 4), Before.pixel(21 * 1 + 10, 21 * 1 + 4));
  EXPECT_EQ(After.pixel(21 * 1 + 3, 21 * 2 + 3), TrackTint().rgb()); // a track cell
  EXPECT_EQ(FramePixel(After, 1, 2), Frame);
  // The picture is the board as the Run left it, byte for byte.
  EXPECT_EQ(Picture().Image(), Routed);
  EXPECT_EQ(0,
            std::memcmp(Picture().Image().constBits(), Routed.constBits(), Routed.sizeInBytes()));

  Child<QAction>("ShortestItem")->setChecked(false);
  EXPECT_EQ(Image1->grab().toImage(), Before);
  Child<QAction>("ShortestItem")->setChecked(true);
  // The next Run frames its own paths only: a failed one has none.
  SeenBox Seen;
  Run(&Seen);
  ASSERT_NE(Image1->Wave(), nullptr);
  const QImage Failed = Image1->grab().toImage();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 12; ++y)
      EXPECT_NE(FramePixel(Failed, x, y), Frame) << x << ", " << y;
  EXPECT_EQ(Picture().Image().size(), Routed.size());
}

TEST_F(MainFormShortest, FramesShowOnlyWithTheWaveView) {
  Child<QAction>("ShortestItem")->setChecked(true);
  RouteAcrossTheSquare();
  EXPECT_EQ(Image1->Wave(), nullptr);
  EXPECT_EQ(FramePixel(Image1->grab().toImage(), 1, 1), qRgb(255, 255, 255));
  Child<QAction>("ShowWaveItem")->setChecked(true);
  EXPECT_EQ(FramePixel(Image1->grab().toImage(), 1, 1), ShortestFrame().rgb());
}

TEST_F(MainFormShortest, HoveringTheTrackExplainsTheTraceBack) {
  Child<QAction>("ShowWaveItem")->setChecked(true);
  RouteAcrossTheSquare();
  const std::vector<TPoint> &Track = Image1->Wave()->Track();
  ASSERT_EQ(Track.size(), 5u);
  // Two neighbours hold 3; the trace-back took the first in its order, which is the track's
  // next cell (1, 2).
  Hover(2, 2);
  EXPECT_EQ(Status(), QStringLiteral("Клетка (2, 2), начальная точка: волна 4. Соседи с числом 3: "
                                     "слева, сверху. Трассировка пошла влево: первый из них по "
                                     "порядку обхода (вправо, влево, вниз, вверх)."));
  EXPECT_EQ(Track[1], (TPoint{1, 2}));
  // One neighbour holds 0: up, to the end point.
  Hover(0, 1);
  EXPECT_EQ(Status(), QStringLiteral("Клетка (0, 1): волна 1. Сосед с числом 0: сверху. "
                                     "Трассировка пошла вверх: другого такого соседа нет."));
  EXPECT_EQ(Track[4], (TPoint{0, 0}));
  EXPECT_EQ(Track[3], (TPoint{0, 1}));
  Hover(0, 0);
  EXPECT_EQ(Status(), QStringLiteral("Клетка (0, 0), конечная точка: волна 0. Здесь трассировка "
                                     "закончилась."));
  // Off the track, the number alone; beyond the wave, nothing.
  Hover(3, 0);
  EXPECT_EQ(Status(), QStringLiteral("Клетка (3, 0): волна 3."));
  Hover(7, 11);
  EXPECT_EQ(Status(), QString());
  // The tool button's hint still comes and goes over the explanation.
  Hover(1, 2);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("Клетка (1, 2): волна 3.")));
  auto *ButtonRun = Child<QToolButton>("ButtonRun");
  QTest::mouseMove(ButtonRun, ButtonRun->rect().center());
  QApplication::processEvents();
  EXPECT_EQ(Status(), QStringLiteral("Запустить трасировку"));
}

TEST_F(MainFormShortest, HoverSaysNothingWithoutTheWaveAndLeavesDragPaintingAlone) {
  RouteAcrossTheSquare();
  const QString Was = Status();
  Hover(1, 2);
  EXPECT_EQ(Status(), Was);
  // A stroke of obstacles paints the cells it passes, pointer tracking or not.
  Child<QAction>("ObstaclesItem")->setChecked(true);
  QTest::mousePress(Image1, Qt::LeftButton, Qt::NoModifier, QPoint(21 * 5 + 10, 21 * 5 + 10));
  QTest::mouseMove(Image1, QPoint(21 * 7 + 10, 21 * 5 + 10));
  QTest::mouseRelease(Image1, Qt::LeftButton, Qt::NoModifier, QPoint(21 * 7 + 10, 21 * 5 + 10));
  EXPECT_EQ(Board()[5], ".....###");
  Hover(4, 5);
  EXPECT_EQ(Board()[5], ".....###"); // moving without a button paints nothing
}

} // namespace
} // namespace lee::test

// The main window: New, clicks, Run and its failures, hints, closing, drops, window placement.
#include "mainform.h"
#include "ui/mainwindow/Image.h"
#include "ui/mainwindow/Unit1.h"
#include "ui/mainwindow/Unit2.h"
#include "ui/services/Dialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace lee::test {
namespace {

TEST_F(MainFormTest, LaidOutAsDesigned) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Волновой алгоритм Ли"));
  EXPECT_EQ(Form->font().family(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(Form->font().pixelSize(), 16);
  auto *File1 = Child<QMenu>("File1");
  EXPECT_EQ(File1->title(), QStringLiteral("Файл"));
  // front() on an empty list is undefined, so the test stops here if the menu has no items.
  ASSERT_FALSE(File1->actions().empty());
  EXPECT_EQ(File1->actions().front(), Child<QAction>("NewFile"));
  // Run first, then the obstacles switch, the wave view switch and the replay speed.
  auto *ToolBar1 = Child<QToolBar>("ToolBar1");
  auto *ButtonRun = Child<QToolButton>("ButtonRun");
  // Guards the index accesses below as well as checking the number of entries.
  ASSERT_EQ(ToolBar1->actions().size(), 4);
  EXPECT_EQ(ToolBar1->widgetForAction(ToolBar1->actions()[0]), ButtonRun);
  EXPECT_EQ(ToolBar1->widgetForAction(ToolBar1->actions()[1]),
            Child<QToolButton>("ButtonObstacles"));
  EXPECT_EQ(Child<QAction>("NewFile")->text(), QStringLiteral("Новый"));
  EXPECT_EQ(Child<QAction>("NewFile")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(ToolBar1->height(), 29);
  EXPECT_FALSE(ButtonRun->icon().isNull());
  EXPECT_EQ(ButtonRun->icon().actualSize(QSize(16, 16)), QSize(16, 16));
  EXPECT_TRUE(ButtonRun->text().isEmpty());
  EXPECT_EQ(Image1->geometry(), QRect(34, 34, 119, 87));
  EXPECT_EQ(Image1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Picture().Width(), 119);
  EXPECT_EQ(Picture().Height(), 87);
  EXPECT_TRUE(Form->acceptDrops());
}

// With 4 cells to the centimetre and 21 pixels to the cell, 2 x 3 gives 8 x 12 cells and 168 x 252
// pixels. Lines lie where a coordinate is divisible by 21, so the first vertical one is at 0 and
// the last at 147; the right and bottom edges have none.
TEST_F(MainFormTest, NewWithDefaultsDrawsTheLattice) {
  New("2", "3");
  ASSERT_TRUE(Plata && Setka);
  EXPECT_EQ(Plata->CellsX, 8);
  EXPECT_EQ(Plata->CellsY, 12);
  EXPECT_EQ(Setka->CellsX, 8);
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 168, 252));
  ASSERT_EQ(Picture().Width(), 168);
  ASSERT_EQ(Picture().Height(), 252);
  // ASSERT inside the loops ends the test at the first wrong pixel instead of reporting up to
  // 42336 of them.
  for (int y = 0; y < 252; ++y)
    for (int x = 0; x < 168; ++x)
      ASSERT_EQ(Picture().Pixel(x, y), x % 21 == 0 || y % 21 == 0 ? clBlack : clWhite)
          << "(" << x << ", " << y << ")";
  ASSERT_EQ(Cells.size(), 8u);
  EXPECT_EQ(Cells.front().size(), 12u);
  // The picture on screen shows the same.
  const QImage Shown = Image1->grab().toImage();
  EXPECT_EQ(Shown.pixel(21, 5), qRgb(0, 0, 0));
  EXPECT_EQ(Shown.pixel(5, 5), qRgb(255, 255, 255));
}

TEST_F(MainFormTest, CtrlNOpensTheDialogAndCancelKeepsEverything) {
  bool Opened = false;
  OnModal<TNewForm>([&](TNewForm *f) {
    // Proves that the dialog really came up; without this flag the test would also pass if Ctrl+N
    // did nothing.
    Opened = true;
    f->close();
  });
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Opened);
  EXPECT_EQ(Plata, nullptr);
  EXPECT_EQ(Image1->geometry(), QRect(34, 34, 119, 87));
}

// Goes from the small first picture to 15 x 15 and down again to 1 x 1, so a picture that kept its
// old size or earlier drawing would be noticed.
TEST_F(MainFormTest, EveryNewGivesAFreshPictureOfTheBoardsSize) {
  ClickCell(Qt::LeftButton, 0, 0); // drawn before any board
  New("2", "3");
  New("15", "15");
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 1260, 1260));
  EXPECT_EQ(Picture().Width(), 1260);
  Plata->ReadCells();
  for (const auto &Column : Cells)
    for (const std::uint8_t c : Column)
      ASSERT_EQ(c, ccFree);
  // The scroll box scrolls the large board.
  EXPECT_GT(Child<QScrollArea>("ScrollBox1")->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(Child<QScrollArea>("ScrollBox1")->verticalScrollBar()->maximum(), 0);
  New("1", "1");
  EXPECT_EQ(Picture().Width(), 84);
  EXPECT_EQ(Picture().Height(), 84);
}

struct ClickCase {
  const char *Name;
  Qt::MouseButton Button;
  // clWhite stands for a button that draws nothing; the test branches on it.
  TColor Colour;
};

class MainFormClick : public MainFormTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MainFormClick, DrawsTheDiscOfTheClickedCell) {
  New("2", "3");
  const QImage Before = Picture().Image();
  // Column 50 / 21 = 2 and row 70 / 21 = 3, so the cell starts at pixel (42, 63).
  Click(GetParam().Button, 50, 70);
  // The pixels that changed lie exactly in the ellipse's rectangle (44, 65, 63, 84).
  QRect Changed;
  // Builds the bounding rectangle of the differences. Changed starts out null, and uniting a null
  // rectangle with a pixel gives just that pixel.
  for (int y = 0; y < Picture().Height(); ++y)
    for (int x = 0; x < Picture().Width(); ++x)
      if (Picture().Image().pixel(x, y) != Before.pixel(x, y))
        Changed |= QRect(x, y, 1, 1);
  if (GetParam().Colour == clWhite) {
    EXPECT_TRUE(Changed.isNull());
    return;
  }
  // The ellipse's right and bottom, 63 and 84, are exclusive, while this QRect constructor takes
  // inclusive corners, hence 62 and 83.
  EXPECT_EQ(Changed, QRect(QPoint(44, 65), QPoint(62, 83)));
  EXPECT_EQ(Picture().Pixel(52, 73), GetParam().Colour);
  EXPECT_EQ(Picture().Pixel(44, 74), clBlack); // the outline in the pen colour
}

INSTANTIATE_TEST_SUITE_P(MainForm, MainFormClick,
                         ::testing::Values(ClickCase{"Left", Qt::LeftButton, clRed},
                                           ClickCase{"Right", Qt::RightButton, clGreen},
                                           ClickCase{"Middle", Qt::MiddleButton, clWhite}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The form has a 119 x 87 picture before the first New, and clicks on it follow the same grid:
// (30, 30) lies in cell (1, 1), as does the pixel read back.
TEST_F(MainFormTest, ClicksBeforeAnyBoardDrawOnTheFirstPicture) {
  Click(Qt::RightButton, 30, 30);
  EXPECT_EQ(Picture().Pixel(29, 29), clGreen);
}

// The right button sets the end and the left one the start. After a successful run the track and
// both disc centres are black, so Board() shows them all as # and the discs no longer count as
// points to connect.
TEST_F(MainFormTest, RunRoutesFromStartToEnd) {
  New("2", "3");
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 3, 0);
  Run();
  EXPECT_EQ(Board()[0], "####....");
  EXPECT_EQ(Board()[1], "........");
  EXPECT_EQ(Picture().Pixel(10, 10), clBlack); // end disc
  EXPECT_EQ(Picture().Pixel(73, 10), clBlack); // start disc
  EXPECT_EQ(Picture().Pixel(40, 10), clBlack); // track
  EXPECT_EQ(Picture().Pixel(40, 14), clWhite); // the track is five pixels wide
  EXPECT_EQ(WaveNo, -1);
}

TEST_F(MainFormTest, RunWithoutABoardSaysSo) {
  ClickCell(Qt::LeftButton, 1, 1);
  const QImage Before = Picture().Image();
  SeenBox Seen;
  Run(&Seen);
  EXPECT_EQ(Seen.Caption, QStringLiteral("Error"));
  EXPECT_EQ(Seen.Text, QStringLiteral("Не задан размер печатной платы!"));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(Seen.Buttons, 1);
  EXPECT_EQ(Picture().Image(), Before);
}

TEST_F(MainFormTest, RunWithoutAStartErasesOnlyTheEndPointRead) {
  New("2", "3");
  ClickCell(Qt::RightButton, 5, 5);
  SeenBox Seen;
  Run(&Seen);
  EXPECT_EQ(Seen.Caption, QStringLiteral("Error"));
  EXPECT_EQ(Seen.Text, QStringLiteral("Ошибка! Данные точки не соеденить."));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  // Erasing must whiten the inside of the cell but spare the lines on its two sides, at x = 105
  // and x = 126.
  EXPECT_TRUE(CellIsWhite(5, 5));
  EXPECT_EQ(Picture().Pixel(21 * 5, 21 * 5 + 10), clBlack); // the lattice stays
  EXPECT_EQ(Picture().Pixel(21 * 6, 21 * 5 + 10), clBlack);
}

// A failure erases the points of the current attempt, while those already joined by a track must
// stay.
TEST_F(MainFormTest, FailedRunKeepsTheDiscsOfRoutedConnections) {
  New("2", "3");
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 3, 0);
  Run();
  const std::vector<std::string> Routed = Board();

  // Run again at once: no start and no end point; the box, and nothing erased.
  SeenBox Again;
  Run(&Again);
  EXPECT_EQ(Again.Text, QStringLiteral("Ошибка! Данные точки не соеденить."));
  EXPECT_EQ(Board(), Routed);
  EXPECT_EQ(Picture().Pixel(10, 10), clBlack);

  // An end point without a start: only it is erased, not the routed end at (0, 0).
  ClickCell(Qt::RightButton, 5, 5);
  SeenBox NoStart;
  Run(&NoStart);
  EXPECT_EQ(NoStart.Text, QStringLiteral("Ошибка! Данные точки не соеденить."));
  EXPECT_TRUE(CellIsWhite(5, 5));
  EXPECT_EQ(Board(), Routed);
}

TEST_F(MainFormTest, WalledOffPointsAreBothErased) {
  New("2", "3");
  ClickCell(Qt::RightButton, 0, 5);
  ClickCell(Qt::LeftButton, 7, 5);
  Run(); // a track across the whole board
  // Rows 0 and 11 lie on either side of the track in row 5, which has no gap, so both points exist
  // but no route does.
  ClickCell(Qt::LeftButton, 3, 0);
  ClickCell(Qt::RightButton, 3, 11);
  SeenBox Seen;
  Run(&Seen);
  EXPECT_EQ(Seen.Text, QStringLiteral("Ошибка! Данные точки не соеденить."));
  EXPECT_TRUE(CellIsWhite(3, 0));
  EXPECT_TRUE(CellIsWhite(3, 11));
  EXPECT_EQ(Board()[5], "########");
}

TEST_F(MainFormTest, ConversionErrorAbandonsNewAndKeepsTheBoard) {
  New("2", "3");
  ClickCell(Qt::LeftButton, 1, 1);
  const QImage Before = Picture().Image();
  TPlata *Earlier = Plata.get();
  SeenBox Seen;
  OnModal<TNewForm>([&](TNewForm *f) {
    Named<QLineEdit>(*f, "Edit1").setText(QString());
    // Set up inside the dialog's handler, before the click that raises the message box, because
    // the box appears while the dialog is still open.
    AnswerBox(Seen);
    Named<QPushButton>(*f, "BitBtn1").click();
  });
  Child<QAction>("NewFile")->trigger();
  EXPECT_EQ(Seen.Caption, QStringLiteral("Волновой алгоритм Ли"));
  EXPECT_EQ(Seen.Text, QStringLiteral("'' is not a valid integer value."));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(Seen.Buttons, 1);
  EXPECT_EQ(Plata.get(), Earlier);
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 168, 252));
  EXPECT_EQ(Picture().Image(), Before);
}

TEST_F(MainFormTest, RunButtonHintGoesToTheStatusBarOnly) {
  auto *ButtonRun = Child<QToolButton>("ButtonRun");
  auto *StatusBar1 = Child<QStatusBar>("StatusBar1");
  QTest::mouseMove(ButtonRun, ButtonRun->rect().center());
  QApplication::processEvents();
  EXPECT_EQ(StatusBar1->currentMessage(), QStringLiteral("Запустить трасировку"));
  EXPECT_TRUE(ButtonRun->toolTip().isEmpty());
  // Sent by hand, so the check does not depend on the delay before a tooltip appears.
  QHelpEvent Tip(QEvent::ToolTip, ButtonRun->rect().center(),
                 ButtonRun->mapToGlobal(ButtonRun->rect().center()));
  QApplication::sendEvent(ButtonRun, &Tip);
  EXPECT_FALSE(QToolTip::isVisible());

  QTest::mouseMove(Image1, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_EQ(StatusBar1->currentMessage(), QString());
}

TEST_F(MainFormTest, ClosingReleasesTheBoard) {
  Form->close(); // before any New: nothing to release
  EXPECT_EQ(Plata, nullptr);
  // close() hides the form but does not destroy it here, so it can be shown and used again.
  Form->show();
  New("2", "3");
  ASSERT_TRUE(Plata && Setka);
  Form->close();
  EXPECT_EQ(Plata, nullptr);
  EXPECT_EQ(Setka, nullptr);
}

TEST_F(MainFormTest, DroppedFilesOtherThanPngChangeNothing) {
  New("2", "3");
  const QImage Before = Picture().Image();
  QMimeData Data;
  // The test creates no such file, so nothing here relies on its contents.
  Data.setUrls({QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("board.txt")))});
  QDragEnterEvent Enter(QPoint(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &Enter);
  // The drag is accepted even for this file; it is the drop that must do nothing.
  EXPECT_TRUE(Enter.isAccepted());
  QDropEvent Drop(QPointF(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &Drop);
  EXPECT_EQ(Picture().Image(), Before);
  EXPECT_EQ(Plata->CellsX, 8);
}

TEST_F(MainFormTest, PaintingFillsCellsWhileSetAndStopsOnRelease) {
  New("2", "3");
  // Nothing sets Painting on its own: a drag places the disc of the press and fills nothing.
  QTest::mousePress(Image1, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseMove(Image1, QPoint(30, 5));
  QTest::mouseMove(Image1, QPoint(60, 5));
  QTest::mouseRelease(Image1, Qt::RightButton, {}, QPoint(60, 5));
  EXPECT_FALSE(Painting);
  EXPECT_EQ(Board()[0], "G.......");
  EXPECT_TRUE(CellIsWhite(1, 0));

  // Sets the brush and the flag directly, so the move handler has to fill cell (2, 3) with no
  // press before it.
  Picture().SetBrushColor(clBlack);
  Painting = true;
  Form->Image1MouseMove(Qt::NoModifier, 50, 70);
  EXPECT_EQ(Board()[3], "..#.....");
  Form->Image1MouseUp(Qt::LeftButton, Qt::NoModifier, 50, 70);
  EXPECT_FALSE(Painting);
}

struct FitCase {
  const char *Name;
  QRect Designed, Available, Placed;
};

// FitOnScreen is tested as a plain function on rectangles, so the main window's fixture is not
// needed.
class WindowPlacement : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowPlacement, WhollyVisible) {
  EXPECT_EQ(FitOnScreen(GetParam().Designed, GetParam().Available), GetParam().Placed);
}

// A window that sticks out is moved back, not shrunk: 1280 - 645 = 635 in OffTheRight, and 800 -
// 338 = 462 with 480 - 137 = 343 in OffTheBottom. In ScreenTooSmall it exceeds the screen both
// ways and takes the screen's size. OffsetScreen starts at (100, 50), and a window left of and
// above that point is moved to it.
INSTANTIATE_TEST_SUITE_P(
    MainForm, WindowPlacement,
    ::testing::Values(
        FitCase{"Fits", {1034, 101, 645, 431}, {0, 0, 1920, 1080}, {1034, 101, 645, 431}},
        FitCase{"OffTheRight", {1034, 101, 645, 431}, {0, 0, 1280, 1024}, {635, 101, 645, 431}},
        FitCase{"OffTheBottom", {489, 408, 338, 137}, {0, 0, 800, 480}, {462, 343, 338, 137}},
        FitCase{"ScreenTooSmall", {1034, 101, 645, 431}, {0, 0, 640, 400}, {0, 0, 640, 400}},
        FitCase{"OffsetScreen", {10, 10, 645, 431}, {100, 50, 1000, 800}, {100, 50, 645, 431}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::test

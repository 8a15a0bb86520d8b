// The main window's wave view: numbers over the picture, their replay, and a Run's figures.
#include "mainform.h"
#include "ui/mainwindow/WaveOverlay.h"

#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>

namespace lee::test {
namespace {

class MainFormWave : public MainFormTest {
protected:
  // A routed connection from end (0, 0) to start (3, 0) on a fresh 2 x 3 board.
  void RouteAlongTheTop() {
    New("2", "3");
    ClickCell(Qt::RightButton, 0, 0);
    ClickCell(Qt::LeftButton, 3, 0);
    Run();
  }
  // What Image1 shows of cell (x, y) near its top-left corner, clear of any number.
  QRgb Shown(const QImage &Grab, int x, int y) { return Grab.pixel(21 * x + 3, 21 * y + 3); }
  QString Stats() { return Child<QLabel>("StatsLabel")->text(); }
};

TEST_F(MainFormWave, ViewIsOffByDefault) {
  EXPECT_FALSE(Child<QAction>("ShowWaveItem")->isChecked());
  EXPECT_FALSE(Child<QToolButton>("ButtonWave")->isChecked());
  RouteAlongTheTop();
  EXPECT_EQ(Image1->Wave(), nullptr);
  ASSERT_NE(Form->LastWave(), nullptr); // kept, to be shown when switched on
  EXPECT_EQ(Image1->grab().toImage().pixel(21 * 5 + 3, 3), qRgb(255, 255, 255));
}

TEST_F(MainFormWave, AfterARunShowsTheWaveNumbersOverThePicture) {
  QTest::keyClick(Form.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(Child<QToolButton>("ButtonWave")->isChecked());
  RouteAlongTheTop();
  const TWaveModel *Wave = Image1->Wave();
  ASSERT_NE(Wave, nullptr);
  EXPECT_EQ(Image1->WaveFrame(), Wave->LastFrame());
  // The model holds the grid's wave numbers for the cells the wave numbered.
  int Numbered = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 12; ++y)
      if (Wave->Number(x, y) > 0) {
        EXPECT_EQ(Wave->Number(x, y), Cells[x][y]) << x << ", " << y;
        ++Numbered;
      }
  EXPECT_EQ(Numbered, Wave->Reached());
  EXPECT_EQ(Wave->Number(1, 1), 2);
  EXPECT_EQ(Wave->Number(0, 0), 0);

  const QImage Grab = Image1->grab().toImage();
  EXPECT_EQ(Shown(Grab, 1, 1), WaveTint(2, Wave->MaxNumber()).rgb());
  EXPECT_EQ(Shown(Grab, 0, 2), WaveTint(2, Wave->MaxNumber()).rgb());
  EXPECT_EQ(Shown(Grab, 1, 0), TrackTint().rgb()); // the track through the numbers
  // Farther is darker: cell (2, 1) is 3 steps away, (1, 1) only 2.
  EXPECT_EQ(Shown(Grab, 2, 1), WaveTint(3, Wave->MaxNumber()).rgb());
  EXPECT_LT(qGray(WaveTint(3, 3).rgb()), qGray(WaveTint(2, 3).rgb()));
  EXPECT_LT(qGray(WaveTint(2, 3).rgb()), qGray(WaveTint(1, 3).rgb()));
  EXPECT_EQ(Grab.pixel(21 * 7 + 3, 21 * 11 + 3), qRgb(255, 255, 255)); // not reached: the picture
}

TEST_F(MainFormWave, TheOverlayNeverTouchesThePicture) {
  New("2", "3");
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 3, 0);
  Child<QAction>("ShowWaveItem")->setChecked(true);
  Run();
  const QImage Routed = Picture().Image();
  Child<QAction>("ShowWaveItem")->setChecked(false);
  EXPECT_EQ(Image1->Wave(), nullptr); // hidden at once
  Child<QAction>("ShowWaveItem")->setChecked(true);
  ASSERT_NE(Image1->Wave(), nullptr);
  Form->ReplayClick();
  Image1->grab();
  EXPECT_EQ(Picture().Image(), Routed);
  // The next Run reads the picture, not the overlay: no points are left.
  SeenBox Seen;
  Run(&Seen);
  EXPECT_EQ(Seen.Text, QStringLiteral("Ошибка! Данные точки не соеденить."));
  EXPECT_EQ(Board()[0], "####....");
}

TEST_F(MainFormWave, AClickNewUndoOrOpenEndsTheView) {
  Child<QAction>("ShowWaveItem")->setChecked(true);
  QTemporaryDir Dir;
  const QString Saved = Dir.filePath(QStringLiteral("plata.png"));
  const std::vector<std::pair<const char *, std::function<void()>>> Enders = {
      {"click", [&] { ClickCell(Qt::MiddleButton, 5, 5); }},
      {"undo", [&] { Form->UndoClick(); }},
      {"redo",
       [&] {
         Form->UndoClick();
         Child<QAction>("ShowWaveItem")->setChecked(true);
         Form->RedoClick();
       }},
      {"new", [&] { New("2", "3"); }},
      {"open",
       [&] {
         ASSERT_TRUE(Form->SaveBoard(Saved));
         ASSERT_TRUE(Form->OpenBoard(Saved));
       }},
  };
  for (const auto &[Name, End] : Enders) {
    RouteAlongTheTop();
    ASSERT_NE(Image1->Wave(), nullptr) << Name;
    End();
    EXPECT_EQ(Image1->Wave(), nullptr) << Name;
    EXPECT_EQ(Form->LastWave(), nullptr) << Name;
  }
  EXPECT_TRUE(Child<QAction>("ShowWaveItem")->isChecked()); // the next Run shows its wave again
}

TEST_F(MainFormWave, AFailedRunShowsItsWaveToo) {
  Child<QAction>("ShowWaveItem")->setChecked(true);
  New("2", "3");
  ClickCell(Qt::RightButton, 2, 2);
  SeenBox Seen;
  Run(&Seen);
  const TWaveModel *Wave = Image1->Wave();
  ASSERT_NE(Wave, nullptr);
  EXPECT_EQ(Wave->Reached(), 8 * 12 - 1);
  EXPECT_TRUE(Wave->Track().empty());
  EXPECT_EQ(Stats(), QStringLiteral("Нет начальной точки"));
}

TEST_F(MainFormWave, ReplayStepsPassByPassWhilePaused) {
  RouteAlongTheTop(); // the wave reached cells numbered 1 to 3
  const TWaveModel *Wave = Form->LastWave();
  ASSERT_NE(Wave, nullptr);
  ASSERT_EQ(Wave->MaxNumber(), 3);
  QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(Form->Replaying());
  EXPECT_TRUE(Child<QAction>("ShowWaveItem")->isChecked());
  QTest::keyClick(Form.get(), Qt::Key_Space); // pause
  for (int i = 0; i < Wave->LastFrame(); ++i)
    QTest::keyClick(Form.get(), Qt::Key_Left);
  EXPECT_EQ(Image1->WaveFrame(), 0);

  for (int k = 0; k <= 3; ++k) {
    const QImage Grab = Image1->grab().toImage();
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 12; ++y) {
        const int n = Wave->Number(x, y);
        if (n < 1 || (x <= 3 && y == 0))
          continue; // the track's and end points' cells
        const QRgb Want = n <= k ? WaveTint(n, 3).rgb() : qRgb(255, 255, 255);
        ASSERT_EQ(Shown(Grab, x, y), Want) << "frame " << k << " cell " << x << ", " << y;
      }
    // Cells of the track not yet shown look as before the Run; the black track waits its turn.
    EXPECT_EQ(Shown(Grab, 1, 0), k >= 1 ? WaveTint(1, 3).rgb() : qRgb(255, 255, 255)) << k;
    QTest::keyClick(Form.get(), Qt::Key_Right);
  }
  EXPECT_EQ(Image1->WaveFrame(), 4);
  QTest::keyClick(Form.get(), Qt::Key_Left);
  EXPECT_EQ(Image1->WaveFrame(), 3);
  // The track grows from the start (3, 0) once every pass has been shown.
  for (int i = 0; i < 2; ++i)
    QTest::keyClick(Form.get(), Qt::Key_Right);
  EXPECT_EQ(Wave->TrackShown(Image1->WaveFrame()), 2);
  EXPECT_EQ(Shown(Image1->grab().toImage(), 2, 0), TrackTint().rgb());
  EXPECT_EQ(Shown(Image1->grab().toImage(), 1, 0), WaveTint(1, 3).rgb());

  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_FALSE(Form->Replaying());
  EXPECT_EQ(Image1->WaveFrame(), Wave->LastFrame());
  EXPECT_EQ(Image1->Wave(), Wave);
}

// Numbers start at 1 next to the green end point (0, 0); the track is traced from the red start
// (3, 0): the status bar says so, and which front or track cell is shown, while the replay runs.
TEST_F(MainFormWave, ReplaySaysInTheStatusBarWhereTheNumbersStartAndWhatIsShown) {
  RouteAlongTheTop();
  auto *StatusBar1 = Child<QStatusBar>("StatusBar1");
  QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(Form->Replaying());
  const QString Front = QStringLiteral("Волна: фронт %1 из 3 · числа от 1 у конечной (зелёной) "
                                       "точки");
  QTest::keyClick(Form.get(), Qt::Key_Space);
  EXPECT_EQ(StatusBar1->currentMessage(),
            Front.arg(Image1->WaveFrame()) + QStringLiteral(", пауза"));
  for (int i = 0; i < Form->LastWave()->LastFrame(); ++i)
    QTest::keyClick(Form.get(), Qt::Key_Left);
  EXPECT_EQ(StatusBar1->currentMessage(), Front.arg(0) + QStringLiteral(", пауза"));
  QTest::keyClick(Form.get(), Qt::Key_Right);
  EXPECT_EQ(StatusBar1->currentMessage(), Front.arg(1) + QStringLiteral(", пауза"));
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(Form.get(), Qt::Key_Right);
  EXPECT_EQ(StatusBar1->currentMessage(),
            QStringLiteral("Обратный ход: клетка 1 из 4, от начальной (красной) точки, пауза"));
  QTest::keyClick(Form.get(), Qt::Key_Space);
  EXPECT_EQ(StatusBar1->currentMessage(),
            QStringLiteral("Обратный ход: клетка 1 из 4, от начальной (красной) точки"));
  // The finished view is no replay: the message goes, the Run's figures stay on the right.
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_FALSE(Form->Replaying());
  EXPECT_EQ(StatusBar1->currentMessage(), QString());
  EXPECT_TRUE(Stats().startsWith(QStringLiteral("Трасса: 4 клетки"))) << Stats().toStdString();
}

TEST_F(MainFormWave, ReplayRunsOnATimerAtTheSlidersSpeed) {
  EXPECT_EQ(Child<QSlider>("SpeedSlider")->minimum(), 1);
  EXPECT_EQ(Child<QSlider>("SpeedSlider")->maximum(), 60);
  EXPECT_EQ(Child<QSlider>("SpeedSlider")->value(), 8);
  Child<QSlider>("SpeedSlider")->setValue(60);
  RouteAlongTheTop();
  Child<QAction>("ReplayItem")->trigger();
  EXPECT_TRUE(Form->Replaying());
  EXPECT_EQ(Image1->WaveFrame(), 0); // the command returned at once
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->Replaying(); }, 5000));
  EXPECT_EQ(Image1->WaveFrame(), Form->LastWave()->LastFrame());
  // Arrow keys do nothing once the replay is over.
  QTest::keyClick(Form.get(), Qt::Key_Left);
  EXPECT_EQ(Image1->WaveFrame(), Form->LastWave()->LastFrame());
}

TEST_F(MainFormWave, StatisticsAfterASuccessSitBesideTheHint) {
  RouteAlongTheTop();
  const QRegularExpression Want(QStringLiteral(
      "^Трасса: 4 клетки · волна: 8 клеток · проходов: 3 · (\\d+ мкс|\\d+,\\d мс)$"));
  EXPECT_TRUE(Want.match(Stats()).hasMatch()) << Stats().toStdString();
  auto *ButtonRun = Child<QToolButton>("ButtonRun");
  QTest::mouseMove(ButtonRun, ButtonRun->rect().center());
  QApplication::processEvents();
  EXPECT_EQ(Child<QStatusBar>("StatusBar1")->currentMessage(),
            QStringLiteral("Запустить трасировку"));
  EXPECT_TRUE(Want.match(Stats()).hasMatch());
  EXPECT_TRUE(Child<QLabel>("StatsLabel")->isVisible());
}

TEST_F(MainFormWave, StatisticsSayWhyARunFailed) {
  New("2", "3");
  const auto Failing = [&](const char *Why) {
    SeenBox Seen;
    Run(&Seen);
    EXPECT_EQ(Stats(), QString::fromUtf8(Why));
  };
  ClickCell(Qt::RightButton, 2, 2);
  Failing("Нет начальной точки");
  ClickCell(Qt::LeftButton, 2, 2);
  Failing("Нет конечной точки");
  // A wall across the board between the two points.
  TBoardSurface &p = Picture();
  p.SetBrushColor(clBlack);
  for (int x = 0; x < 8; ++x)
    p.FillRect(CellFillRect(x, 5));
  ClickCell(Qt::RightButton, 3, 1);
  ClickCell(Qt::LeftButton, 3, 9);
  Failing("Точки разделены препятствиями");
}

TEST_F(MainFormWave, StatisticsSayWhenTheRouteIsTooLong) {
  New("15", "15");
  // A corridor of 300 steps: rows 0, 2, 4, ... open, joined at alternate ends.
  TBoardSurface &p = Picture();
  p.SetBrushColor(clBlack);
  for (int y = 1; y < 60; y += 2)
    for (int x = 0; x < 60; ++x)
      if (x != ((y / 2) % 2 == 0 ? 59 : 0))
        p.FillRect(CellFillRect(x, y));
  ClickCell(Qt::RightButton, 0, 0);
  // 300 steps down the corridor: four laps of 61 cells, then 56 cells along row 8.
  Child<QScrollArea>("ScrollBox1")->ensureVisible(25 + 21 * 56 + 10, 25 + 21 * 8 + 10);
  ClickCell(Qt::LeftButton, 56, 8);
  ASSERT_EQ(Board()[8][56], 'R');
  SeenBox Seen;
  Run(&Seen);
  EXPECT_EQ(Stats(), QStringLiteral("Трасса длиннее 251 шага"));
}

// The figures are those of the Run on the board: a step after it keeps them, the Run undone takes
// them away and redone brings them back; a new board has none, and its undo brings the old
// board's back.
TEST_F(MainFormWave, TheFiguresAreThoseOfTheRunOnTheBoard) {
  RouteAlongTheTop();
  const QString Figures = Stats();
  ASSERT_FALSE(Figures.isEmpty());
  ClickCell(Qt::LeftButton, 5, 5);
  EXPECT_EQ(Stats(), Figures);
  QAction *Undo = Child<QAction>("UndoItem");
  QAction *Redo = Child<QAction>("RedoItem");
  Undo->trigger();
  EXPECT_EQ(Stats(), Figures);
  Undo->trigger();
  EXPECT_EQ(Stats(), QString());
  Redo->trigger();
  EXPECT_EQ(Stats(), Figures);
  New("2", "3");
  EXPECT_EQ(Stats(), QString());
  Undo->trigger();
  EXPECT_EQ(Stats(), Figures);
}

// In a narrow window the figures take at most half the status bar, elided, so that the hints
// keep the other half; the label's text and its tooltip hold them whole.
TEST_F(MainFormWave, TheFiguresLeaveTheHintsHalfTheBarInANarrowWindow) {
  RouteAlongTheTop();
  auto *Label = Child<QLabel>("StatsLabel");
  const QString Figures = Label->text();
  Form->resize(std::max(400, Form->minimumSizeHint().width()), Form->height());
  QStatusBar *Bar = Form->statusBar();
  QApplication::processEvents();
  ASSERT_GT(Label->fontMetrics().horizontalAdvance(Figures), Bar->width() / 2);
  EXPECT_LE(Label->width(), Bar->width() / 2);
  EXPECT_GE(Label->x(), Bar->width() / 3);
  EXPECT_EQ(Label->text(), Figures);
  QHelpEvent Help(QEvent::ToolTip, QPoint(2, 2), Label->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(Label, &Help);
  EXPECT_EQ(QToolTip::text(), Figures);
  QToolTip::hideText();
}

} // namespace
} // namespace lee::test

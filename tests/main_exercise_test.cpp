// The main window's wave exercise: starting it, answering on the board and in its panel, its marks
// over the picture, and a picture and history it leaves as they were.
#include "boards.h"
#include "mainform.h"
#include "ui/mainwindow/teaching/Exercise.h"
#include "ui/mainwindow/teaching/ExerciseOverlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace lee::test {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// A fixed seed keeps the order of questions the same from run to run. The tests still don't rely
// on which kind comes first: they step on with AskUntil().
constexpr std::uint32_t Seed = 11;
// How many questions a test asks at most while it waits for one of the kind it needs.
constexpr int MaxQuestions = 100;

class MainFormExercise : public MainFormTest {
protected:
  // Looked up by object name on each call, so no pointer to the panel is kept between steps.
  TExercisePanel *Exercise() { return Child<TExercisePanel>("Exercise"); }
  // A 2 x 3 board with its end point at (0, 0), its start point at (4, 3) and a wall at (1, 1),
  // (2, 1) in between.
  void MakeBoard() {
    // One unit of size is 4 cells, so this board is 8 columns by 12 rows: x runs from 0 to 7, y
    // from 0 to 11, and (7, 11) is the last cell.
    New("2", "3");
    // While this item is checked a left click lays a wall. It has to be unchecked before the
    // points are set, or the left click at (4, 3) would not place the start point.
    Child<QAction>("ObstaclesItem")->setChecked(true);
    ClickCell(Qt::LeftButton, 1, 1);
    ClickCell(Qt::LeftButton, 2, 1);
    Child<QAction>("ObstaclesItem")->setChecked(false);
    ClickCell(Qt::RightButton, 0, 0);
    ClickCell(Qt::LeftButton, 4, 3);
  }
  void Start() {
    // The seed goes in before F8, since the key press itself starts the exercise and brings up the
    // first question.
    Exercise()->SetSeed(Seed);
    QTest::keyClick(Form.get(), Qt::Key_F8);
    ASSERT_TRUE(Exercise()->Active());
  }
  // Needs a running exercise, because the panel's pointer is dereferenced here. The tests call it
  // anew after each step to read the question now asked.
  const TExercise &Current() { return *Exercise()->Current(); }
  // "Следующее" until the question is of kind Kind.
  void AskUntil(TQuestionKind Kind) {
    // Does not click at all when the question on view already has the right kind. A test that
    // wants a new question therefore clicks NextButton itself before calling this.
    for (int i = 0; i < MaxQuestions && Current().Kind() != Kind; ++i)
      Child<QPushButton>("NextButton")->click();
    // Reports the case where the loop ran out of tries. ASSERT_EQ needs a function returning void,
    // so callers read the question through Current().
    ASSERT_EQ(Current().Kind(), Kind);
  }
  // The cells of front k, found by a plain queue over the board's codes.
  CellSet FrontOfBoard(int k) {
    const TArray Codes = *Form->BoardCodes();
    // Worked out apart from the exercise's own answer, so the two can be compared. The ccFree
    // condition below keeps out cells that hold a disc or a wall, whatever distance Dist gives
    // them.
    const auto Dist = BreadthFirst(Codes);
    CellSet s;
    for (int x = 0; x < Cols(Codes); ++x)
      for (int y = 0; y < test::Rows(Codes); ++y)
        if (Dist[x][y] == k && Codes[x][y] == ccFree)
          s.insert({x, y});
    return s;
  }
  // The cells whose top-left corner Image1 shows in Mark's colour.
  CellSet ShownAs(TExerciseMark Mark) {
    // Samples one pixel per cell, 3 in from its top-left corner: cell (4, 3) is read at (87, 66).
    // The coordinates are not scaled, so this holds at zoom 1 and a device pixel ratio of 1. The
    // colour must match exactly.
    const QImage Grab = Image1->grab().toImage();
    CellSet s;
    for (int x = 0; x < Plata->CellsX; ++x)
      for (int y = 0; y < Plata->CellsY; ++y)
        if (Grab.pixel(21 * x + 3, 21 * y + 3) == ExerciseMarkColour(Mark).rgb())
          s.insert({x, y});
    return s;
  }
  // Whether Image1 shows the picture itself everywhere outside the cells in Except.
  bool ShowsThePicture(const CellSet &Except = {}) {
    const QImage Grab = Image1->grab().toImage();
    const QImage &Board = Picture().Image();
    for (int py = 0; py < Board.height(); ++py)
      for (int px = 0; px < Board.width(); ++px) {
        // Exceptions work by whole cells: each pixel of a listed cell is skipped, and one
        // differing pixel in any other cell is enough to fail.
        const TPoint c = CellAt(px, py);
        if (!Except.count({c.X, c.Y}) && Grab.pixel(px, py) != Board.pixel(px, py))
          return false;
      }
    return true;
  }
  QString Verdict() { return Child<QLabel>("VerdictLabel")->text(); }
  QString Score() { return Child<QLabel>("ScoreLabel")->text(); }
};

TEST_F(MainFormExercise, StartsAndEndsFromTheViewMenu) {
  MakeBoard();
  EXPECT_FALSE(Child<QAction>("ExerciseItem")->isChecked());
  EXPECT_EQ(Child<QAction>("ExerciseItem")->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_TRUE(Child<QMenu>("ViewMenu1")->actions().contains(Child<QAction>("ExerciseItem")));
  // isHidden() tells whether the panel itself was hidden, without depending on whether its parent
  // window is on screen.
  EXPECT_TRUE(Exercise()->isHidden());
  Start();
  EXPECT_TRUE(Child<QAction>("ExerciseItem")->isChecked());
  EXPECT_FALSE(Exercise()->isHidden());
  // The same object, not an equal one: the board view and the panel share a single exercise.
  EXPECT_EQ(Image1->Exercise(), Exercise()->Current());
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 0 из 0"));

  AskUntil(TQuestionKind::Front);
  EXPECT_EQ(Child<QLabel>("QuestionLabel")->text(),
            QStringLiteral("Отметьте все клетки фронта %1").arg(Current().Front()));
  // A front is answered by clicks on the board, so the field for typing appears only with the
  // number question.
  EXPECT_TRUE(Child<QLineEdit>("AnswerEdit")->isHidden());
  AskUntil(TQuestionKind::Number);
  EXPECT_EQ(Child<QLabel>("QuestionLabel")->text(),
            QStringLiteral("Какое число волны в отмеченной клетке?"));
  EXPECT_FALSE(Child<QLineEdit>("AnswerEdit")->isHidden());
  const TPoint a = Current().Asked();
  // The whole set is compared, so exactly one cell may carry the mark.
  EXPECT_EQ(ShownAs(TExerciseMark::Asked), (CellSet{{a.X, a.Y}}));

  QTest::keyClick(Form.get(), Qt::Key_F8);
  EXPECT_FALSE(Exercise()->Active());
  EXPECT_FALSE(Child<QAction>("ExerciseItem")->isChecked());
  EXPECT_TRUE(Exercise()->isHidden());
  // No exceptions are passed, so the mark of the question just on view has to be gone too.
  EXPECT_TRUE(ShowsThePicture());

  // Started again, it ends from its own button as well.
  Start();
  Child<QPushButton>("EndButton")->click();
  EXPECT_FALSE(Exercise()->Active());
  EXPECT_FALSE(Child<QAction>("ExerciseItem")->isChecked());
  EXPECT_EQ(Image1->Exercise(), nullptr);
}

// One way in which a board is not ready for the exercise, with the message expected for it.
struct RefusedCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters and digits.
  const char *Name;
  // When false, no board is made and the closing click on the board is left out.
  bool Board;
  // Made in this order before the exercise is asked for; an empty list leaves the new board bare.
  std::vector<std::pair<Qt::MouseButton, TPoint>> Clicks;
  const char *Text;
};

class MainFormExerciseRefused : public MainFormExercise,
                                public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MainFormExerciseRefused, SaysWhyInABoxAndStartsNothing) {
  if (GetParam().Board)
    New("2", "3");
  for (const auto &[Button, Cell] : GetParam().Clicks)
    ClickCell(Button, Cell.X, Cell.Y);
  const QImage Before = Picture().Image();
  SeenBox Seen;
  // Set up before the trigger, because what the box showed is read as soon as the trigger returns.
  AnswerBox(Seen);
  Child<QAction>("ExerciseItem")->trigger();
  EXPECT_EQ(Seen.Caption, QStringLiteral("Предупреждение"));
  EXPECT_EQ(Seen.Text, QString::fromUtf8(GetParam().Text));
  EXPECT_EQ(Seen.Buttons, 1);
  EXPECT_FALSE(Exercise()->Active());
  // Triggering a checkable action ticks it first, so a refused start has to take the tick back.
  EXPECT_FALSE(Child<QAction>("ExerciseItem")->isChecked());
  EXPECT_TRUE(Exercise()->isHidden());
  EXPECT_EQ(Picture().Image(), Before);
  if (GetParam().Board) {
    // Activation comes from the window system with a delay, so the test waits for it after the box
    // before it uses the mouse.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ClickCell(Qt::LeftButton, 6, 6); // the mouse places discs as ever
    EXPECT_EQ(Board()[6][6], 'R');
  }
}

// NoPoints and NoStart expect the same text: a missing start point is reported ahead of a missing
// end point. In PointsSideBySide the cells (2, 2) and (3, 2) share a side, so no free cell lies
// between them to be numbered.
INSTANTIATE_TEST_SUITE_P(
    MainFormExercise, MainFormExerciseRefused,
    ::testing::Values(
        RefusedCase{"NoBoard",
                    false,
                    {},
                    "Для упражнения нужна плата: создайте её командой «Новый» или откройте из "
                    "файла."},
        RefusedCase{"NoPoints",
                    true,
                    {},
                    "Для упражнения нужна начальная точка: поставьте красный кружок левой "
                    "кнопкой мыши."},
        RefusedCase{"NoStart",
                    true,
                    {{Qt::RightButton, {2, 2}}},
                    "Для упражнения нужна начальная точка: поставьте красный кружок левой "
                    "кнопкой мыши."},
        RefusedCase{"NoEnd",
                    true,
                    {{Qt::LeftButton, {2, 2}}},
                    "Для упражнения нужна конечная точка: поставьте зелёный кружок правой "
                    "кнопкой мыши."},
        RefusedCase{"PointsSideBySide",
                    true,
                    {{Qt::RightButton, {2, 2}}, {Qt::LeftButton, {3, 2}}},
                    "Волна не пометила ни одной клетки: начальная точка стоит вплотную к "
                    "конечной, или конечная точка окружена препятствиями."}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(MainFormExercise, ClicksChooseTheAnswerAndTheMarksShowHowItWent) {
  MakeBoard();
  Start();
  AskUntil(TQuestionKind::Front);
  const int k = Current().Front();
  const CellSet Front = FrontOfBoard(k);
  // One cell is left out below, and at least one more is needed for the Right mark to have
  // something to show.
  ASSERT_GE(Front.size(), 2u);
  const QImage Before = Picture().Image();
  const bool CouldUndo = Child<QAction>("UndoItem")->isEnabled();

  // All of the front but one cell, one cell beside it, and a right click that chooses nothing.
  const auto Left = *Front.begin();
  for (const auto &[x, y] : Front)
    if (std::pair(x, y) != Left)
      ClickCell(Qt::LeftButton, x, y);
  // The start point is 7 steps from the end point and this corner is 18, so it lies beyond any
  // front the wave needs. The assertion below confirms it.
  const std::pair Extra(7, 11);
  ASSERT_FALSE(Front.count(Extra));
  ClickCell(Qt::LeftButton, Extra.first, Extra.second);
  ClickCell(Qt::RightButton, 6, 6);
  CellSet Chosen = Front;
  Chosen.erase(Left);
  Chosen.insert(Extra);
  // Comparing the full set also shows that the right click at (6, 6) chose nothing.
  EXPECT_EQ(ShownAs(TExerciseMark::Chosen), Chosen);
  EXPECT_EQ(Picture().Image(), Before); // no disc, no obstacle
  ASSERT_TRUE(Exercise()->Active());
  EXPECT_EQ(Child<QAction>("UndoItem")->isEnabled(), CouldUndo);
  EXPECT_TRUE(ShowsThePicture(Chosen));
  // A second click un-chooses.
  ClickCell(Qt::LeftButton, 6, 6);
  ClickCell(Qt::LeftButton, 6, 6);
  EXPECT_EQ(ShownAs(TExerciseMark::Chosen), Chosen);

  Child<QPushButton>("CheckButton")->click();
  // Extra is the one cell too many and Left the one missed. Each chosen or expected cell then gets
  // one of three marks: Right, Wrong or Missed.
  EXPECT_EQ(Verdict(), QStringLiteral("Неверно. Лишних клеток: 1, пропущенных: 1."));
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 0 из 1"));
  CellSet Right = Front;
  Right.erase(Left);
  EXPECT_EQ(ShownAs(TExerciseMark::Right), Right);
  EXPECT_EQ(ShownAs(TExerciseMark::Wrong), (CellSet{Extra}));
  EXPECT_EQ(ShownAs(TExerciseMark::Missed), (CellSet{Left}));
  EXPECT_FALSE(Child<QPushButton>("CheckButton")->isEnabled());
  ClickCell(Qt::LeftButton, Left.first, Left.second); // checked: the answer stands
  EXPECT_EQ(ShownAs(TExerciseMark::Missed), (CellSet{Left}));

  Child<QPushButton>("RevealButton")->click();
  // Revealing repaints the whole front as Answer, both the cells that were Right and the one
  // Missed, while the wrong cell keeps its mark.
  EXPECT_EQ(ShownAs(TExerciseMark::Answer), Front);
  EXPECT_EQ(ShownAs(TExerciseMark::Wrong), (CellSet{Extra}));
  EXPECT_EQ(Verdict(), QStringLiteral("Ответ: клетки фронта %1 показаны на плате.").arg(k));
  // This question was already counted when it was checked, so revealing it adds no second try.
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 0 из 1"));
  EXPECT_EQ(Picture().Image(), Before);

  // The next front question, answered in full, is right.
  Child<QPushButton>("NextButton")->click();
  // Questions passed over on the way are not counted, which is why the score below ends at 1 of 2.
  AskUntil(TQuestionKind::Front);
  EXPECT_TRUE(ShownAs(TExerciseMark::Answer).empty());
  for (const auto &[x, y] : FrontOfBoard(Current().Front()))
    ClickCell(Qt::LeftButton, x, y);
  Child<QPushButton>("CheckButton")->click();
  EXPECT_EQ(Verdict(), QStringLiteral("Верно!"));
  EXPECT_EQ(ShownAs(TExerciseMark::Right), FrontOfBoard(Current().Front()));
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 1 из 2"));
}

TEST_F(MainFormExercise, TheNumberIsTypedInThePanel) {
  MakeBoard();
  Start();
  // Computed once for the whole test: the exercise does not alter the board, so the distances hold
  // for later questions too.
  const auto Distance = BreadthFirst(*Form->BoardCodes());
  AskUntil(TQuestionKind::Number);
  TPoint a = Current().Asked();
  const int Number = Distance[a.X][a.Y];
  ASSERT_GE(Number, 1);

  Child<QPushButton>("CheckButton")->click(); // nothing typed yet
  EXPECT_EQ(Verdict(), QStringLiteral("Введите число."));
  // Checking an empty field is not a try, so the total stays at 0.
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 0 из 0"));
  // One more than the true number is certain to be wrong. Return in the field does the work of
  // CheckButton.
  QTest::keyClicks(Child<QLineEdit>("AnswerEdit"), QString::number(Number + 1));
  QTest::keyClick(Child<QLineEdit>("AnswerEdit"), Qt::Key_Return);
  EXPECT_EQ(Verdict(), QStringLiteral("Неверно: в этой клетке не %1.").arg(Number + 1));
  EXPECT_EQ(ShownAs(TExerciseMark::Wrong), (CellSet{{a.X, a.Y}}));
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 0 из 1"));
  Child<QPushButton>("RevealButton")->click();
  EXPECT_EQ(Verdict(), QStringLiteral("Ответ: %1.").arg(Number));
  EXPECT_EQ(ShownAs(TExerciseMark::Answer), (CellSet{{a.X, a.Y}}));

  Child<QPushButton>("NextButton")->click();
  AskUntil(TQuestionKind::Number);
  // The wrong number typed earlier must not carry over into the next question.
  EXPECT_TRUE(Child<QLineEdit>("AnswerEdit")->text().isEmpty());
  a = Current().Asked();
  Child<QLineEdit>("AnswerEdit")->setText(QString::number(Distance[a.X][a.Y]));
  Child<QPushButton>("CheckButton")->click();
  EXPECT_EQ(Verdict(), QStringLiteral("Верно!"));
  EXPECT_EQ(ShownAs(TExerciseMark::Right), (CellSet{{a.X, a.Y}}));
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 1 из 2"));

  // Shown without an answer: a try that was not right.
  Child<QPushButton>("NextButton")->click();
  Child<QPushButton>("RevealButton")->click();
  // Unlike a reveal after a check, this one raises the total from 2 to 3, with the right answers
  // still at 1.
  EXPECT_EQ(Score(), QStringLiteral("Верных ответов: 1 из 3"));
}

TEST_F(MainFormExercise, LeavesThePictureTheHistoryAndTheNextRunAsTheyWere) {
  MakeBoard();
  const QImage Before = Picture().Image();
  const bool CouldUndo = Child<QAction>("UndoItem")->isEnabled(),
             CouldRedo = Child<QAction>("RedoItem")->isEnabled();
  Start();
  // The answers are fixed in advance and may be right or wrong; only their effect on the picture
  // and history matters here.
  for (int i = 0; i < 6; ++i) {
    if (Current().Kind() == TQuestionKind::Front) {
      ClickCell(Qt::LeftButton, 1, 0);
      ClickCell(Qt::LeftButton, 5, 5);
    } else {
      Child<QLineEdit>("AnswerEdit")->setText(QStringLiteral("3"));
    }
    Child<QPushButton>("CheckButton")->click();
    Child<QPushButton>("RevealButton")->click();
    EXPECT_EQ(Picture().Image(), Before);
    Child<QPushButton>("NextButton")->click();
  }
  QTest::keyClick(Form.get(), Qt::Key_F8);
  ASSERT_FALSE(Exercise()->Active());
  EXPECT_EQ(Picture().Image(), Before);
  EXPECT_EQ(Child<QAction>("UndoItem")->isEnabled(), CouldUndo);
  EXPECT_EQ(Child<QAction>("RedoItem")->isEnabled(), CouldRedo);

  Run();
  const QImage Routed = Picture().Image();
  // Kept as copies, because the second Run() below writes its own results into Cells and WaveNo.
  const TArray Waved = Cells;
  const int No = WaveNo;
  // Without this, two runs that did nothing would pass the comparison below.
  EXPECT_NE(Routed, Before);

  // The same board made afresh, without an exercise, routes the same.
  MakeBoard();
  // The starting pictures must match first, or a difference after the run would say nothing about
  // the exercise.
  ASSERT_EQ(Picture().Image(), Before);
  Run();
  EXPECT_EQ(Picture().Image(), Routed);
  EXPECT_EQ(Cells, Waved);
  EXPECT_EQ(WaveNo, No);

  // After the exercise the mouse places discs again.
  ClickCell(Qt::LeftButton, 7, 11);
  // Board() is indexed by row first, so cell (7, 11) is read as [11][7].
  EXPECT_EQ(Board()[11][7], 'R');
}

TEST_F(MainFormExercise, HidesTheWaveWhileItRuns) {
  // Two connections: Run routes one and keeps its wave on view, the other keeps its discs.
  New("2", "3");
  // The pairs lie on rows 0 and 10. The exercise needs a start and an end point still on the board
  // after Run(), and the pair left unrouted provides them.
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 2, 0);
  ClickCell(Qt::RightButton, 0, 10);
  ClickCell(Qt::LeftButton, 2, 10);
  Child<QAction>("ShowWaveItem")->setChecked(true);
  Run();
  ASSERT_NE(Image1->Wave(), nullptr);
  ASSERT_FALSE(ShowsThePicture()); // the numbers are on view

  Start();
  AskUntil(TQuestionKind::Number);
  const TPoint a = Current().Asked();
  // Only the asked cell may differ from the picture, so a wave number left in any other cell would
  // fail this.
  EXPECT_TRUE(ShowsThePicture({{a.X, a.Y}}));
  Child<QAction>("ReplayItem")->trigger(); // a replay shows nothing over the exercise either
  EXPECT_TRUE(ShowsThePicture({{a.X, a.Y}}));
  Child<QPushButton>("EndButton")->click();
  // The wave was only covered, not discarded: it comes back into view without another Run().
  ASSERT_NE(Image1->Wave(), nullptr);
  EXPECT_FALSE(ShowsThePicture());
}

TEST_F(MainFormExercise, EndsWhenTheBoardChanges) {
  MakeBoard();
  Start();
  Run(); // the question would no longer be the board's
  EXPECT_FALSE(Exercise()->Active());
  EXPECT_FALSE(Child<QAction>("ExerciseItem")->isChecked());
  EXPECT_TRUE(Exercise()->isHidden());
  // Row 3, column 4 is the start point, which read 'R' before the run and is now part of the
  // track.
  EXPECT_EQ(Board()[3][4], '#'); // the Run routed as ever

  // Takes the run back so that the discs return and an exercise can start again. The second Undo,
  // made during that exercise, reaches back into the edits of MakeBoard() and so changes the board
  // under the question.
  Child<QAction>("UndoItem")->trigger();
  Start();
  Child<QAction>("UndoItem")->trigger();
  EXPECT_FALSE(Exercise()->Active());
}

} // namespace
} // namespace lee::test

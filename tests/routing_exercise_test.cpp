// The wave exercise's rules: the fronts it asks about, the marks of an answer, the score.
#include "boards.h"
#include "routing/Exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lee::test {
namespace {

// A board with obstacles in the way: the start point is 7 steps from the end point, so the wave
// touches it in pass 6, after numbering (4, 3) with 7.
const std::vector<std::string> Detour = {
    "G.....",
    ".##...",
    "...#.R",
    "......",
};

// The cells of Rows that lie Distance steps from the nearest end point, by a plain queue.
std::vector<TPoint> AtDistance(const std::vector<std::string> &Rows, int Distance) {
  const TArray Codes = Board(Rows);
  const auto Dist = BreadthFirst(Codes);
  std::vector<TPoint> Cells;
  for (int x = 0; x < Cols(Codes); ++x)
    for (int y = 0; y < test::Rows(Codes); ++y)
      if (Dist[x][y] == Distance && Codes[x][y] == ccFree)
        Cells.push_back({x, y});
  return Cells;
}

std::set<std::pair<int, int>> AsSet(const std::vector<TPoint> &Cells) {
  std::set<std::pair<int, int>> s;
  for (const TPoint c : Cells)
    s.insert({c.X, c.Y});
  return s;
}

std::set<std::pair<int, int>> CellsMarked(const TExercise &e, TExerciseMark Mark) {
  std::set<std::pair<int, int>> s;
  for (int x = 0; x < e.Cols(); ++x)
    for (int y = 0; y < e.Rows(); ++y)
      if (e.Mark(x, y) == Mark)
        s.insert({x, y});
  return s;
}

TEST(Exercise, AsksOnlyAboutFrontsOfPassesTheWaveFinished) {
  const TArray Codes = Board(Detour);
  const TExercise e(Codes, 1);
  ASSERT_EQ(e.Refusal(), TExerciseRefusal::None);
  EXPECT_EQ(e.WaveNo(), 6);
  EXPECT_EQ(e.Number(4, 3), 7);
  EXPECT_EQ(e.Fronts(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (int k : e.Fronts())
    EXPECT_EQ(AsSet(e.FrontCells(k)), AsSet(AtDistance(Detour, k))) << "front " << k;

  int Fronts = 0, Numbers = 0;
  for (std::uint32_t Seed = 1; Seed <= 200; ++Seed) {
    TExercise r(Codes, Seed);
    for (int q = 0; q < 3; ++q, r.Next()) {
      if (r.Kind() == TQuestionKind::Front) {
        ++Fronts;
        EXPECT_NE(std::find(e.Fronts().begin(), e.Fronts().end(), r.Front()), e.Fronts().end())
            << "seed " << Seed << ": front " << r.Front();
        EXPECT_LE(r.Front(), r.WaveNo());
      } else {
        ++Numbers;
        const TPoint a = r.Asked();
        ASSERT_TRUE(r.HasCell(a));
        EXPECT_GE(r.Number(a.X, a.Y), 1) << "seed " << Seed;
        EXPECT_EQ(r.Number(a.X, a.Y), BreadthFirst(Codes)[a.X][a.Y]) << "seed " << Seed;
      }
    }
  }
  EXPECT_GT(Fronts, 0);
  EXPECT_GT(Numbers, 0);
}

TEST(Exercise, LeavesOutTheFrontOfThePassThatTouchedTheStart) {
  // Pass 1 numbers (0, 0), (0, 2) and (2, 0) with 2, then (1, 2) meets the start point before
  // (2, 1) numbers (3, 1): front 2 on the grid is not the front of the rule.
  const std::vector<std::string> Rows = {
      ".....",
      ".G...",
      "..R..",
      ".....",
  };
  const TExercise e(Board(Rows), 7);
  EXPECT_EQ(e.WaveNo(), 1);
  EXPECT_EQ(e.Number(0, 0), 2);
  EXPECT_EQ(e.Number(3, 1), TWaveModel::NotReached);
  EXPECT_EQ(e.Fronts(), (std::vector<int>{1}));
}

TEST(Exercise, AWalledOffBoardStillHasEveryFront) {
  const std::vector<std::string> Rows = {"G..#R"};
  const TExercise e(Board(Rows), 3);
  ASSERT_EQ(e.Refusal(), TExerciseRefusal::None);
  EXPECT_EQ(e.WaveNo(), LastWavePass);
  EXPECT_EQ(e.Fronts(), (std::vector<int>{1, 2}));
}

struct RefusalCase {
  const char *Name;
  std::vector<std::string> Rows;
  TExerciseRefusal Refusal;
};

class ExerciseRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ExerciseRefusal, AsksNothing) {
  const TExercise e(Board(GetParam().Rows), 1);
  EXPECT_EQ(e.Refusal(), GetParam().Refusal);
  EXPECT_TRUE(e.MarkedCells().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseRefusal,
    ::testing::Values(RefusalCase{"NoStart", {"G...", "...."}, TExerciseRefusal::NoStart},
                      RefusalCase{"NoEnd", {"R...", "...."}, TExerciseRefusal::NoEnd},
                      RefusalCase{"Empty", {"....", "...."}, TExerciseRefusal::NoStart},
                      // Pass 0 meets the start point before it numbers any cell.
                      RefusalCase{"StartNextToEnd", {"GR..", "#..."}, TExerciseRefusal::NoWave},
                      RefusalCase{"EndWalledIn", {"G#..", "#..R"}, TExerciseRefusal::NoWave}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct MarkingCase {
  const char *Name;
  int Front;
  std::vector<TPoint> Extra; // chosen beside the front
  std::vector<TPoint> Left;  // cells of the front not chosen
  TFrontVerdict Verdict;
};

class ExerciseMarking : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(ExerciseMarking, MarksTheChosenCellsAgainstTheRealFront) {
  const MarkingCase &c = GetParam();
  TExercise e(Board(Detour), 1);
  e.AskFront(c.Front);
  const std::vector<TPoint> Front = AtDistance(Detour, c.Front);
  const auto Left = AsSet(c.Left);
  for (const TPoint p : Front)
    if (!Left.count({p.X, p.Y})) {
      EXPECT_TRUE(e.Toggle(p));
    }
  for (const TPoint p : c.Extra)
    EXPECT_TRUE(e.Toggle(p));
  EXPECT_EQ(CellsMarked(e, TExerciseMark::Missed), (std::set<std::pair<int, int>>{}));

  EXPECT_EQ(e.CheckFront(), c.Verdict.Correct());
  const TFrontVerdict v = e.FrontVerdict();
  EXPECT_EQ(v.Right, c.Verdict.Right);
  EXPECT_EQ(v.Wrong, c.Verdict.Wrong);
  EXPECT_EQ(v.Missed, c.Verdict.Missed);
  EXPECT_EQ(CellsMarked(e, TExerciseMark::Wrong), AsSet(c.Extra));
  EXPECT_EQ(CellsMarked(e, TExerciseMark::Missed), Left);
  EXPECT_EQ(CellsMarked(e, TExerciseMark::Right).size(), Front.size() - Left.size());
  EXPECT_EQ(CellsMarked(e, TExerciseMark::Chosen).size(), 0u);
  // Checked: the answer is fixed.
  EXPECT_FALSE(e.Toggle(Front.front()));
  EXPECT_EQ(e.Right(), c.Verdict.Correct() ? 1 : 0);
  EXPECT_EQ(e.Tries(), 1);
}

// Front 3 of Detour is (3, 0), (1, 2) and (0, 3); (4, 0) is in front 4.
INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseMarking,
    ::testing::Values(MarkingCase{"AllRight", 3, {}, {}, {.Right = 3, .Wrong = 0, .Missed = 0}},
                      MarkingCase{"OneWrong", 3, {{4, 0}}, {}, {.Right = 3, .Wrong = 1}},
                      MarkingCase{"OneMissed", 3, {}, {{3, 0}}, {.Right = 2, .Missed = 1}},
                      // An obstacle and the start point are never in a front.
                      MarkingCase{"ObstacleAndStart",
                                  3,
                                  {{1, 1}, {5, 2}},
                                  {{0, 3}},
                                  {.Right = 2, .Wrong = 2, .Missed = 1}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Exercise, TheFixtureFrontIsAsTheRowsSay) {
  EXPECT_EQ(AsSet(AtDistance(Detour, 3)), (std::set<std::pair<int, int>>{{0, 3}, {1, 2}, {3, 0}}));
}

struct NumberCase {
  const char *Name;
  TPoint Cell;
  int Typed;
  bool Correct;
};

class ExerciseNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ExerciseNumber, ChecksTheTypedNumber) {
  const NumberCase &c = GetParam();
  TExercise e(Board(Detour), 1);
  e.AskNumber(c.Cell);
  EXPECT_EQ(e.Mark(c.Cell.X, c.Cell.Y), TExerciseMark::Asked);
  EXPECT_EQ(e.MarkedCells().size(), 1u);
  EXPECT_FALSE(e.Toggle({0, 1})); // clicks choose nothing in a number question
  EXPECT_EQ(e.CheckNumber(c.Typed), c.Correct);
  EXPECT_EQ(e.Mark(c.Cell.X, c.Cell.Y), c.Correct ? TExerciseMark::Right : TExerciseMark::Wrong);
  EXPECT_EQ(e.ShownNumber(c.Cell.X, c.Cell.Y), TExercise::NoNumber); // not given away
  EXPECT_EQ(e.Right(), c.Correct ? 1 : 0);
  EXPECT_EQ(e.Tries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Exercise, ExerciseNumber,
                         ::testing::Values(NumberCase{"Right", {4, 1}, 5, true},
                                           NumberCase{"OneShort", {4, 1}, 4, false},
                                           NumberCase{"NextToTheEnd", {1, 0}, 1, true},
                                           NumberCase{"Zero", {1, 0}, 0, false}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Exercise, ShowingTheAnswerShowsExactlyTheFront) {
  TExercise e(Board(Detour), 1);
  for (int k : e.Fronts()) {
    e.AskFront(k);
    e.Toggle({5, 3}); // in no front the wave made: a wrong guess stays marked wrong
    e.Reveal();
    const auto Expected = AsSet(AtDistance(Detour, k));
    EXPECT_EQ(CellsMarked(e, TExerciseMark::Answer), Expected) << "front " << k;
    for (const auto &[x, y] : Expected)
      EXPECT_EQ(e.ShownNumber(x, y), k);
    EXPECT_EQ(CellsMarked(e, TExerciseMark::Wrong), (std::set<std::pair<int, int>>{{5, 3}}));
    EXPECT_EQ(e.ShownNumber(5, 3), TExercise::NoNumber);
    EXPECT_FALSE(e.CheckFront()); // shown: no longer open
  }

  e.AskNumber({4, 3});
  e.Reveal();
  EXPECT_EQ(e.MarkedCells(), (std::vector<TPoint>{{4, 3}}));
  EXPECT_EQ(e.Mark(4, 3), TExerciseMark::Answer);
  EXPECT_EQ(e.ShownNumber(4, 3), BreadthFirst(Board(Detour))[4][3]);
}

TEST(Exercise, ScoresEachQuestionOnce) {
  TExercise e(Board(Detour), 1);
  e.AskFront(1);
  e.Toggle({1, 0});
  e.Toggle({0, 1});
  EXPECT_TRUE(e.CheckFront());
  EXPECT_FALSE(e.CheckFront()); // a second check does not count
  e.Reveal();                   // nor does showing a checked answer
  EXPECT_EQ(e.Right(), 1);
  EXPECT_EQ(e.Tries(), 1);

  e.AskNumber({2, 0});
  EXPECT_FALSE(e.CheckNumber(3));
  EXPECT_FALSE(e.CheckNumber(2)); // checked already: the first answer stands
  EXPECT_EQ(e.Right(), 1);
  EXPECT_EQ(e.Tries(), 2);

  e.AskFront(2);
  e.Reveal(); // given up: a try without a right answer
  EXPECT_EQ(e.Tries(), 3);

  e.AskNumber({2, 0}); // moved on without answering: not counted
  e.Next();
  EXPECT_TRUE(e.Open());
  EXPECT_TRUE(e.MarkedCells().size() <= 1u);
  EXPECT_EQ(e.Right(), 1);
  EXPECT_EQ(e.Tries(), 3);
}

TEST(Exercise, ChoosingTwiceUnchooses) {
  TExercise e(Board(Detour), 1);
  e.AskFront(2);
  EXPECT_TRUE(e.Toggle({2, 0}));
  EXPECT_EQ(e.Mark(2, 0), TExerciseMark::Chosen);
  EXPECT_TRUE(e.Toggle({2, 0}));
  EXPECT_EQ(e.Mark(2, 0), TExerciseMark::None);
  EXPECT_FALSE(e.Toggle({6, 0}));  // off the board
  EXPECT_FALSE(e.Toggle({-1, 0})); // off the board
  EXPECT_TRUE(e.MarkedCells().empty());
}

TEST(Exercise, LeavesTheCodesItWasGivenAlone) {
  const TArray Codes = Board(Detour);
  const TArray Before = Codes;
  const int WaveNoBefore = WaveNo;
  const TArray CellsBefore = Cells;
  TExercise e(Codes, 5);
  EXPECT_EQ(Codes, Before);
  EXPECT_EQ(WaveNo, WaveNoBefore);
  EXPECT_EQ(Cells, CellsBefore);
}

} // namespace
} // namespace lee::test

// The picture's history: steps undone and redone pixel for pixel, and what it keeps.
#include "surface/History.h"

#include <gtest/gtest.h>

#include <any>

namespace lee {
namespace {

constexpr TColor Black = 0x000000, Red = 0x0000FF, Green = 0x008000;

// A picture with a little drawn on it, so that steps have something to cover.
TBoardSurface Drawn(int W = 120, int H = 90) {
  TBoardSurface s(W, H);
  for (int x = 0; x < W; x += 21) {
    s.MoveTo(x, 0);
    s.LineTo(x, H);
  }
  return s;
}

TEST(History, UndoAndRedoOverlappingDrawingsExactly) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s);
  const QImage Start = s.Image();

  History.BeginStep();
  s.SetBrushColor(Red);
  s.Ellipse({2, 2, 21, 21});
  s.SetBrushColor(Black);
  s.FillRect({8, 8, 60, 13}); // over the disc
  s.Ellipse({44, 2, 63, 21});
  History.EndStep();
  const QImage First = s.Image();

  History.BeginStep();
  s.SetBrushColor(Green);
  s.FillRect({50, 0, 200, 40}); // partly off the picture
  History.EndStep();
  const QImage Second = s.Image();
  EXPECT_EQ(History.Steps(), 2u);

  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(s.Image(), First);
  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(s.Image(), Start);
  EXPECT_FALSE(History.Undo());
  EXPECT_FALSE(History.CanUndo());

  ASSERT_TRUE(History.Redo());
  EXPECT_EQ(s.Image(), First);
  ASSERT_TRUE(History.Redo());
  EXPECT_EQ(s.Image(), Second);
  EXPECT_FALSE(History.Redo());
  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(s.Image(), First);
}

TEST(History, ANewStepDropsWhatWasUndone) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s);
  History.BeginStep();
  s.SetBrushColor(Black);
  s.FillRect({1, 1, 21, 21});
  History.EndStep();
  ASSERT_TRUE(History.Undo());
  EXPECT_TRUE(History.CanRedo());
  History.BeginStep();
  s.FillRect({22, 1, 42, 21});
  History.EndStep();
  EXPECT_FALSE(History.CanRedo());
  EXPECT_FALSE(History.Redo());
}

TEST(History, StepsThatChangeNothingAreNotKept) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s);
  History.BeginStep();
  s.SetBrushColor(Black);
  s.FillRect({5, 5, 5, 9});       // empty
  s.FillRect({-30, -30, -1, -1}); // off the picture
  History.EndStep();
  EXPECT_EQ(History.Steps(), 0u);
  EXPECT_FALSE(History.CanUndo());
}

TEST(History, ChangesOutsideAStepAreNotRecorded) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s);
  s.SetBrushColor(Black);
  s.FillRect({1, 1, 21, 21});
  EXPECT_FALSE(History.Undo());
}

TEST(History, UndoEndsAnOpenStepFirst) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s);
  const QImage Start = s.Image();
  History.BeginStep();
  s.SetBrushColor(Black);
  s.FillRect({1, 1, 21, 21});
  EXPECT_TRUE(History.CanUndo());
  ASSERT_TRUE(History.Undo());
  EXPECT_FALSE(History.InStep());
  EXPECT_EQ(s.Image(), Start);
}

TEST(History, KeepsAtMostItsStepsAndBytes) {
  TBoardSurface s = Drawn();
  TPictureHistory FewSteps(s, TPictureHistory::DefaultMaxBytes, 3);
  s.SetBrushColor(Black);
  for (int i = 0; i < 5; ++i) {
    FewSteps.BeginStep();
    s.FillRect({i * 21 + 1, 1, i * 21 + 21, 21});
    FewSteps.EndStep();
  }
  EXPECT_EQ(FewSteps.Steps(), 3u);
  FewSteps.Clear();
  EXPECT_EQ(FewSteps.Steps(), 0u);
  EXPECT_EQ(FewSteps.Bytes(), 0u);
  EXPECT_FALSE(FewSteps.CanUndo());
}

// The picture last saved or opened is the clean one: undo and redo lead back to it, an open step
// that changed the picture leaves it, and a step that replaces the redo list holding it, or a
// trim that drops the step before it, loses it for good.
TEST(History, KnowsWhetherThePictureIsTheOneMarkedClean) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s, TPictureHistory::DefaultMaxBytes, 3);
  const auto Paint = [&](int x, TColor Colour = Black) {
    History.BeginStep();
    s.SetBrushColor(Colour);
    s.FillRect({x, 1, x + 20, 21});
    History.EndStep();
  };
  EXPECT_TRUE(History.IsClean()) << "a new picture";
  Paint(1);
  EXPECT_FALSE(History.IsClean());
  History.SetClean();
  EXPECT_TRUE(History.IsClean());
  History.BeginStep();
  EXPECT_TRUE(History.IsClean()) << "a step opened, nothing changed yet";
  s.FillRect({22, 1, 42, 21});
  EXPECT_FALSE(History.IsClean()) << "an open step that changed the picture";
  History.EndStep();
  ASSERT_TRUE(History.Undo());
  EXPECT_TRUE(History.IsClean());
  ASSERT_TRUE(History.Undo());
  EXPECT_FALSE(History.IsClean());
  ASSERT_TRUE(History.Redo());
  EXPECT_TRUE(History.IsClean());

  ASSERT_TRUE(History.Undo());
  Paint(43); // replaces the redo list, which held the clean picture
  EXPECT_FALSE(History.IsClean());
  ASSERT_TRUE(History.Undo());
  EXPECT_FALSE(History.IsClean()) << "back before it; the clean picture is gone";

  History.SetClean();
  for (int x = 1; x < 100; x += 21)
    Paint(x, Green); // five steps: the two oldest are dropped, the clean picture's among them
  while (History.Undo())
    EXPECT_FALSE(History.IsClean());

  History.Clear();
  EXPECT_TRUE(History.IsClean()) << "forgotten, as for a new picture";
}

TEST(History, DropsTheOldestStepsBeyondItsMemory) {
  TBoardSurface s = Drawn();
  TPictureHistory Small(s, 4000);
  std::size_t Largest = 0;
  for (int i = 0; i < 40; ++i) {
    Small.BeginStep();
    s.SetBrushColor(static_cast<TColor>(i * 0x0F1733));
    s.FillRect({i, 0, 120, 90});
    Small.EndStep();
    EXPECT_LE(Small.Bytes(), 4000u);
    Largest = std::max(Largest, Small.Steps());
  }
  EXPECT_GE(Largest, 2u);
  EXPECT_LT(Small.Steps(), 40u);
  // A step larger than the whole allowance is still kept while it is the latest.
  TPictureHistory Tiny(s, 10);
  Tiny.BeginStep();
  s.FillRect({0, 0, 120, 90});
  Tiny.EndStep();
  EXPECT_EQ(Tiny.Steps(), 1u);
  EXPECT_TRUE(Tiny.Undo());
}

// A new board is a step like any other: undo brings back the earlier picture at its size.
TEST(History, UndoesAStepThatChangedThePicturesSize) {
  TBoardSurface s = Drawn(120, 90);
  TPictureHistory History(s);
  s.SetBrushColor(Red);
  s.FillRect({3, 3, 30, 30});
  const QImage Earlier = s.Image();

  History.BeginStep();
  s.Reset(60, 150);
  s.SetBrushColor(Green);
  s.FillRect({0, 100, 60, 150});
  History.EndStep();
  const QImage Later = s.Image();
  ASSERT_EQ(History.Steps(), 1u);

  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(s.Image(), Earlier);
  ASSERT_TRUE(History.Redo());
  EXPECT_EQ(s.Image(), Later);
  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(s.Image(), Earlier);
  // A step at the earlier size after that undo works on its rectangles as before.
  History.BeginStep();
  s.SetBrushColor(Black);
  s.FillRect({50, 50, 60, 60});
  History.EndStep();
  EXPECT_FALSE(History.CanRedo());
  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(s.Image(), Earlier);
}

TEST(History, TellsItsObserverOnlyWhenUndoOrRedoChanges) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s);
  std::vector<std::pair<bool, bool>> Heard;
  History.SetStateObserver([&](bool CanUndo, bool CanRedo) {
    Heard.push_back({CanUndo, CanRedo});
  });
  const auto Step = [&] {
    History.BeginStep();
    s.SetBrushColor(Red);
    s.FillRect({1, 1, 9, 9});
    History.EndStep();
  };
  Step();
  Step(); // still undo only: nothing new to hear
  History.Undo();
  History.Undo();
  History.Redo();
  History.BeginStep(); // an open step can be undone, and hides the redo list
  History.EndStep();   // that changed nothing: the redo list is back
  History.Clear();
  EXPECT_EQ(Heard, (std::vector<std::pair<bool, bool>>{{false, false},
                                                       {true, false},
                                                       {true, true},
                                                       {false, true},
                                                       {true, true},
                                                       {true, false},
                                                       {true, true},
                                                       {false, false}}));
}

// A step's tag comes and goes with the step: the latest step done that has one speaks, an undone
// step's does not, a step that changed nothing keeps none, and the steps dropped for room leave
// the latest of theirs.
TEST(History, KeepsEachStepsTagWithTheStep) {
  TBoardSurface s = Drawn();
  TPictureHistory History(s, TPictureHistory::DefaultMaxBytes, 3);
  const auto Seen = [&History] {
    const std::any *Tag = History.LastTag();
    return Tag ? std::any_cast<int>(*Tag) : 0;
  };
  s.SetBrushColor(Black);
  int Cell = 0;
  const auto Step = [&](int Tag, bool Draws) {
    History.BeginStep();
    if (Tag)
      History.SetTag(Tag);
    EXPECT_EQ(Seen(), Tag ? Tag : Seen()); // an open step's tag speaks at once
    if (Draws) {
      s.FillRect({Cell * 21 + 1, 1, Cell * 21 + 21, 21});
      ++Cell;
    }
    History.EndStep();
  };
  EXPECT_EQ(History.LastTag(), nullptr);
  Step(1, true);
  Step(0, true);
  EXPECT_EQ(Seen(), 1);
  Step(2, true);
  EXPECT_EQ(Seen(), 2);
  ASSERT_TRUE(History.Undo());
  EXPECT_EQ(Seen(), 1);
  ASSERT_TRUE(History.Redo());
  EXPECT_EQ(Seen(), 2);
  Step(3, false);
  EXPECT_EQ(Seen(), 2);
  History.SetTag(4); // no step open
  EXPECT_EQ(Seen(), 2);
  Step(0, true); // steps 1 and then the untagged one are dropped for room
  Step(0, true);
  EXPECT_EQ(History.Steps(), 3u);
  while (History.Undo()) {
  }
  EXPECT_EQ(Seen(), 1);
  History.Clear();
  EXPECT_EQ(History.LastTag(), nullptr);
}

} // namespace
} // namespace lee

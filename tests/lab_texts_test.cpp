// The lab's status texts: counts of states and nets in the forms each language gives them.
#include "lab_boards.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabTexts.h"
#include "ui/services/Language.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <ostream>

namespace lee::lab::test {
namespace {

struct PluralCase {
  std::size_t N;
  const char *Russian; // N states after "после"
  const char *English;
  const char *RussianCut; // how the note on N replays cut after N states starts
  const char *EnglishCut;
};

void PrintTo(const PluralCase &C, std::ostream *Os) { *Os << C.N; }

// The windows' language as the program sets it at its start, Russian again after each case.
class LabPlurals : public ::testing::TestWithParam<PluralCase> {
protected:
  void SetUp() override { ApplyLanguage(TLanguage::Russian); }
  void TearDown() override { ApplyLanguage(TLanguage::Russian); }
};

// The note on N replays cut, after the routing's summary: its NetIDs 1 to N.
QString CutNote(std::size_t N) {
  QStringList Nets;
  for (std::size_t Id = 1; Id <= N; ++Id)
    Nets << QString::number(Id);
  const maze::Ranking Rank{.Routed = 3, .TotalCost = 40};
  const QString Note = RunNote(QString(), Rank, 30, false, Nets, N);
  EXPECT_TRUE(Note.startsWith(RoutingSummary(Rank, 30))) << Note.toStdString();
  EXPECT_TRUE(Note.contains(Nets.join(QStringLiteral(", ")))) << Note.toStdString();
  return Note.mid(RoutingSummary(Rank, 30).size());
}

// Russian has three forms by the last digits (1 and 21 but not 11; 2 to 4 but not 12 to 14;
// the rest), of which the genitive after "после" has two; English has two. The note on cut
// replays speaks of one replay or of several, however many there are.
TEST_P(LabPlurals, CountsTakeEachLanguagesForm) {
  const PluralCase &c = GetParam();
  EXPECT_EQ(StatesAfter(c.N), QString::fromUtf8(c.Russian));
  EXPECT_TRUE(CutNote(c.N).startsWith(QString::fromUtf8(c.RussianCut)))
      << CutNote(c.N).toStdString();
  ApplyLanguage(TLanguage::English);
  EXPECT_EQ(StatesAfter(c.N), QString::fromUtf8(c.English));
  EXPECT_TRUE(CutNote(c.N).startsWith(QString::fromUtf8(c.EnglishCut)))
      << CutNote(c.N).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lab, LabPlurals,
    ::testing::Values(PluralCase{1, "1 состояния", "1 state",
                                 "; повтор поиска цепи 1 обрезан после 1 состояния",
                                 "; the search replay of net 1 is cut after 1 state"},
                      PluralCase{2, "2 состояний", "2 states",
                                 "; повторы поиска обрезаны после 2 состояний у цепей 1, 2",
                                 "; the search replays are cut after 2 states for nets 1, 2"},
                      PluralCase{5, "5 состояний", "5 states",
                                 "; повторы поиска обрезаны после 5 состояний у цепей 1, 2,",
                                 "; the search replays are cut after 5 states for nets 1, 2,"},
                      PluralCase{11, "11 состояний", "11 states",
                                 "; повторы поиска обрезаны после 11 состояний у цепей 1,",
                                 "; the search replays are cut after 11 states for nets 1,"},
                      PluralCase{21, "21 состояния", "21 states",
                                 "; повторы поиска обрезаны после 21 состояния у цепей 1,",
                                 "; the search replays are cut after 21 states for nets 1,"},
                      PluralCase{22, "22 состояний", "22 states",
                                 "; повторы поиска обрезаны после 22 состояний у цепей 1,",
                                 "; the search replays are cut after 22 states for nets 1,"},
                      PluralCase{25, "25 состояний", "25 states",
                                 "; повторы поиска обрезаны после 25 состояний у цепей 1,",
                                 "; the search replays are cut after 25 states for nets 1,"}),
    [](const ::testing::TestParamInfo<PluralCase> &I) { return std::to_string(I.param.N); });

// A note reads as one line: its lead, the summary, then what stopped the run.
TEST(LabTexts, RunNoteIsLeadSummaryAndStop) {
  EXPECT_EQ(RunNote(RerouteLead(false), {.Routed = 2, .TotalCost = 17}, 3, true, {}, 0),
            QStringLiteral("перетрассировка не нашла лучшей трассировки: трассировано 2 из 3, "
                           "общая стоимость 17; остановлено"));
  EXPECT_EQ(RunNote(RerouteLead(true), {.Routed = 3, .TotalCost = 40}, 3, false, {}, 0),
            QStringLiteral("перетрассировка: трассировано 3 из 3, общая стоимость 40"));
}

// The status bar's note is the routing's shown: an edit of the routes drops it, undo and redo
// bring back the note of the routing they bring back.
TEST(LabTexts, TheRunsNoteIsTheNoteOfTheRoutingShown) {
  LabDocument D;
  D.Replace(Board7x4(), Nets7x4(), QStringLiteral("доска"));
  EXPECT_EQ(RunNoteOf(D), QString());
  D.RouteAll();
  const QString Routed = RunNoteOf(D);
  EXPECT_EQ(Routed, RoutingSummary(D));
  D.RipUp({0});
  EXPECT_EQ(RunNoteOf(D), QString());
  D.History().undo();
  EXPECT_EQ(RunNoteOf(D), Routed);
  D.History().undo();
  EXPECT_EQ(RunNoteOf(D), QString());
  D.History().redo();
  EXPECT_EQ(RunNoteOf(D), Routed);
  D.NewGrid(5, 5, 1, 1);
  EXPECT_EQ(RunNoteOf(D), QString());
  D.History().undo();
  EXPECT_EQ(RunNoteOf(D), Routed);
}

// A cancelled rip-up and reroute says so and what it kept: the routing it started from, which
// stays with its own note, or the better one it had found when the cancel came in refinement.
TEST(LabTexts, ACancelledRerouteSaysWhatItKept) {
  // Net 1 runs straight along row 1, which net 2 must cross; row 3 leaves net 1 a way round.
  const maze::Grid G = maze::test::AsciiGrid({".....", ".....", ".....", "....."},
                                             {"#####", "#####", "#####", "#####"}, 1, 1);
  LabDocument D;
  D.Replace(G, {{1, {0, 0, 1}, {0, 4, 1}}, {2, {0, 2, 0}, {0, 2, 2}}}, QStringLiteral("доска"));
  D.RouteAll();
  const QString Routed = RunNoteOf(D);
  const int Steps = D.History().count();

  std::atomic<bool> Cancel{true};
  LabDocument::RunRequest Q;
  Q.Reroute = true;
  Q.Cancel = &Cancel;
  RoutingRun Run = D.MakeRun(Q)();
  EXPECT_TRUE(Run.Cancelled);
  EXPECT_EQ(Run.Note, RerouteCancelledLead(false) + RoutingSummary(D));
  EXPECT_TRUE(D.TakeRun(std::move(Run)));
  EXPECT_EQ(D.History().count(), Steps);
  EXPECT_EQ(RunNoteOf(D), Routed);

  Cancel = false;
  Q.Progress = [&Cancel](const maze::RoutingProgress &P) {
    if (P.Phase == maze::RoutingPhase::Refinement)
      Cancel = true;
  };
  Run = D.MakeRun(Q)();
  EXPECT_TRUE(Run.Cancelled);
  ASSERT_TRUE(D.TakeRun(std::move(Run)));
  EXPECT_EQ(D.Rank().Routed, 2);
  EXPECT_EQ(RunNoteOf(D), RerouteCancelledLead(true) + RoutingSummary(D));
  D.History().undo();
  EXPECT_EQ(RunNoteOf(D), Routed);
}

} // namespace
} // namespace lee::lab::test

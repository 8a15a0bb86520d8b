// The lab's status texts: counts in the forms each language gives them.
#include "ui/Language.h"
#include "ui/lab/LabTexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

namespace lee::lab::test {
namespace {

struct PluralCase {
  std::size_t N;
  const char *Russian;
  const char *English;
};

void PrintTo(const PluralCase &C, std::ostream *Os) { *Os << C.N; }

// The windows' language as the program sets it at its start, Russian again after each case.
class LabPlurals : public ::testing::TestWithParam<PluralCase> {
protected:
  void SetUp() override { ApplyLanguage(TLanguage::Russian); }
  void TearDown() override { ApplyLanguage(TLanguage::Russian); }
};

// Russian has three forms by the last digits (1 and 21 but not 11; 2 to 4 but not 12 to 14;
// the rest), of which the genitive after "после" has two; English has two.
TEST_P(LabPlurals, StatesTakeEachLanguagesForm) {
  const PluralCase &c = GetParam();
  EXPECT_EQ(StatesAfter(c.N), QString::fromUtf8(c.Russian));
  ApplyLanguage(TLanguage::English);
  EXPECT_EQ(StatesAfter(c.N), QString::fromUtf8(c.English));
}

INSTANTIATE_TEST_SUITE_P(Lab, LabPlurals,
                         ::testing::Values(PluralCase{1, "1 состояния", "1 state"},
                                           PluralCase{2, "2 состояний", "2 states"},
                                           PluralCase{5, "5 состояний", "5 states"},
                                           PluralCase{11, "11 состояний", "11 states"},
                                           PluralCase{21, "21 состояния", "21 states"},
                                           PluralCase{22, "22 состояний", "22 states"},
                                           PluralCase{25, "25 состояний", "25 states"}),
                         [](const ::testing::TestParamInfo<PluralCase> &I) {
                           return std::to_string(I.param.N);
                         });

} // namespace
} // namespace lee::lab::test

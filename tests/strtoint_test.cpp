// Text-to-integer conversion: accepted texts with their values, refused texts with the message.
#include "routing/StrToInt.h"

#include <gtest/gtest.h>

namespace lee {
namespace {

struct Accepted {
  const char *Text;
  int Value;
};

// Covers optional leading blanks, then a sign, then a hexadecimal prefix: "-$10" is -(1 * 16 + 0)
// = -16.
class StrToIntAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, Value) { EXPECT_EQ(StrToInt(GetParam().Text), GetParam().Value); }

// The twenty-digit text with value 9 shows that length alone is no overflow. The lowest int is
// written as a subtraction because the literal 2147483648 does not fit an int. Cases are named by
// index since GoogleTest allows only letters, digits and underscores in a name.
INSTANTIATE_TEST_SUITE_P(
    StrToInt, StrToIntAccepts,
    ::testing::Values(Accepted{"2", 2}, Accepted{"15", 15}, Accepted{"07", 7}, Accepted{"0000", 0},
                      Accepted{"  12", 12}, Accepted{"+5", 5}, Accepted{"-1", -1},
                      Accepted{" -0", 0}, Accepted{"$1F", 31}, Accepted{"x10", 16},
                      Accepted{"X0a", 10}, Accepted{"0x7fffffff", 2147483647},
                      Accepted{"0XFf", 255}, Accepted{"-$10", -16},
                      Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", -2147483647 - 1},
                      Accepted{"00000000000000000009", 9}),
    [](const auto &Info) { return "Text" + std::to_string(Info.index); });

class StrToIntRefuses : public ::testing::TestWithParam<const char *> {};

// The message must quote the whole text unchanged, blanks included: "12 " gives "'12 ' is not a
// valid integer value".
TEST_P(StrToIntRefuses, WithMessage) {
  const std::string Text = GetParam();
  try {
    StrToInt(Text);
    // FAIL returns from the test, so a text that is wrongly accepted is reported once, with its
    // value in quotes.
    FAIL() << "accepted '" << Text << "'";
  } catch (const EConvertError &e) {
    EXPECT_EQ(std::string(e.what()), "'" + Text + "' is not a valid integer value");
  }
}

// The limits are tried one step too far on both sides, and 0x80000000 must be refused, not wrapped
// to a negative number. A trailing blank is refused although leading ones are accepted.
INSTANTIATE_TEST_SUITE_P(StrToInt, StrToIntRefuses,
                         ::testing::Values("", " ", "-", "+", "$", "0x", "a", "1a", "12 ", "1.5",
                                           "--1", "+-1", "2147483648", "-2147483649", "0x80000000",
                                           "99999999999999999999", "1 2", "$G",
                                           "\xd0\xb4\xd0\xb2\xd0\xb0"),
                         [](const auto &Info) { return "Text" + std::to_string(Info.index); });

} // namespace
} // namespace lee

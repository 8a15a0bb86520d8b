// Text-to-integer conversion with the platform's rules and its conversion error.
#include "routing/StrToInt.h"

#include <cstdint>

namespace lee {

namespace {

// Parses text left to right in one pass: blanks, sign, base prefix, then digits gathered into a
// 64-bit magnitude, with the sign applied last.
int DigitValue(char c, int Base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  // A digit too large for the base is refused too: 'a' is 10, so base 10 gives -1.
  return v < Base ? v : -1;
}

} // namespace

int StrToInt(const std::string &Text) {
  const auto Fail = [&Text]() -> int {
    throw EConvertError("'" + Text + "' is not a valid integer value");
  };

  std::size_t i = 0;
  while (i < Text.size() && Text[i] == ' ')
    ++i;

  bool Negative = false;
  if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
    Negative = Text[i] == '-';
    ++i;
  }

  int Base = 10;
  if (i < Text.size() && (Text[i] == '$' || Text[i] == 'x' || Text[i] == 'X')) {
    Base = 16;
    ++i;
  } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
    Base = 16;
    i += 2;
  }

  // Nothing is left after a lone sign or prefix, such as "-" or "0x".
  if (i == Text.size())
    return Fail();

  // The magnitude may reach 2^31 for the most negative value.
  const std::int64_t Limit = Negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t Value = 0;
  for (; i < Text.size(); ++i) {
    const int d = DigitValue(Text[i], Base);
    if (d < 0)
      return Fail();
    Value = Value * Base + d;
    // Testing after each digit keeps Value far below 64-bit overflow; 2147483648 fails, while
    // -2147483648 passes.
    if (Value > Limit)
      return Fail();
  }
  return static_cast<int>(Negative ? -Value : Value);
}

} // namespace lee

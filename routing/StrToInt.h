// Text-to-integer conversion with the platform's rules and its conversion error.
#pragma once

#include <stdexcept>
#include <string>

namespace lee {

// Raised when a text is not a 32-bit signed integer.
class EConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Converts Text to a 32-bit signed integer. Accepts leading blanks, one optional sign, leading
// zeros and a hexadecimal prefix ("$", "x", "X", "0x", "0X"). Throws EConvertError with the
// message "'<Text>' is not a valid integer value" for an empty text, any other character, or a
// value outside the 32-bit signed range.
int StrToInt(const std::string &Text);

} // namespace lee

#pragma once
// Numbers written by people in scripts and arguments, read strictly: what is not plainly a number
// (a sign, blanks, an exponent, "inf") is refused rather than half read.
#include <string_view>

namespace tesk {

// Digits only, within the range of long long.
bool readWholeNumber(std::string_view text, long long& value);
// An optional '-', digits and at most one '.': "12", "-3.5", ".5".
bool readPlainDecimal(std::string_view text, double& value);

}  // namespace tesk

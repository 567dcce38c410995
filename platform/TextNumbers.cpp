/*
 * Screens the characters first and leaves the conversion to std::from_chars, which alone would
 * also take forms such as "inf" or "1e5" for a double.
 */
#include "platform/TextNumbers.h"

#include <charconv>
#include <cmath>

namespace tesk {

namespace {
constexpr std::string_view Digits = "0123456789";

template <class T>
bool readWhole(std::string_view text, T& value) {
    // from_chars stops quietly at the first character it cannot use, so the end is checked too; a
    // value out of range comes back as an error.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

bool readWholeNumber(std::string_view text, long long& value) {
    return !text.empty() && text.find_first_not_of(Digits) == std::string_view::npos && readWhole(text, value);
}

bool readPlainDecimal(std::string_view text, double& value) {
    // The sign is dropped for the checks only; the conversion reads the full text. "-.5" gives
    // -0.5, while "-" and "." lack a digit and "1.2.3" has a second dot.
    std::string_view body = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    auto dot = body.find('.');
    bool plain = body.find_first_not_of("0123456789.") == std::string_view::npos &&
                 body.find_first_of(Digits) != std::string_view::npos &&
                 (dot == std::string_view::npos || body.find('.', dot + 1) == std::string_view::npos);
    return plain && readWhole(text, value) && std::isfinite(value);
}

}  // namespace tesk

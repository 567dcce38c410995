#include "shell/title/DigitDisplay.h"

#include <array>

#include "platform/MovieClip.h"

namespace tesk {

namespace {

constexpr int BlankFrame = 11;

// Writes the decimal digits of `value` from the units up into the named places; places
// beyond the number get `restFrame`, or are left alone when it is 0.
template <std::size_t N>
void drawDigits(Container& display, long long value, const std::array<const char*, N>& places, int restFrame) {
    std::string digits = std::to_string(value);
    for (std::size_t i = 0; i < N; ++i) {
        auto digit = display.child<MovieClip>(places[i]);
        if (!digit) continue;
        if (i < digits.size())
            digit->gotoAndStop(digits[digits.size() - 1 - i] - '0' + 1);
        else if (restFrame != 0)
            digit->gotoAndStop(restFrame);
    }
}

}  // namespace

namespace {

void drawScore(Container& display, long long value, int restFrame) {
    static constexpr std::array<const char*, 7> places{"one", "two", "three", "four", "five", "six", "seven"};
    static constexpr long long Max = 9'999'999;
    if (value < 0) return;
    drawDigits(display, value > Max ? Max : value, places, restFrame);
}

}  // namespace

void ScoreTextSet(Container& display, long long value) { drawScore(display, value, 0); }

void ScorePaddedSet(Container& display, long long value) { drawScore(display, value, 1); }

void StageNumSet(Container& display, long long value) {
    static constexpr std::array<const char*, 4> places{"one", "ten", "hund", "sou"};
    if (value < 0 || value > 9999) return;
    drawDigits(display, value, places, BlankFrame);
}

}  // namespace tesk

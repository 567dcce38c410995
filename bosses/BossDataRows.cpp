/*
 * Turns one comma-separated text row into integers, all or nothing: the first bad field, or too
 * few fields, is reported to stderr and yields no value, so a caller never receives part of a row.
 */
#include "bosses/BossDataRows.h"

#include <charconv>
#include <cstdio>

namespace tesk {

namespace {
void report(const std::string& file, std::size_t row, const std::string& why) {
    std::fprintf(stderr, "tesk: %s: row %zu skipped: %s\n", file.c_str(), row + 1, why.c_str());
}
}  // namespace

std::optional<std::vector<int>> readBossRow(const std::string& text, std::size_t minWords, const std::string& file,
                                            std::size_t row) {
    std::vector<int> words;
    std::size_t start = 0;
    // The bound is <= so that an empty last field is still read: "5," gives "5" and then "", which
    // is refused, and so is an empty row.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::size_t a = start, b = end;
        while (a < b && text[a] == ' ') ++a;
        while (b > a && text[b - 1] == ' ') --b;
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + a, text.data() + b, value);
        // from_chars stops at the first character it cannot use, so the ptr test is what refuses
        // "12x".
        if (a == b || ec != std::errc() || ptr != text.data() + b || value < 0 || value > 65535) {
            report(file, row, "\"" + text + "\" is not a list of whole numbers from 0 to 65535");
            return std::nullopt;
        }
        words.push_back(value);
        start = end + 1;
    }
    if (words.size() < minWords) {
        report(file, row,
               "it holds " + std::to_string(words.size()) + " numbers; the boss reads " + std::to_string(minWords));
        return std::nullopt;
    }
    return words;
}

}  // namespace tesk

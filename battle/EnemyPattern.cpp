/*
 * Splits comma-separated rows into text columns, then reads these back as typed rows and judges
 * each one. A faulty row is reported and marked but stays in the list, so a row's index is the
 * same in the columns and in the pattern.
 */
#include "battle/EnemyPattern.h"

#include <cstdio>
#include <cstdlib>

#include "core/Global.h"

namespace tesk {

namespace {
constexpr int Arrow = 1, Knife = 2, Special = 4, Axe = 5, Soldier = 0, RedSoldier = 8;

double number(const std::vector<std::string>& column, int row) {
    // A column shorter than the delay column reads as 0 from there on, as does a text that doesn't
    // start with a number.
    if (row >= static_cast<int>(column.size())) return 0;
    return std::strtod(column[static_cast<std::size_t>(row)].c_str(), nullptr);
}
}  // namespace

void EnemyData::addRow(const std::string& row) {
    std::size_t start = 0;
    for (auto& column : columns) {
        std::size_t comma = row.find(',', start);
        column.push_back(row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Once the commas run out, start rests at the end of the text and the remaining columns
        // get empty strings. "0,2" gives "0", "2" and three empty ones, which keeps the columns
        // equally long.
        start = comma == std::string::npos ? row.size() : comma + 1;
    }
    ++rows;
}

std::string EnemyPattern::fault(const Row& r) {
    if (r.kind < 0 || r.kind > 8) return "kind " + std::to_string(r.kind) + " is none of 0 to 8";
    if (r.share < 0) return "its share is below 0";
    // Leaves a soldier the entries 0 to 3 and 7 to 16.
    if ((r.kind == Soldier || r.kind == RedSoldier) && ((r.entry >= 4 && r.entry <= 6) || r.entry < 0 || r.entry > 16))
        return "a soldier has no entry " + std::to_string(r.entry);
    if (r.kind == Axe && !(r.entry == 0 || r.entry == 1 || r.entry == 2 || r.entry == 8 || r.entry == 9 || r.entry == 10))
        return "an axe has no entry " + std::to_string(r.entry);
    if (r.kind == Special && r.entry != 2 && r.entry != 8)
        return "the special enemy enters only at 2 or 8, not " + std::to_string(r.entry);
    // A blank speed was read as 0, so it is caught here as well.
    if ((r.kind == Arrow || r.kind == Knife) && r.speed <= 0) return "a thrown weapon at speed 0 or less never arrives";
    return "";
}

EnemyPattern EnemyPattern::read(const EnemyData& data, const std::string& source) {
    EnemyPattern p;
    const auto& c = data.columns;
    // The delay column decides how many rows there are.
    int rows = static_cast<int>(c[Global::G_ENEMY_FRAME].size());
    for (int i = 0; i < rows; ++i) {
        Row r;
        // The cast drops the fraction before the row is judged: "1.7" becomes kind 1.
        r.kind = static_cast<int>(number(c[Global::G_ENEMY_NAME], i));
        r.entry = static_cast<int>(number(c[Global::G_ENEMY_POS], i));
        r.speed = number(c[Global::G_ENEMY_SPEED], i);
        r.frame = static_cast<int>(number(c[Global::G_ENEMY_FRAME], i));
        r.share = number(c[Global::G_ENEMY_PER], i);
        r.kindText = std::to_string(r.kind);
        std::string why = fault(r);
        if (!why.empty()) {
            r.skipped = true;
            std::fprintf(stderr, "tesk: %s row %d skipped: %s\n", source.c_str(), i, why.c_str());
        }
        p.rows.push_back(r);
    }
    return p;
}

}  // namespace tesk

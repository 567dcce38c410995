#include "tools/pack-data/DataCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tesk {

namespace {
using Errors = std::vector<std::string>;

int cell(const DataTable& t, std::size_t row, std::size_t col) {
    return row < t.rows.size() && col < t.rows[row].size() ? static_cast<int>(t.rows[row][col]) : 0;
}

bool oneOf(int v, std::initializer_list<int> allowed) { return std::find(allowed.begin(), allowed.end(), v) != allowed.end(); }

void checkRecordCount(const DataTable& t, Errors& e) {
    if (static_cast<int>(t.rows.size()) < t.layout.minRecords)
        e.push_back(t.name + ": holds " + std::to_string(t.rows.size()) + " rows; the game needs at least " +
                    std::to_string(t.layout.minRecords));
}

// Entries each kind of wave member can use.
bool entryAllowed(int kind, int entry) {
    switch (kind) {
        case 0:
        case 8: return (entry >= 0 && entry <= 3) || (entry >= 7 && entry <= 16);
        case 1:
        case 2: return entry >= 0 && entry <= 10;
        case 3:
        case 4:
        case 6:
        case 7: return entry == 2 || entry == 8;
        case 5: return oneOf(entry, {0, 1, 2, 8, 9, 10});
        default: return false;
    }
}

void checkEnemyPattern(const DataTable& t, Errors& e) {
    int shares = 0;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        int kind = cell(t, r, 0), entry = cell(t, r, 1), share = cell(t, r, 4);
        if (kind < 0 || kind > 8) {
            e.push_back(t.where(r, 0) + ": kind " + std::to_string(kind) + " is not 0 to 8");
            continue;
        }
        if (!entryAllowed(kind, entry))
            e.push_back(t.where(r, 1) + ": kind " + std::to_string(kind) + " cannot enter at " + std::to_string(entry));
        if (kind == 4 && share != 0)
            e.push_back(t.where(r, 4) + ": the special enemy empties the gauge by itself; its share must be 0");
        shares += share;
    }
    if (!t.rows.empty()) {
        std::size_t last = t.rows.size() - 1;
        int kind = cell(t, last, 0), entry = cell(t, last, 1);
        if ((kind == 1 || kind == 2) && entry >= 4 && entry <= 6)
            e.push_back(t.where(last, 1) + ": the last row cannot be an arrow or knife on entries 4 to 6");
    }
    if (shares != 100)
        e.push_back(t.name + ": column 5: the shares add up to " + std::to_string(shares) + ", not 100");
}

// Kill counts from 0 to one past the last band's least all find a band: bands 1 to 4 by
// least <= kills <= most, band 5 by kills > least (or >= least when `lastInclusive`).
void checkBands(const DataTable& t, std::size_t first, bool lastInclusive, Errors& e) {
    int lastLeast = cell(t, first + 4, 0);
    for (int kills = 0; kills <= std::max(lastLeast, 0) + 1; ++kills) {
        bool matched = false;
        for (std::size_t b = 0; b < 4 && !matched; ++b)
            matched = cell(t, first + b, 0) <= kills && kills <= cell(t, first + b, 1);
        if (!matched) matched = lastInclusive ? kills >= lastLeast : kills > lastLeast;
        if (!matched) {
            e.push_back(t.where(first, 0) + ": a kill count of " + std::to_string(kills) + " matches no bonus band");
            return;
        }
    }
}

void checkRange(const DataTable& t, std::size_t rows, std::size_t col, int lo, int hi, const char* what, Errors& e) {
    for (std::size_t r = 0; r < rows; ++r) {
        int v = cell(t, r, col);
        if (v < lo || v > hi)
            e.push_back(t.where(r, col) + ": " + what + " " + std::to_string(v) + " is not " + std::to_string(lo) +
                        " to " + std::to_string(hi));
    }
}

void checkComboGames(const DataSet& d, Errors& e) {
    if (const auto* t = d.find(datafiles::paramater("ComboChance_Rengeki"))) {
        checkRange(*t, 8, 0, 1, 10, "arrows", e);
        checkBands(*t, 8, false, e);
    }
    if (const auto* t = d.find(datafiles::paramater("ComboChance_Iai"))) {
        checkRange(*t, 6, 0, 2, 5, "colours", e);
        checkBands(*t, 6, true, e);
    }
    if (const auto* t = d.find(datafiles::paramater("ComboChance_Shingan"))) {
        checkRange(*t, 8, 1, 1, 6, "targets", e);
        for (std::size_t r = 0; r < 8; ++r)
            if (cell(*t, r, 0) == 0) e.push_back(t->where(r, 0) + ": an advance of 0 never moves the pointer");
        checkBands(*t, 8, false, e);
    }
}

// The combo that opens a combo chance must be reachable by cutting the stage's wave.
void checkComboChance(const DataSet& d, Errors& e) {
    const auto* num = d.find(datafiles::paramater("ComboChance_Num"));
    if (!num) return;
    for (int stage = 1; stage <= datafiles::StageCount; ++stage)
        for (std::size_t di = 0; di < 3; ++di) {
            const auto& diff = datafiles::difficulties()[di];
            const auto* wave = d.find(datafiles::enemyPattern(stage, diff));
            if (!wave) continue;
            auto members = std::count_if(wave->rows.begin(), wave->rows.end(),
                                         [](const auto& row) { return static_cast<int>(row[0]) != 4; });
            int threshold = cell(*num, static_cast<std::size_t>(stage - 1), di);
            if (threshold > members)
                e.push_back(num->where(static_cast<std::size_t>(stage - 1), di) + ": a combo of " +
                            std::to_string(threshold) + " cannot be reached by the " + std::to_string(members) +
                            " enemies of stage " + std::to_string(stage) + " on " + diff);
        }
}

void checkHero(const DataSet& d, Errors& e) {
    const auto* t = d.find(datafiles::paramater("TeskParam"));
    if (!t) return;
    for (std::size_t r = 0; r < 3 && r < t->rows.size(); ++r)
        for (std::size_t c = 0; c < 4; ++c)
            if (cell(*t, r, c) == 0)
                e.push_back(t->where(r, c) + (c == 0 ? ": a life rate of 0" : ": a technique cost of 0") +
                            " divides by zero");
}

void checkBoss(const DataSet& d, Errors& e) {
    static const std::set<int> motions[] = {{1, 2, 3, 4, 5},          {1, 2, 3, 4, 5, 6, 7},  {1, 2, 3, 4, 5, 6, 7, 8},
                                            {1, 2, 3, 4, 5, 6},       {1, 2, 3, 4, 5, 9, 10, 11, 12}};
    for (int stage = 1; stage <= datafiles::StageCount; ++stage) {
        if (const auto* p = d.find(datafiles::bossParam(stage)))
            for (std::size_t r = 0; r < p->rows.size(); ++r)
                if (cell(*p, r, 0) == 0) e.push_back(p->where(r, 0) + ": a boss life of 0 divides by zero");
        for (const auto& diff : datafiles::difficulties()) {
            const auto* t = d.find(datafiles::bossPattern(stage, diff));
            if (!t) continue;
            const auto& ids = motions[stage - 1];
            for (std::size_t r = 0; r < t->rows.size(); ++r)
                if (!ids.count(cell(*t, r, 0)))
                    e.push_back(t->where(r, 0) + ": the stage " + std::to_string(stage) + " boss has no motion " +
                                std::to_string(cell(*t, r, 0)));
            for (std::size_t r = 1; r < t->rows.size(); ++r) {
                int before = cell(*t, r - 1, 2), now = cell(*t, r, 2);
                if (now > before)
                    e.push_back(t->where(r, 2) + ": threshold " + std::to_string(now) + " does not fall below " +
                                std::to_string(before) + " of the phase before");
            }
            if (!t->rows.empty()) {
                std::size_t last = t->rows.size() - 1;
                int threshold = cell(*t, last, 2);
                if (threshold != 0 && threshold != 1)
                    e.push_back(t->where(last, 2) + ": the last phase's threshold is " + std::to_string(threshold) +
                                ", not 0 or 1");
            }
        }
    }
    if (const auto* t = d.find(datafiles::paramater("Confront_Early_Param")))
        for (std::size_t r = 0; r < t->rows.size(); ++r)
            for (std::size_t c : {1u, 4u, 7u})
                if (cell(*t, r, c) > 20)
                    e.push_back(t->where(r, c) + ": " + std::to_string(cell(*t, r, c)) +
                                " projectiles; the early strike has room for 20");
}
}  // namespace

std::vector<std::string> checkDataSet(const DataSet& data) {
    Errors e;
    for (const auto& [path, table] : data.tables) {
        checkRecordCount(table, e);
        if (path.rfind("enemy_data/", 0) == 0) checkEnemyPattern(table, e);
    }
    checkHero(data, e);
    checkComboGames(data, e);
    checkComboChance(data, e);
    checkBoss(data, e);
    return e;
}

}  // namespace tesk

/*
 * Checks a decoded table against the rules for its path and repairs what a single cell can settle.
 * applyDataRules picks the rule functions by path, and each works through one Rules object that
 * writes a replacement into the records and logs it in the same step. Later checks therefore read
 * cells that earlier ones have already mended, so their order matters. Faults that span several
 * rows are only logged, with the records left as they are.
 */
#include "core/data/DataRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/data/DataFiles.h"

namespace tesk {

namespace {
using Problems = std::vector<DataProblem>;

// Holds references only, so the records and the problem list must outlive it.
class Rules {
public:
    Rules(DataRecords& records, Problems& problems) : records_(records), problems_(problems) {}

    std::size_t rows() const { return records_.size(); }
    // A whole number, 0 for a cell the record lacks or one that is no integer at all.
    int cell(std::size_t row, std::size_t col) const {
        // Reading a missing cell as 0 lets rules name fixed rows and columns without checking the
        // table's size first.
        if (row >= records_.size() || col >= records_[row].size()) return 0;
        double v = records_[row][col];
        // The bound keeps the cast inside int, where a larger double would be undefined behaviour;
        // a fraction is cut toward zero, so 2.7 reads as 2.
        return std::isfinite(v) && std::abs(v) < 1e9 ? static_cast<int>(v) : 0;
    }
    // A cell the record lacks is not created, yet the problem is still logged.
    void replace(std::size_t row, std::size_t col, int value, std::string message) {
        if (row < records_.size() && col < records_[row].size()) records_[row][col] = value;
        problems_.push_back({row, col, std::move(message), value});
    }
    void report(std::size_t row, std::size_t col, std::string message) {
        problems_.push_back({row, col, std::move(message), std::nullopt});
    }
    // Values of a column outside lo..hi take the nearer bound.
    void range(std::size_t firstRows, std::size_t col, int lo, int hi, const char* what) {
        // The row limit matters where one table holds two kinds of rows: in ComboChance_Rengeki
        // rows 0 to 7 are ranged and the bands start at row 8.
        for (std::size_t r = 0; r < firstRows && r < rows(); ++r) {
            int v = cell(r, col);
            if (v < lo || v > hi)
                replace(r, col, std::clamp(v, lo, hi),
                        std::string(what) + " " + std::to_string(v) + " is not " + std::to_string(lo) + " to " +
                            std::to_string(hi));
        }
    }
    // A row the table lacks is passed over. The test uses the truncated value, so 0.5 also counts
    // as 0 and becomes 1.
    void nonZero(std::size_t row, std::size_t col, const std::string& message) {
        if (row < rows() && cell(row, col) == 0) replace(row, col, 1, message);
    }

private:
    DataRecords& records_;
    Problems& problems_;
};

// Entries each kind of wave member can use; entry 2 serves every kind.
constexpr int EntryForAll = 2;
// Entry 2 is accepted for each kind from 0 to 8, so a row given EntryForAll passes this test
// afterwards.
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
        case 5: return entry == 0 || entry == 1 || entry == 2 || entry == 8 || entry == 9 || entry == 10;
        default: return false;
    }
}

// Column 0 is the kind, column 1 the entry and column 4 the share. The kind is settled first
// because the entry and share checks depend on it.
void enemyPattern(Rules& t) {
    int shares = 0;
    for (std::size_t r = 0; r < t.rows(); ++r) {
        int kind = t.cell(r, 0);
        if (kind < 0 || kind > 8) {
            t.replace(r, 0, 0, "kind " + std::to_string(kind) + " is not 0 to 8");
            // Without this the entry would be tested against the bad kind, which accepts no entry
            // at all.
            kind = 0;
        }
        int entry = t.cell(r, 1);
        if (!entryAllowed(kind, entry))
            t.replace(r, 1, EntryForAll, "kind " + std::to_string(kind) + " cannot enter at " + std::to_string(entry));
        // This comes before the sum so that a cleared share is not counted: shares of 60 and 40
        // beside a kind 4 row with 10 add up to 100, not 110.
        if (kind == 4 && t.cell(r, 4) != 0)
            t.replace(r, 4, 0, "the special enemy empties the gauge by itself; its share must be 0");
        shares += t.cell(r, 4);
    }
    // The guard keeps rows() - 1 from wrapping round on an empty table.
    if (t.rows() > 0) {
        std::size_t last = t.rows() - 1;
        // Both cells are read again because the loop above may have replaced them.
        int kind = t.cell(last, 0), entry = t.cell(last, 1);
        if ((kind == 1 || kind == 2) && entry >= 4 && entry <= 6)
            t.replace(last, 1, EntryForAll, "the last row cannot be an arrow or knife on entries 4 to 6");
    }
    if (shares != 100)
        t.report(DataProblem::AllRows, 4, "the shares add up to " + std::to_string(shares) + ", not 100");
}

// Kill counts from 0 to one past the last band's least all find a band: bands 1 to 4 by
// least <= kills <= most, band 5 by kills > least (or >= least when `lastInclusive`).
void bands(Rules& t, std::size_t first, bool lastInclusive) {
    // The fifth band has only a lower bound, in column 0 of the fifth row from `first`.
    int lastLeast = t.cell(first + 4, 0);
    // One past the last least is far enough, since band 5 takes every count above it. If band 4
    // ends at 8 and band 5 starts at 9 without being inclusive, a count of 9 matches nothing and
    // is reported.
    for (int kills = 0; kills <= std::max(lastLeast, 0) + 1; ++kills) {
        bool matched = false;
        for (std::size_t b = 0; b < 4 && !matched; ++b) matched = t.cell(first + b, 0) <= kills && kills <= t.cell(first + b, 1);
        if (!matched) matched = lastInclusive ? kills >= lastLeast : kills > lastLeast;
        if (!matched) {
            // Only the lowest unmatched count is reported.
            t.report(first, 0, "a kill count of " + std::to_string(kills) + " matches no bonus band");
            return;
        }
    }
}

void hero(Rules& t) {
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            t.nonZero(r, c, c == 0 ? "a life rate of 0 divides by zero" : "a technique cost of 0 divides by zero");
}

// The motions of each stage's boss, and those among them that a cut can cost the boss life by (passes
// cannot be cut; cut projectiles and the stage-2 armoured dive cost nothing).
struct BossMotions {
    std::set<int> all, costly;
};
// The stage counts from 1 to 5 and is not checked here; the caller's loop keeps it in range.
const BossMotions& bossMotions(int stage) {
    static const BossMotions motions[] = {{{1, 2, 3, 4, 5}, {3, 4, 5}},
                                          {{1, 2, 3, 4, 5, 6, 7}, {3, 4, 5}},
                                          {{1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5}},
                                          {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6}},
                                          {{1, 2, 3, 4, 5, 9, 10, 11, 12}, {9, 10, 11, 12}}};
    return motions[stage - 1];
}

// Column 0 is the motion and column 2 the threshold. Thresholds are put in falling order before
// rows are grouped, because a phase is found as a run of equal neighbours.
void bossPattern(Rules& t, int stage) {
    const auto& motions = bossMotions(stage);
    // Motion 1 is in every stage's set, so the replacement is valid for each boss.
    for (std::size_t r = 0; r < t.rows(); ++r)
        if (!motions.all.count(t.cell(r, 0)))
            t.replace(r, 0, 1, "the stage " + std::to_string(stage) + " boss has no motion " + std::to_string(t.cell(r, 0)));
    // Each row is compared with the already lowered row before it, so 70, 90, 80 becomes 70, 70,
    // 70. Equal values pass, as rows of one phase share a threshold.
    for (std::size_t r = 1; r < t.rows(); ++r) {
        int before = t.cell(r - 1, 2), now = t.cell(r, 2);
        if (now > before)
            t.replace(r, 2, before,
                      "threshold " + std::to_string(now) + " does not fall below " + std::to_string(before) +
                          " of the phase before");
    }
    if (t.rows() > 0) {
        std::size_t last = t.rows() - 1;
        int threshold = t.cell(last, 2);
        // Changing the last row can split it from its phase: 70, 70, 70 becomes 70, 70, 0, which
        // is then grouped as two phases.
        if (threshold != 0 && threshold != 1)
            t.replace(last, 2, 0, "the last phase's threshold is " + std::to_string(threshold) + ", not 0 or 1");
    }
    // Phases: consecutive rows of one threshold.
    for (std::size_t first = 0; first < t.rows();) {
        // Rows with thresholds 70, 70, 30, 0 give three phases: rows 0 to 1, row 2 and row 3.
        std::size_t last = first;
        while (last + 1 < t.rows() && t.cell(last + 1, 2) == t.cell(first, 2)) ++last;
        int threshold = t.cell(first, 2);
        bool lastPhase = last + 1 == t.rows();
        if (!lastPhase && (threshold == 0 || threshold == 1))
            t.report(first, 2, "a threshold of " + std::to_string(threshold) +
                                   " makes this phase the last; the phases after it are never reached");
        // A last phase of two rows or more never plays its final row.
        std::size_t played = lastPhase && last > first ? last - 1 : last;
        // Only rows that get played count: a last phase on rows 4 to 6 is judged by rows 4 and 5,
        // while a last phase of one row is judged by that row.
        bool costly = false;
        for (std::size_t r = first; r <= played; ++r) costly = costly || motions.costly.count(t.cell(r, 0));
        if (!costly)
            t.report(first, 0, "the phase of threshold " + std::to_string(threshold) +
                                   " plays no move that a cut can cost the boss life by; it never ends");
        first = last + 1;
    }
}
}  // namespace

// A path that no rule names comes back with an empty list and untouched records.
std::vector<DataProblem> applyDataRules(const std::string& path, DataRecords& records) {
    Problems problems;
    Rules t(records, problems);
    if (path.rfind("enemy_data/", 0) == 0) enemyPattern(t);
    if (path == datafiles::paramater("TeskParam")) hero(t);
    if (path == datafiles::paramater("ComboChance_Rengeki")) {
        t.range(8, 0, 1, 10, "arrows");
        bands(t, 8, false);
    }
    // Here the last band includes its own least, unlike in the other two combo tables.
    if (path == datafiles::paramater("ComboChance_Iai")) {
        t.range(6, 0, 2, 5, "colours");
        bands(t, 6, true);
    }
    // In this table column 0 of the first eight rows is the advance and column 1 the targets.
    if (path == datafiles::paramater("ComboChance_Shingan")) {
        t.range(8, 1, 1, 6, "targets");
        for (std::size_t r = 0; r < 8; ++r) t.nonZero(r, 0, "an advance of 0 never moves the pointer");
        bands(t, 8, false);
    }
    if (path == datafiles::paramater("Confront_Renda_Param"))
        for (std::size_t r = 0; r < t.rows(); ++r)
            for (std::size_t c : {2u, 5u, 8u}) t.nonZero(r, c, "a push of 0 never drives the pressure back");
    if (path == datafiles::paramater("Confront_Early_Param"))
        for (std::size_t r = 0; r < t.rows(); ++r)
            for (std::size_t c : {1u, 4u, 7u})
                if (t.cell(r, c) > 20)
                    t.replace(r, c, 20, std::to_string(t.cell(r, c)) + " projectiles; the early strike has room for 20");
    // The stage is found by building each stage's paths and comparing them, which also gives
    // bossPattern its stage number.
    for (int stage = 1; stage <= datafiles::StageCount; ++stage) {
        if (path == datafiles::bossParam(stage))
            for (std::size_t r = 0; r < t.rows(); ++r) t.nonZero(r, 0, "a boss life of 0 divides by zero");
        for (const auto& diff : datafiles::difficulties())
            if (path == datafiles::bossPattern(stage, diff)) bossPattern(t, stage);
    }
    return problems;
}

}  // namespace tesk

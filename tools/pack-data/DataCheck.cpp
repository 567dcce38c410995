/*
 * Looks for mistakes in a loaded data set and returns them as lines of text, an empty list when
 * there are none. checkDataSet collects errors, first table by table and then between the combo
 * chances and the enemy waves. dataSetWarnings is a separate pass over the boss patterns. Neither
 * changes the data.
 */
#include "tools/pack-data/DataCheck.h"

#include <algorithm>

#include "core/data/DataRules.h"

namespace tesk {

namespace {
using Errors = std::vector<std::string>;

// A row or column past the end counts as 0, so a short table does not break the checks that
// compare cells.
int cell(const DataTable& t, std::size_t row, std::size_t col) {
    return row < t.rows.size() && col < t.rows[row].size() ? static_cast<int>(t.rows[row][col]) : 0;
}

void checkRecordCount(const DataTable& t, Errors& e) {
    if (static_cast<int>(t.rows.size()) < t.layout.minRecords)
        e.push_back(t.name + ": holds " + std::to_string(t.rows.size()) + " rows; the game needs at least " +
                    std::to_string(t.layout.minRecords));
}

// The rules the loaders also apply, on a copy: the table itself is refused, not repaired.
void checkRules(const DataTable& t, Errors& e) {
    DataRecords rows = t.rows;
    for (const auto& p : applyDataRules(t.layout.path, rows))
        e.push_back((p.row == DataProblem::AllRows ? t.name + ": column " + std::to_string(p.column + 1)
                                                   : t.where(p.row, p.column)) +
                    ": " + p.message);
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
            // Rows with 4 in their first column do not count as enemies here: 30 rows with two of
            // them give 28, so a combo of 28 passes and one of 29 is reported.
            auto members = std::count_if(wave->rows.begin(), wave->rows.end(),
                                         [](const auto& row) { return static_cast<int>(row[0]) != 4; });
            // One row per stage, starting at row 0 for stage 1, and one column per difficulty. A
            // missing cell gives 0, which is not reported.
            int threshold = cell(*num, static_cast<std::size_t>(stage - 1), di);
            if (threshold > members)
                e.push_back(num->where(static_cast<std::size_t>(stage - 1), di) + ": a combo of " +
                            std::to_string(threshold) + " cannot be reached by the " + std::to_string(members) +
                            " enemies of stage " + std::to_string(stage) + " on " + diff);
        }
}
}  // namespace

std::vector<std::string> dataSetWarnings(const DataSet& data) {
    Errors w;
    // A one-row phase checks the threshold of the row after it, the last phase's 0 or 1, so the boss
    // stays in it until its defeat.
    for (int stage = 1; stage <= datafiles::StageCount; ++stage)
        for (const auto& diff : datafiles::difficulties()) {
            const auto* t = data.find(datafiles::bossPattern(stage, diff));
            if (!t || t->rows.size() < 2) continue;
            // Neighbouring rows with the same value in the third column form one phase. This walks
            // back to the first row of the last phase; reaching row 0 means there is just one.
            std::size_t lastStart = t->rows.size() - 1;
            while (lastStart > 0 && cell(*t, lastStart - 1, 2) == cell(*t, lastStart, 2)) --lastStart;
            if (lastStart == 0) continue;
            std::size_t before = lastStart - 1;
            // The phase before the last has one row if it starts the table or the row above it
            // differs. Values 50, 50, 20, 0, 0 give a warning for the 20; 50, 20, 20, 0 give none.
            if (before == 0 || cell(*t, before - 1, 2) != cell(*t, before, 2))
                w.push_back(t->where(before, 2) + ": a phase of one row just before the last keeps the boss in it; "
                                                  "the last phase is never reached");
        }
    return w;
}

std::vector<std::string> checkDataSet(const DataSet& data) {
    Errors e;
    for (const auto& [path, table] : data.tables) {
        checkRecordCount(table, e);
        checkRules(table, e);
    }
    checkComboChance(data, e);
    return e;
}

}  // namespace tesk

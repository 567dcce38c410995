/*
 * Loads a fixed list of parameter files in turn and copies each into shared static tables. The
 * callback of one load distributes its records and then requests the next file, until the last one
 * raises the completion flag. A file's position in the list is also its case number in Distribute,
 * so the two must be changed together. The tables fill one by one, so they are complete only once
 * the flag is up.
 */
#include "core/data/OtherParamBynary.h"

#include <array>

#include "core/Global.h"
#include "core/tables/OtherParam.h"
#include "core/tables/ScoreParam.h"

namespace tesk {

namespace {
constexpr std::array<const char*, 10> chain{"ItemParam",       "TeskParam",      "ComboChance_Rengeki",
                                            "ComboChance_Iai", "ComboChance_Shingan", "ComboChance_Num",
                                            "ComboRangeParam", "ComboPlusParam", "SlashScoreParam",
                                            "BossScoreParam"};

// Converts one record to whole numbers, cutting any fraction.
template <std::size_t N>
FixedArray<int, N> toArray(const std::vector<double>& record) {
    FixedArray<int, N> a;
    for (std::size_t i = 0; i < record.size(); ++i) a.set(static_cast<long long>(i), static_cast<int>(record[i]));
    return a;
}

// Clearing first keeps rows of an earlier load from remaining when the new file has fewer.
template <std::size_t R, std::size_t C>
void fillTable(FixedTable<R, C>& table, const DataRecords& records) {
    table.clear();
    for (std::size_t r = 0; r < records.size(); ++r) table.setRow(static_cast<long long>(r), toArray<C>(records[r]));
}

// A record the file lacks yields a fresh array instead of leaving the earlier values in place.
template <std::size_t N>
void fillArray(FixedArray<int, N>& array, const DataRecords& records, std::size_t r) {
    array = r < records.size() ? toArray<N>(records[r]) : FixedArray<int, N>{};
}

}  // namespace

int OtherParamBynary::StepCount() { return static_cast<int>(chain.size()); }

OtherParamBynary::OtherParamBynary() { Request(0); }

// The step is captured by value, so each callback knows its own file. With ten files, step 9 finds
// no successor and sets the flag.
void OtherParamBynary::Request(int step) {
    reader_.load(datafiles::paramater(chain[static_cast<std::size_t>(step)]), [this, step](const DataRecords& records) {
        Distribute(step, records);
        if (step + 1 < StepCount()) Request(step + 1);
        else comp_ = true;
    });
}

void OtherParamBynary::Distribute(int step, const DataRecords& records) {
    // A negative index makes the cases below leave the scores that depend on difficulty unchanged.
    const int difficulty = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    switch (step) {
        case 0:
            fillArray(OtherParam::FRUIT_PARAM_ARR, records, 0);
            fillArray(OtherParam::ONIGIRI_PARAM_ARR, records, 1);
            fillArray(OtherParam::MEAT_PARAM_ARR, records, 2);
            break;
        case 1:
            fillArray(OtherParam::EASY_TESK_PARAM_ARR, records, 0);
            fillArray(OtherParam::NORMAL_TESK_PARAM_ARR, records, 1);
            fillArray(OtherParam::HARD_TESK_PARAM_ARR, records, 2);
            break;
        case 2: fillTable(OtherParam::COMBO_RENGEKI_PARAM_ARR, records); break;
        case 3: fillTable(OtherParam::COMBO_IAI_PARAM_ARR, records); break;
        case 4: fillTable(OtherParam::COMBO_SHINGAN_PARAM_ARR, records); break;
        case 5: fillTable(OtherParam::COMBO_START_NUM, records); break;
        case 6: break;  // the range file is read and not used
        case 7:
            fillTable(ScoreParam::S_MIN_MAX_NUM_ARY, records);
            if (difficulty >= 0) {
                ScoreParam::G_COMBO_PLUS_ARR.clear();
                // Columns from 2 on hold one value per difficulty, so index 1 reads column 3; each
                // record must be wide enough for that.
                for (std::size_t r = 0; r < records.size(); ++r)
                    ScoreParam::G_COMBO_PLUS_ARR.set(static_cast<long long>(r),
                                                     static_cast<int>(records[r][static_cast<std::size_t>(2 + difficulty)]));
            }
            break;
        case 8:
            // Row 0 is the double slash and row 1 the triple; with fewer than two rows both keep
            // their old values.
            if (difficulty >= 0 && records.size() >= 2) {
                ScoreParam::G_DOUBLE_SLASH = records[0][static_cast<std::size_t>(difficulty)];
                ScoreParam::G_TRIPLE_SLASH = records[1][static_cast<std::size_t>(difficulty)];
            }
            break;
        case 9:
            ScoreParam::SCORE_BOSS_SUB.clear();
            ScoreParam::SCORE_BOSS_DEFEAT.clear();
            for (std::size_t r = 0; r < records.size(); ++r) {
                auto row = toArray<3>(records[r]);
                if (r < 5) ScoreParam::SCORE_BOSS_SUB.setRow(static_cast<long long>(r), row);
                else ScoreParam::SCORE_BOSS_DEFEAT.setRow(static_cast<long long>(r), row);
            }
            break;
        default: break;
    }
}

}  // namespace tesk

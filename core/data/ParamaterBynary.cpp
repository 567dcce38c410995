/*
 * Spreads one file of nine-word records over the static enemy tables. The pointer arrays turn a
 * word's position into its destination, while the record's number chooses the array and the slot
 * within it. The completion flag goes up only after all values are stored.
 */
#include "core/data/ParamaterBynary.h"

#include <array>

#include "core/tables/EnemyParam.h"

namespace tesk {

namespace {
using Columns = std::array<FixedArray<int, 5>*, 9>;
using ObjColumns = std::array<FixedArray<int, 4>*, 9>;

// Word order of every record: Easy score, attack, life, Normal ..., Hard ...
const Columns soldier{&EnemyParam::E_EASY_SCORE_ARY,   &EnemyParam::E_EASY_ATTACK_ARY,   &EnemyParam::E_EASY_LIFE_ARY,
                      &EnemyParam::E_NORMAL_SCORE_ARY, &EnemyParam::E_NORMAL_ATTACK_ARY, &EnemyParam::E_NORMAL_LIFE_ARY,
                      &EnemyParam::E_HARD_SCORE_ARY,   &EnemyParam::E_HARD_ATTACK_ARY,   &EnemyParam::E_HARD_LIFE_ARY};
const Columns redSoldier{
    &EnemyParam::E_P_EASY_SCORE_ARY,   &EnemyParam::E_P_EASY_ATTACK_ARY,   &EnemyParam::E_P_EASY_LIFE_ARY,
    &EnemyParam::E_P_NORMAL_SCORE_ARY, &EnemyParam::E_P_NORMAL_ATTACK_ARY, &EnemyParam::E_P_NORMAL_LIFE_ARY,
    &EnemyParam::E_P_HARD_SCORE_ARY,   &EnemyParam::E_P_HARD_ATTACK_ARY,   &EnemyParam::E_P_HARD_LIFE_ARY};
// Four slots per column match records 10 to 13.
const ObjColumns object{
    &EnemyParam::OBJ_EASY_SCORE_ARY,   &EnemyParam::OBJ_EASY_ATTACK_ARY,   &EnemyParam::OBJ_EASY_LIFE_ARY,
    &EnemyParam::OBJ_NORMAL_SCORE_ARY, &EnemyParam::OBJ_NORMAL_ATTACK_ARY, &EnemyParam::OBJ_NORMAL_LIFE_ARY,
    &EnemyParam::OBJ_HARD_SCORE_ARY,   &EnemyParam::OBJ_HARD_ATTACK_ARY,   &EnemyParam::OBJ_HARD_LIFE_ARY};
}  // namespace

ParamaterBynary::ParamaterBynary(int) {
    reader_.load(datafiles::paramater("Object_Paramater"), [this](const DataRecords& records) {
        Distribute(records);
        comp_ = true;
    });
}

// The reset comes first, so slots whose record or word is missing do not keep values from an
// earlier load.
void ParamaterBynary::Distribute(const DataRecords& records) {
    EnemyParam::reset();
    for (std::size_t r = 0; r < records.size() && r < 14; ++r) {
        const auto& record = records[r];
        for (std::size_t w = 0; w < 9 && w < record.size(); ++w) {
            int value = static_cast<int>(record[w]);
            // Record 7 is odd and goes to the red soldier's slot 3, and record 12 to object slot
            // 2; word 4 is the Normal attack in either case.
            if (r < 10) (r % 2 == 0 ? soldier : redSoldier)[w]->set(static_cast<long long>(r / 2), value);
            else object[w]->set(static_cast<long long>(r - 10), value);
        }
    }
}

}  // namespace tesk

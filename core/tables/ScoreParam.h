#pragma once
// Score rules: the cap, combo bonuses, multi-kill bonuses, boss scores, clear-bonus factors.
#include "core/FixedArray.h"

namespace tesk {

struct ScoreParam {
    ScoreParam() = delete;

    static constexpr int G_MAX_SCORE = 9999999;
    static inline int G_COMBO_PLUS = 0;
    // One row per combo level: [least combo, most combo, Easy bonus, Normal bonus, Hard bonus].
    static inline FixedTable<6, 5> S_MIN_MAX_NUM_ARY;
    // The bonus column of the difficulty current when "ComboPlusParam" was loaded.
    static inline FixedArray<int, 6> G_COMBO_PLUS_ARR;
    static inline double G_DOUBLE_SLASH = 100;
    static inline double G_TRIPLE_SLASH = 100;
    // Row = stage index: taken away when the finishing technique fails.
    static inline FixedTable<5, 3> SCORE_BOSS_SUB;
    // Row = stage + 4 (rows 5 to 9; 0 to 4 stay empty): added when the boss is defeated.
    static inline FixedTable<10, 3> SCORE_BOSS_DEFEAT;

    static constexpr int S_DIFF_EASY_BONUS_MULTI = 1;
    static constexpr double S_DIFF_NORMAL_BONUS_MULTI = 1.5;
    static constexpr int S_DIFF_HARD_BONUS_MULTI = 2;
    static constexpr int S_COMBO_MULTI_NUM = 100;
    static constexpr int S_LIFE_MULTI_NUM = 5;

    static void reset() {
        G_COMBO_PLUS = 0;
        S_MIN_MAX_NUM_ARY.clear();
        G_COMBO_PLUS_ARR.clear();
        G_DOUBLE_SLASH = 100;
        G_TRIPLE_SLASH = 100;
        SCORE_BOSS_SUB.clear();
        SCORE_BOSS_DEFEAT.clear();
    }
};

}  // namespace tesk

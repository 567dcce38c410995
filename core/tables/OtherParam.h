#pragma once
// Hero, healing items, combo chances and confrontations.
#include "core/FixedArray.h"

namespace tesk {

struct OtherParam {
    OtherParam() = delete;

    // [full life in life points, cost of technique level 1, 2, 3, damage per cut, gauge points per hit]
    static inline FixedArray<int, 6> EASY_TESK_PARAM_ARR, NORMAL_TESK_PARAM_ARR, HARD_TESK_PARAM_ARR;
    // [Easy life gain, Easy score, Normal life gain, Normal score, Hard life gain, Hard score]
    static inline FixedArray<int, 6> FRUIT_PARAM_ARR, ONIGIRI_PARAM_ARR, MEAT_PARAM_ARR;
    // Row = stage index, columns Easy, Normal, Hard: the combo that opens a combo chance.
    static inline FixedTable<5, 3> COMBO_START_NUM;
    // Level rows, then five end-bonus bands.
    static inline FixedTable<13, 4> COMBO_RENGEKI_PARAM_ARR;
    static inline FixedTable<11, 3> COMBO_IAI_PARAM_ARR;
    static inline FixedTable<13, 3> COMBO_SHINGAN_PARAM_ARR;
    static inline FixedArray<int, 9> STAGE1_CONFRONT_RENDA_ARR, STAGE2_CONFRONT_RENDA_ARR, STAGE4_CONFRONT_RENDA_ARR;
    static inline FixedArray<int, 9> STAGE3_CONFRONT_EARLY_ARR, STAGE5_CONFRONT_EARLY_ARR;

    static void reset() {
        for (auto* a : {&EASY_TESK_PARAM_ARR, &NORMAL_TESK_PARAM_ARR, &HARD_TESK_PARAM_ARR, &FRUIT_PARAM_ARR,
                        &ONIGIRI_PARAM_ARR, &MEAT_PARAM_ARR})
            a->clear();
        COMBO_START_NUM.clear();
        COMBO_RENGEKI_PARAM_ARR.clear();
        COMBO_IAI_PARAM_ARR.clear();
        COMBO_SHINGAN_PARAM_ARR.clear();
        for (auto* a : {&STAGE1_CONFRONT_RENDA_ARR, &STAGE2_CONFRONT_RENDA_ARR, &STAGE4_CONFRONT_RENDA_ARR,
                        &STAGE3_CONFRONT_EARLY_ARR, &STAGE5_CONFRONT_EARLY_ARR})
            a->clear();
    }
};

}  // namespace tesk

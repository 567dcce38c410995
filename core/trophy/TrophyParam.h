#pragma once
// The sixteen trophies: which are earned, which the companion server knows, the progress of
// the two collection trophies, and the checks that play calls when something happens.
#include <string>

#include "core/FixedArray.h"

namespace tesk {

struct TrophyParam {
    TrophyParam() = delete;

    static constexpr int T_EASY_CLEAR = 1;
    static constexpr int T_NORMAL_CLEAR = 2;
    static constexpr int T_HARD_CLEAR = 3;
    static constexpr int T_FIRST_COMBO_CAHANCE = 4;
    static constexpr int T_NO_CONTINUE = 5;
    static constexpr int T_ALL_TREANING = 6;
    static constexpr int T_RENGEKI_20_COMBO = 7;
    static constexpr int T_IAI_20_COMBO = 8;
    static constexpr int T_SHINGAN_20_COMBO = 9;
    static constexpr int T_ENDLESS_ONELOOP = 10;
    static constexpr int T_VUSK_USE = 11;
    static constexpr int T_QUARN_USE = 12;
    static constexpr int T_ZEPHAN_USE = 13;
    static constexpr int T_COMBO_30 = 14;
    static constexpr int T_ALL_LIFE_ITEM = 15;
    static constexpr int T_FIVE_THOUSAND = 16;
    static constexpr int TROPHY_COUNT = 16;

    static constexpr int T_TREANING_RENGEKI_PLAY = 0;
    static constexpr int T_TREANING_IAI_PLAY = 1;
    static constexpr int T_TREANING_SHINGAN_PLAY = 2;

    static constexpr int T_ORANE_GET = 0;
    static constexpr int T_PEAR_GET = 1;
    static constexpr int T_APPLE_GET = 2;
    static constexpr int T_ONIGIRI_GET = 3;
    static constexpr int T_MEAT_GET = 4;

    using TrophyArray = FixedArray<int, TROPHY_COUNT + 1>;  // by id; slot 0 unused

    static inline TrophyArray T_SUCCESS_ARR;
    // Trophies the companion server knows. Always its own array: an upload copies the values.
    static inline TrophyArray T_CONECT_SUCCESS_ARR;
    static inline FixedArray<int, 3> T_ALL_TREANING_CHK_ARR;
    static inline FixedArray<int, 5> T_ALL_LIFE_GET_CHK_ARR;
    static inline bool T_UPDATE_TROPHY = false;
    static inline bool T_UPDATE_DETAIL_TROPHY = false;

    static void FuncDiffClearChk(const std::string& difficulty, int continuesLeft);
    static void FuncNoContinueChk(int continuesLeft);
    static void FuncEndlessClearChk();
    static void FuncFirstComboCanceChk();
    static void FuncTreaningDiffChk(int kind);
    static void FuncAllTreaningChk();
    static void FuncGetLifeItemChk(const std::string& itemName);
    static void FuncAllLifeItemChk();
    static void FuncComboBorderGain(int kind, int kills);
    static void FuncSkillUseChk(int level);
    static void FuncBorderComboOverChk(int combo);
    static void FuncBorderScoreOverChk(int score);

    static void reset();

private:
    static void earn(int id);
};

}  // namespace tesk

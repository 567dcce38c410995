/*
 * Turns events of play into trophy marks. Each check tests its condition and passes an id to earn,
 * which marks the trophy once and raises T_UPDATE_TROPHY. The two collection trophies first gather
 * marks in arrays of their own, raise T_UPDATE_DETAIL_TROPHY, and are earned once every slot holds
 * 1. All state is static, and in this code only reset lowers the two flags.
 */
#include "core/trophy/TrophyParam.h"

#include <algorithm>
#include <array>

#include "core/Global.h"

namespace tesk {

namespace {
template <class A>
bool allMarked(const A& slots) {
    return std::all_of(slots.begin(), slots.end(), [](int v) { return v == 1; });
}
}  // namespace

void TrophyParam::earn(int id) {
    // A trophy already held leaves the flag alone, so repeated calls report no new change.
    if (T_SUCCESS_ARR[id] != 0) return;
    T_SUCCESS_ARR.set(id, 1);
    T_UPDATE_TROPHY = true;
}

void TrophyParam::FuncDiffClearChk(const std::string& difficulty, int continuesLeft) {
    if (Global::G_STORY_EPISODES < 5) return;
    if (difficulty == Global::G_DIFFICULTY_EASY) earn(T_EASY_CLEAR);
    else if (difficulty == Global::G_DIFFICULTY_NORMAL) earn(T_NORMAL_CLEAR);
    else if (difficulty == Global::G_DIFFICULTY_HARD) earn(T_HARD_CLEAR);
    // Reached with any difficulty string once five episodes are done, even one that matches none
    // of the three above.
    FuncNoContinueChk(continuesLeft);
}

void TrophyParam::FuncNoContinueChk(int continuesLeft) {
    if (continuesLeft >= 2) earn(T_NO_CONTINUE);
}

void TrophyParam::FuncEndlessClearChk() {
    if (Global::G_STORY_EPISODES >= 5 && Global::G_MODE_STATE == Global::G_ENDLESS_MODE) earn(T_ENDLESS_ONELOOP);
}

void TrophyParam::FuncFirstComboCanceChk() { earn(T_FIRST_COMBO_CAHANCE); }

void TrophyParam::FuncTreaningDiffChk(int kind) {
    if (T_SUCCESS_ARR[T_ALL_TREANING] != 0) return;
    if (kind >= Global::G_RENGEKI_MODE && kind <= Global::G_SHINGAN_MODE) {
        // The mode numbers have to run from 1 to 3 for kind - 1 to land on slots 0 to 2.
        T_ALL_TREANING_CHK_ARR.set(kind - 1, 1);
        T_UPDATE_DETAIL_TROPHY = true;
    }
    FuncAllTreaningChk();
}

void TrophyParam::FuncAllTreaningChk() {
    if (allMarked(T_ALL_TREANING_CHK_ARR)) earn(T_ALL_TREANING);
}

void TrophyParam::FuncGetLifeItemChk(const std::string& itemName) {
    if (T_SUCCESS_ARR[T_ALL_LIFE_ITEM] != 0) return;
    // The order gives the slot numbers and must match T_ORANE_GET to T_MEAT_GET: "apple" is found
    // at index 2. A name not listed marks nothing.
    static const std::array<const char*, 5> names{"orange", "pear", "apple", "onigiri", "meat"};
    auto it = std::find(names.begin(), names.end(), itemName);
    if (it != names.end()) {
        int slot = static_cast<int>(it - names.begin());
        // Picking up the same item again raises no flag.
        if (T_ALL_LIFE_GET_CHK_ARR[slot] == 0) {
            T_ALL_LIFE_GET_CHK_ARR.set(slot, 1);
            T_UPDATE_DETAIL_TROPHY = true;
        }
    }
    FuncAllLifeItemChk();
}

void TrophyParam::FuncAllLifeItemChk() {
    if (allMarked(T_ALL_LIFE_GET_CHK_ARR)) earn(T_ALL_LIFE_ITEM);
}

void TrophyParam::FuncComboBorderGain(int kind, int kills) {
    if (kills < 20) return;
    if (kind == Global::G_RENGEKI_MODE) earn(T_RENGEKI_20_COMBO);
    else if (kind == Global::G_IAI_MODE) earn(T_IAI_20_COMBO);
    else if (kind == Global::G_SHINGAN_MODE) earn(T_SHINGAN_20_COMBO);
}

void TrophyParam::FuncSkillUseChk(int level) {
    if (level == 1) earn(T_VUSK_USE);
    else if (level == 2) earn(T_QUARN_USE);
    else if (level == 3) earn(T_ZEPHAN_USE);
}

void TrophyParam::FuncBorderComboOverChk(int combo) {
    if (combo >= 30) earn(T_COMBO_30);
}

void TrophyParam::FuncBorderScoreOverChk(int score) {
    if (score >= 50000) earn(T_FIVE_THOUSAND);
}

void TrophyParam::reset() {
    T_SUCCESS_ARR.clear();
    T_CONECT_SUCCESS_ARR.clear();
    T_ALL_TREANING_CHK_ARR.clear();
    T_ALL_LIFE_GET_CHK_ARR.clear();
    T_UPDATE_TROPHY = false;
    T_UPDATE_DETAIL_TROPHY = false;
}

}  // namespace tesk

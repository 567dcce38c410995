/*
 * Keeps fixed HUD sizes and offsets as compile-time constants beside a group of writable doubles.
 * The doubles are static, so one set of values serves all code that reads them, and building
 * another HUD overwrites it. They start at 0 and go back to 0 in reset, so a layout must fill them
 * before reading them.
 */
#pragma once
// HUD layout numbers in design pixels; the second group is computed when a HUD is built.
namespace tesk {

struct UiParam {
    UiParam() = delete;

    static constexpr int UI_BASE_Y_PLUS = 20;
    static constexpr int UI_MENU_X = 10;
    static constexpr int UI_LIFE_BASE_W = 283, UI_LIFE_BASE_H = 35;
    // The bar is 11 narrower and 12 lower than its base of 283 by 35.
    static constexpr int UI_LIFE_BAR_W = 272, UI_LIFE_BAR_H = 23;
    static constexpr int UI_LIFE_BAR_POS_X = 0, UI_LIFE_BAR_POS_Y = 0;
    static constexpr int UI_SKIL_BASE_W = 283, UI_SKIL_BASE_H = 35;
    static constexpr int UI_SKIL_BAR_W = 272, UI_SKIL_BAR_H = 21;
    static constexpr int UI_SKIL_BAR_POS_X = 10;
    static constexpr int UI_SCORE_NUM_W = 30, UI_SCORE_NUM_H = 36;
    static constexpr int UI_SOCRE_POS_X = 215;
    static constexpr int UI_ENEMY_NUM_W = 30;
    static constexpr int UI_ENEMY_NUM_H = 36;
    static constexpr int UI_ENEMY_PER_W = 30, UI_ENEMY_PER_H = 36;
    static constexpr int UI_ENEMY_PER_INIT_H = 37;
    static constexpr int UI_ENEMY_POS_X = 495;
    static constexpr int UI_BACKGROUND_W = 720, UI_BACKGROUND_H = 1040;

    static inline double UI_GLOBAL_HEIGHT_RAITO = 0;
    static inline double UI_GLOBAL_HEIGHT = 0;
    static inline double UI_TOP_BASE_Y = 0;
    static inline double UI_BASE_X = 0;
    static inline double UI_BASE_Y = 0;
    static inline double UI_MENU_Y = 0;
    static inline double UI_LIFE_OBJ_POS_X = 0;
    static inline double UI_LIFE_OBJ_POS_Y = 0;
    static inline double UI_SKIL_OBJ_POS_X = 0;
    static inline double UI_SOCRE_POS_Y = 0;
    static inline double UI_ENEMY_POS_Y = 0;

    static void reset() {
        // The list holds addresses, so the loop writes to the members themselves. A computed field
        // left out of it would keep its old value through a reset.
        for (double* v : {&UI_GLOBAL_HEIGHT_RAITO, &UI_GLOBAL_HEIGHT, &UI_TOP_BASE_Y, &UI_BASE_X, &UI_BASE_Y,
                          &UI_MENU_Y, &UI_LIFE_OBJ_POS_X, &UI_LIFE_OBJ_POS_Y, &UI_SKIL_OBJ_POS_X, &UI_SOCRE_POS_Y,
                          &UI_ENEMY_POS_Y})
            *v = 0;
    }
};

}  // namespace tesk

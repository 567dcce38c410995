/*
 * A single list of sizes and names is expanded twice, once to declare the arrays as static members
 * and once to clear them, so the two cannot drift apart. The program shares one copy of each
 * array. EnemyBase picks a score, attack and life array by difficulty and reads all three at the
 * same row.
 */
#pragma once
// Foot soldiers (by stage) and thrown objects (knife, arrow, axe, barrel): score, attack and
// life per difficulty, filled from "Paramater/Object_Paramater.bin".
#include "core/FixedArray.h"

namespace tesk {

// An array added here is declared and reset with no other edit: X(5, NAME) becomes a member of
// five ints and a clear() call.
#define TESK_ENEMY_PARAM_ARRAYS(X)                                                              \
    X(5, E_EASY_SCORE_ARY) X(5, E_EASY_ATTACK_ARY) X(5, E_EASY_LIFE_ARY)                        \
    X(5, E_NORMAL_SCORE_ARY) X(5, E_NORMAL_ATTACK_ARY) X(5, E_NORMAL_LIFE_ARY)                  \
    X(5, E_HARD_SCORE_ARY) X(5, E_HARD_ATTACK_ARY) X(5, E_HARD_LIFE_ARY)                        \
    X(5, E_P_EASY_SCORE_ARY) X(5, E_P_EASY_ATTACK_ARY) X(5, E_P_EASY_LIFE_ARY)                  \
    X(5, E_P_NORMAL_SCORE_ARY) X(5, E_P_NORMAL_ATTACK_ARY) X(5, E_P_NORMAL_LIFE_ARY)            \
    X(5, E_P_HARD_SCORE_ARY) X(5, E_P_HARD_ATTACK_ARY) X(5, E_P_HARD_LIFE_ARY)                  \
    X(4, OBJ_EASY_SCORE_ARY) X(4, OBJ_EASY_ATTACK_ARY) X(4, OBJ_EASY_LIFE_ARY)                  \
    X(4, OBJ_NORMAL_SCORE_ARY) X(4, OBJ_NORMAL_ATTACK_ARY) X(4, OBJ_NORMAL_LIFE_ARY)            \
    X(4, OBJ_HARD_SCORE_ARY) X(4, OBJ_HARD_ATTACK_ARY) X(4, OBJ_HARD_LIFE_ARY)

struct EnemyParam {
    EnemyParam() = delete;

#define TESK_ENEMY_PARAM_DECLARE(n, name) static inline FixedArray<int, n> name;
    TESK_ENEMY_PARAM_ARRAYS(TESK_ENEMY_PARAM_DECLARE)
#undef TESK_ENEMY_PARAM_DECLARE

    static void reset() {
#define TESK_ENEMY_PARAM_RESET(n, name) name.clear();
        TESK_ENEMY_PARAM_ARRAYS(TESK_ENEMY_PARAM_RESET)
#undef TESK_ENEMY_PARAM_RESET
    }
};

}  // namespace tesk

/*
 * Declares the shared state from one macro list, which the struct expands into static fields and
 * reset() expands again into assignments, so an entry added to the list gets both. A write is a
 * plain assignment that notifies nobody; a reader sees whatever was stored last. The stage pointer
 * and width launch as null and 0 and are filled by init(), which must therefore run before they
 * are used and again after reset(). The constants below the fields name numbers and texts those
 * fields take; they stand outside the list, so reset() leaves them alone.
 */
#pragma once
// The game state every subsystem shares: static fields only, read and written directly.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

// Incomplete types are enough here: the list holds a raw Stage pointer and shared_ptrs to
// BitmapData, and a shared_ptr binds its deleter where it is created. Code that looks inside
// either type must include its header.
class BitmapData;
class Stage;

// type, name, launch value
#define TESK_GLOBAL_FIELDS(X)                                              \
    /* stage and screen */                                                 \
    X(Stage*, _stage, nullptr)                                             \
    X(double, G_STAGE_WIDTH, 0)                                            \
    X(double, G_RESOLUTION_X, 0)                                           \
    X(double, G_RESOLUTION_Y, 0)                                           \
    X(double, G_MIN_STAGE_HEIGHT, 855)                                     \
    X(bool, G_IPHONE5_FLAG, false)                                         \
    X(bool, G_IOS_PUB_FLAG, false)                                         \
    /* modes */                                                            \
    X(int, G_MODE_STATE, 0)                                                \
    X(int, G_MAIN_STATE, 0)                                                \
    X(int, COMBO_NUM, 0)                                                   \
    X(int, G_COMOBO_NUMBER, 0)                                             \
    /* stage and difficulty */                                             \
    X(int, G_STORY_EPISODES, 1)                                            \
    X(std::string, G_DIFFICULTY_STRING, "Normal")                          \
    /* run, fall and continue */                                           \
    X(int, G_GAMEOVER_STATE, 0)                                            \
    X(int, G_CONTINUE_NUM, 2)                                              \
    X(int, G_CONTINUE_BOSS_LIFE, -1)                                       \
    X(double, G_CONTINUE_BOSS_LIFE_PER, -1)                                \
    X(int, G_PATERN_NUM, 0)                                                \
    X(double, G_NOW_ENEMY_NUM, 0)                                          \
    X(double, G_MAX_ENEMY, 100)                                            \
    X(int, G_MIN_SCORE, 0)                                                 \
    /* scores and rankings */                                              \
    X(int, G_EASY_SCORE, 0)                                                \
    X(int, G_NORMAL_SCORE, 0)                                              \
    X(int, G_HARD_SCORE, 0)                                                \
    X(int, G_EASY_HIGHSCORE, 0)                                            \
    X(int, G_NORMAL_HIGHSCORE, 0)                                          \
    X(int, G_HARD_HIGHSCORE, 0)                                            \
    X(int, G_ENDLESS_SCORE, 0)                                             \
    X(int, G_ENDLESS_HISCORE_RANK_1, 0)                                    \
    X(int, G_ENDLESS_HISCORE_RANK_2, 0)                                    \
    X(int, G_ENDLESS_HISCORE_RANK_3, 0)                                    \
    X(int, G_ENDLESS_STAGE_NUM, 1)                                         \
    X(int, G_ENDLESS_STAGE_NUM_RANK_1, 1)                                  \
    X(int, G_ENDLESS_STAGE_NUM_RANK_2, 1)                                  \
    X(int, G_ENDLESS_STAGE_NUM_RANK_3, 1)                                  \
    X(int, G_NOW_SOCRE, 0)                                                 \
    /* hero numbers and battle tuning */                                   \
    X(int, G_MAX_LIFE_RATE, 1000)                                          \
    X(int, G_TESK_ATTACK, 0)                                               \
    X(int, G_TESK_SKILL_1, 0)                                              \
    X(int, G_TESK_SKILL_2, 0)                                              \
    X(int, G_TESK_SKILL_3, 0)                                              \
    X(int, G_TESK_SKILL_UP_NUM, 0)                                         \
    X(int, G_COMBO_START_NUM, 0)                                           \
    /* battle bookkeeping */                                               \
    X(int, G_SKILL_LEVEL, 0)                                               \
    X(bool, G_SKILL_FLAG, false)                                           \
    X(int, G_ENEMY_ALL_NUM, 0)                                             \
    X(bool, G_MOFFIN_DELETE, false)                                        \
    X(int, G_TESK_CHILD_INDEX, 0)                                          \
    /* pause, menu and focus */                                            \
    X(bool, G_PAUSE_FLAG, false)                                           \
    X(bool, G_MENU_BACK_FLAG, false)                                       \
    X(bool, G_MENU_PUSH_FLAG, false)                                       \
    X(bool, G_MENU_OPEN_FLAG, false)                                       \
    X(bool, G_ACTIVE_MODE, true)                                           \
    X(bool, G_INIT_INVOKE_FLAG, false)                                     \
    X(bool, G_INIT_BGM_FLAG, false)                                        \
    /* sound settings */                                                   \
    X(double, G_VOLUME_NUM, 1)                                             \
    X(int, G_SOUND_FLAG, -1)                                               \
    /* first run, terms and review prompt */                               \
    X(bool, G_GAME_INIT_FLAG, false)                                       \
    X(int, G_POLICY_BTN_REGIST, 1)                                         \
    X(int, G_REVIEW_FLAG, 1)                                               \
    X(std::optional<double>, G_INIT_SAVE_DATE, std::nullopt)               \
    X(bool, G_GAME_PLAY_FLAG, false)                                       \
    X(bool, G_DEBUG_FLAG, true)                                            \
    /* companion service and house adverts */                              \
    X(std::string, G_DEVICE_ID, "")                                        \
    X(bool, G_DIALOG_OPEN, false)                                          \
    X(bool, G_VRIM_BUTTON_TOUCH, false)                                    \
    X(bool, G_RANKING_SEND, false)                                         \
    X(bool, G_TROPHY_SEND, false)                                          \
    X(bool, G_CONECT_SUCESS_FLAG, false)                                   \
    X(std::vector<std::shared_ptr<BitmapData>>, G_ADMOB_IMAGE_LOADER, {}) \
    X(std::vector<std::string>, G_ADMOB_IMAGE_URL, {})                     \
    X(int, G_ADMOB_NUNMBER, 0)                                             \
    X(bool, G_ADMOB_GET_COMP, false)

struct Global {
    // The struct serves as a named scope with static members only, and the deleted constructor
    // turns an accidental Global object into a compile error.
    Global() = delete;

// The entry X(int, G_CONTINUE_NUM, 2) becomes "static inline int G_CONTINUE_NUM = 2;". The inline
// gives all source files that include this header one common object, with no separate definition
// to keep in step. A type or value in the list must not hold a bare comma, as in a two-parameter
// template, because the preprocessor would split it into extra arguments.
#define TESK_GLOBAL_DECLARE(type, name, value) static inline type name = value;
    // The value is pasted both here as an initializer and in reset() as the right side of an
    // assignment, so it must be valid in both places; {} and std::nullopt are.
    TESK_GLOBAL_FIELDS(TESK_GLOBAL_DECLARE)
#undef TESK_GLOBAL_DECLARE

    // The design screen; layouts scale by resolution over these.
    static constexpr double G_IOS_STAGE_WIDTH = 640;
    // A resolution of 1280 by 1920, for example, gives a factor of 2 on both axes (1280 / 640 and
    // 1920 / 960); other proportions give two different factors.
    static constexpr double G_IOS_STAGE_HEIGHT = 960;

    // G_MODE_STATE
    static constexpr int G_STORY_MODE = 1;
    // The mode codes begin at 1, so the launch value 0 of G_MODE_STATE equals none of them until a
    // mode is stored.
    static constexpr int G_TREANING_MODE = 2;
    static constexpr int G_ENDLESS_MODE = 3;
    static constexpr int G_TITLE_MODE = 4;
    static constexpr int G_LOGO_MODE = 5;

    // G_MAIN_STATE (and, for 1 and 3, G_GAMEOVER_STATE)
    static constexpr int G_START_MODE = 0;
    // These are plain ints, so the compiler does not notice a constant compared with the wrong
    // field: G_ENEMY_MODE, G_STORY_MODE, G_RENGEKI_MODE and G_ENEMY_POS are all 1.
    static constexpr int G_ENEMY_MODE = 1;
    static constexpr int G_COMBO_MODE = 2;
    // G_GAMEOVER_STATE shares this number and that of G_ENEMY_MODE, so renumbering either one
    // changes the meaning of two fields. Its launch value 0 equals neither.
    static constexpr int G_BOSS_MODE = 3;
    static constexpr int G_FINISH_MODE = 4;
    static constexpr int G_RESULT_MODE = 5;
    static constexpr int G_CUTIN_MODE = 6;
    static constexpr int G_CONFRONT_MODE = 7;

    // COMBO_NUM
    static constexpr int G_RENGEKI_MODE = 1;
    static constexpr int G_IAI_MODE = 2;
    // The combo codes also begin at 1, so COMBO_NUM at its launch value 0 selects none of the
    // three.
    static constexpr int G_SHINGAN_MODE = 3;

    // The spelling matters beyond comparison: the difficulty text is pasted into the names of the
    // pattern files, and datafiles::difficulties() repeats the three words. Changing one here
    // alone would build a path that layoutOf() does not find. Compare these with a std::string, as
    // difficultyIndex() does; == between two const char pointers compares addresses, not text.
    static constexpr const char* G_DIFFICULTY_EASY = "Easy";
    // G_DIFFICULTY_STRING launches with this same text written out in the list, so the two must
    // change together for difficultyIndex() to give 1 after a reset.
    static constexpr const char* G_DIFFICULTY_NORMAL = "Normal";
    static constexpr const char* G_DIFFICULTY_HARD = "Hard";

    static constexpr int G_MAX_LIFE = 272;
    static constexpr int G_CORIV_NUM = 600;
    static constexpr int G_COMBO_TEXT = 4;

    // Slots of the enemy-data array the stage bootstrap hands to the battle.
    static constexpr int G_ENEMY_NAME = 0;
    // These slots are array positions, so whoever fills the array and whoever reads it must agree
    // on them; a slot inserted in the middle shifts the ones after it.
    static constexpr int G_ENEMY_POS = 1;
    static constexpr int G_ENEMY_SPEED = 2;
    static constexpr int G_ENEMY_FRAME = 3;
    static constexpr int G_ENEMY_PER = 4;
    // The highest slot is 5, so an array that carries all of them needs at least six entries.
    static constexpr int G_ENEMY_NUM = 5;
    static constexpr int G_STORY_NUM = 2;

    // 0 for "Easy", 1 for "Normal", 2 for "Hard", -1 for any other text.
    static int difficultyIndex(const std::string& difficulty);

    // Keeps the stage and its design width (never the window's).
    static void init(Stage& stage);
    // Every field back to its launch value (the state is static; tests start from here).
    static void reset();
};

}  // namespace tesk

/*
 * Names slot numbers for sound effects and tells, in a constant expression if need be, which slots
 * are filled. Callers that walk the table count up to SLOT_COUNT and ask hasSound about each slot,
 * since the numbering has gaps. A filled slot need not have a name: 11, 33 and 37 have none, yet
 * hasSound accepts them.
 */
#pragma once
// Slots of the sound player's effect table; 13, 14 and 21 to 24 hold no sound.
namespace tesk {

struct SoundParam {
    SoundParam() = delete;

    static constexpr int SOUND_SE_NUM_JUDGE_1 = 0;
    static constexpr int SOUND_SE_NUM_JUDGE_2 = 1;
    static constexpr int SOUND_SE_NUM_CANCEL = 2;
    static constexpr int SOUND_SE_NUM_START = 3;
    static constexpr int SOUND_SE_NUM_ENM_SLASH_1 = 4;
    static constexpr int SOUND_SE_NUM_ENMSLASH_2 = 5;
    static constexpr int SOUND_SE_NUM_ENMSLASH_3 = 6;
    static constexpr int SOUND_SE_NUM_OBJ_SLASH_1 = 7;
    static constexpr int SOUND_SE_NUM_OBJ_SLASH_2 = 8;
    static constexpr int SOUND_SE_NUM_BAR_SLASH = 9;
    static constexpr int SOUND_SE_NUM_DAMAGE_1 = 10;
    static constexpr int SOUND_SE_NUM_LIFEUP_1 = 12;
    static constexpr int SOUND_SE_NUM_CORIV = 15;
    static constexpr int SOUND_SE_NUM_TESK_CUT = 16;
    static constexpr int SOUND_SE_NUM_SKILLUP = 17;
    static constexpr int SOUND_SE_NUM_SKILL_VUSK = 18;
    static constexpr int SOUND_SE_NUM_SKILL_QUARN = 19;
    static constexpr int SOUND_SE_NUM_SKILL_ZEPHAN = 20;
    static constexpr int SOUND_SE_NUM_DON_SE = 25;
    static constexpr int SOUND_SE_NUM_CUTIN_SE_1 = 26;
    static constexpr int SOUND_SE_NUM_CUTIN_SE_2 = 27;
    static constexpr int SOUND_SE_NUM_RENDA_SE = 28;
    static constexpr int SOUND_SE_NUM_RENDA_SCCESS = 29;
    static constexpr int SOUND_SE_NUM_RENDA_FAILED = 30;
    static constexpr int SOUND_SE_NUM_FINISH_SE = 31;
    static constexpr int SOUND_SE_NUM_FINISH_SKILL_SE = 32;
    static constexpr int SOUND_SE_NUM_RESULT_SE = 34;
    static constexpr int SOUND_SE_NUM_RESULT_SCORE = 35;
    static constexpr int SOUND_SE_NUM_BOSS_MOVE = 36;

    // One past the last slot, 37. It counts the six empty slots too, so 32 slots hold a sound.
    static constexpr int SLOT_COUNT = 38;
    // Slots that hold an effect ("se_" plus the slot number).
    static constexpr bool hasSound(int slot) {
        // A negative slot or one from 38 up gives false. 12 passes, 13 and 14 fail, 20 passes, 21
        // to 24 fail and 25 passes.
        return slot >= 0 && slot < SLOT_COUNT && slot != 13 && slot != 14 && (slot < 21 || slot > 24);
    }
};

}  // namespace tesk

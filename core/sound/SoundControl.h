#pragma once
// The game's one player of music and effects, on the platform's sound channels: one looping
// background track whose position survives a stop, fire-and-forget effects, one tracked effect
// channel that some sounds cut, and the looping count-up effect of the result screen. It sets
// no volume of its own; the global mixer does.
#include <array>
#include <memory>
#include <string>

#include "core/tables/SoundParam.h"
#include "platform/sound/SoundChannel.h"

namespace tesk {

class SoundControl {
public:
    SoundControl();
    SoundControl(const SoundControl&) = delete;
    SoundControl& operator=(const SoundControl&) = delete;

    // Background music.
    void TitleBgmSet();
    void EnemyBgmSet();
    void BossBgmSet();
    void NowBgmPlay();
    void StopBgm();
    void ContinueBgmSet();
    void Result_Ji_Play();

    // Effects, each once from its start.
    void Judge_1_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_JUDGE_1); }
    void Judge_2_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_JUDGE_2); }
    void Cansel_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_CANCEL); }
    void Ready_Fight_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_START); }
    void SlashSE() { SePlay(SoundParam::SOUND_SE_NUM_ENMSLASH_2); }
    void RandomEnemySlashSE();
    void RandomObjSlashSE() { SePlay(SoundParam::SOUND_SE_NUM_OBJ_SLASH_1); }
    void Boss_Landing_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2); }
    void Barrel_Slash_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_BAR_SLASH); }
    void Tesk_Damage_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_DAMAGE_1); }
    void LifeUp_Get_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_LIFEUP_1); }
    void Coriv_Get_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_CORIV); }
    void Tesk_Cutin_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_TESK_CUT); }
    void SkillUp_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_SKILLUP); }
    void Don_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_DON_SE); }
    void Cutin_Se_1_Play() { SePlay(SoundParam::SOUND_SE_NUM_CUTIN_SE_1); }
    void Cutin_Se_2_Play() { SePlay(SoundParam::SOUND_SE_NUM_CUTIN_SE_2); }
    void Renda_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_RENDA_SE); }
    void Renda_Success_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_RENDA_SCCESS); }
    void Renda_Failed_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_RENDA_FAILED); }
    void Finish_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_FINISH_SE); }
    void Finish_Skill_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_FINISH_SKILL_SE); }
    void Boss_Move_Se_Play() { SePlay(SoundParam::SOUND_SE_NUM_BOSS_MOVE); }
    // `kind` is the first character of the cut object's name: "0" and "8" sound like a soldier,
    // "3" like a fruit barrel, anything else like a thrown object.
    void EnemyObjectJudge(const std::string& kind);

    // Effects on the tracked channel.
    void Vusk_Se_Play();
    void Quarn_Se_Play();
    void Zephan_Se_Play();
    void Result_Se_Play();
    void Se_Stop();

    // The looping count-up effect.
    void Result_Score_Se_Play();
    void StopLoopSE();

    // State, readable for the callers that need it.
    std::string m_sSoundBgm;  // empty until the first track is set
    std::shared_ptr<SoundChannel> m_sSoundChannel;
    double m_nPosition = 0;
    std::shared_ptr<SoundChannel> m_sSeChannel;
    std::shared_ptr<SoundChannel> m_sLoopSeChannel;
    bool m_sePlayFlag = false;

private:
    std::shared_ptr<SoundChannel> SePlay(int slot);
    void TrackSet(const std::string& track);
    void NowSePlay();
    void StopTracked();

    std::array<std::string, SoundParam::SLOT_COUNT> se_;  // effect asset by slot; empty slots hold no sound
    std::string loopSe_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tesk

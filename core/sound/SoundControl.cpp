/*
 * Plays music and effects by asset name through the sound device, and stays silent when there is
 * none. Music and the count-up effect loop by starting a new channel when the old one ends,
 * whereas other sounds play once. Setting a track stores its name and a zero position before
 * NowBgmPlay starts it, and StopBgm stores the position from which the next NowBgmPlay resumes.
 */
#include "core/sound/SoundControl.h"

#include "core/Global.h"
#include "platform/Runtime.h"
#include "platform/sound/SoundDevice.h"

namespace tesk {

namespace {
std::shared_ptr<SoundChannel> play(const std::string& name, double startMs = 0) {
    if (name.empty() || !SoundDevice::exists()) return nullptr;
    return SoundDevice::current().play(name, startMs);
}

void stop(std::shared_ptr<SoundChannel>& channel) {
    if (channel) channel->stop();
}
}  // namespace

SoundControl::SoundControl() {
    for (int slot = 0; slot < SoundParam::SLOT_COUNT; ++slot)
        if (SoundParam::hasSound(slot)) se_[static_cast<std::size_t>(slot)] = "se_" + std::to_string(slot);
}

std::shared_ptr<SoundChannel> SoundControl::SePlay(int slot) {
    // Slots without a sound hold an empty name, for which play returns null, as it does without a
    // device.
    return slot >= 0 && slot < SoundParam::SLOT_COUNT ? play(se_[static_cast<std::size_t>(slot)]) : nullptr;
}

void SoundControl::TrackSet(const std::string& track) {
    m_sSoundBgm = track;
    m_nPosition = 0;
    NowBgmPlay();
}

void SoundControl::TitleBgmSet() { TrackSet("bg_0"); }
void SoundControl::EnemyBgmSet() { TrackSet(Global::G_STORY_EPISODES == 5 ? "bg_3" : "bg_1"); }
void SoundControl::BossBgmSet() { TrackSet(Global::G_STORY_EPISODES == 5 ? "bg_4" : "bg_2"); }

void SoundControl::NowBgmPlay() {
    stop(m_sSoundChannel);
    m_sSoundChannel = play(m_sSoundBgm, m_nPosition);
    if (!m_sSoundChannel) return;
    // Loop by restarting from 0 on the natural end only: a stopped channel never ends.
    std::weak_ptr<bool> alive = alive_;
    // The channel is shared and may outlive this object; the weak pointer expires with it, so a
    // late end does not touch a destroyed player.
    m_sSoundChannel->setOnEnd([this, alive] {
        if (alive.expired()) return;
        m_nPosition = 0;
        NowBgmPlay();
    });
}

void SoundControl::StopBgm() {
    if (!m_sSoundChannel) return;
    m_nPosition = m_sSoundChannel->positionMs();
    m_sSoundChannel->stop();
}

void SoundControl::ContinueBgmSet() {
    m_nPosition = 0;
    // The jingle replaces whatever was on the background channel, so no old loop can restart.
    stop(m_sSoundChannel);
    // No end handler is set, so the jingle plays once, and the stored track starts from 0 at the
    // next NowBgmPlay.
    m_sSoundChannel = play("bg_5");
}

void SoundControl::Result_Ji_Play() { play("ji_0"); }

void SoundControl::RandomEnemySlashSE() {
    // The three slash slots have to be consecutive: a draw of 0.5 gives 1.5, cut to 1, hence the
    // second. Without a Runtime it is the first.
    int pick = Runtime::exists() ? static_cast<int>(Runtime::current().random().next() * 3) : 0;
    SePlay(SoundParam::SOUND_SE_NUM_ENM_SLASH_1 + pick);
}

void SoundControl::EnemyObjectJudge(const std::string& kind) {
    if (kind == "0" || kind == "8") RandomEnemySlashSE();
    else if (kind == "3") Barrel_Slash_Se_Play();
    else RandomObjSlashSE();
}

void SoundControl::StopTracked() { stop(m_sSeChannel); }

// Cuts the tracked effect, but its own channel is not kept, so Se_Stop does not reach it.
void SoundControl::Vusk_Se_Play() {
    StopTracked();
    SePlay(SoundParam::SOUND_SE_NUM_SKILL_VUSK);
}

void SoundControl::Quarn_Se_Play() {
    StopTracked();
    SePlay(SoundParam::SOUND_SE_NUM_SKILL_QUARN);
}

void SoundControl::Zephan_Se_Play() { m_sSeChannel = SePlay(SoundParam::SOUND_SE_NUM_SKILL_ZEPHAN); }

void SoundControl::Result_Se_Play() {
    StopTracked();
    m_sSeChannel = SePlay(SoundParam::SOUND_SE_NUM_RESULT_SE);
}

void SoundControl::Se_Stop() { StopTracked(); }

void SoundControl::Result_Score_Se_Play() {
    // Repeated calls are ignored until StopLoopSE clears the flag, so a running loop is not
    // restarted.
    if (m_sePlayFlag) return;
    m_sePlayFlag = true;
    loopSe_ = se_[SoundParam::SOUND_SE_NUM_RESULT_SCORE];
    NowSePlay();
}

void SoundControl::NowSePlay() {
    stop(m_sLoopSeChannel);
    m_sLoopSeChannel = play(loopSe_);
    if (!m_sLoopSeChannel) return;
    std::weak_ptr<bool> alive = alive_;
    m_sLoopSeChannel->setOnEnd([this, alive] {
        if (!alive.expired()) NowSePlay();
    });
}

void SoundControl::StopLoopSE() {
    if (!m_sePlayFlag) return;
    stop(m_sLoopSeChannel);
    m_sePlayFlag = false;
}

}  // namespace tesk

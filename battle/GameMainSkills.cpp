// Special skills: the level banner, the button, the technique clip that freezes play and hits the
// wave from its frame 35, the whirlwind's clock, and the end that spends the whole gauge.
#include <cmath>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/TechniqueClip.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "core/trophy/TrophyParam.h"
#include "enemies/EnemyBase.h"
#include "hud/GameUiBase.h"
#include "online/SystemUtility.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
// Distance to the hero below which level 1 hits. The test is strict, so a member 300 across and
// 400 down lies at exactly 500 and is spared.
constexpr double LevelOneReach = 500;
constexpr double ClipAboveHero = 102;
// Together these give the whirlwind 4 x 30 = 120 frames of unpaused play before HitTimingChk takes
// the clip off.
constexpr int WhirlwindTicks = 4, FramesPerTick = 30;
}  // namespace

void GameMain::SkillUpEvent() {
    if (auto level = m_mvSkillInfo->child<MovieClip>("skill")) level->gotoAndStop(Global::G_SKILL_LEVEL);
    m_mvSkillInfo->visible = true;
    m_mvSkillInfo->play();
}

// Level and gauge are taken over here and the rest is left to SkillCreate. m_iSkillLevel must be
// copied before G_SKILL_LEVEL is overwritten below, since the hit checks read the copy until
// SkillRemove zeroes it.
void GameMain::onSkillHandler() {
    if (Global::G_SKILL_LEVEL < 1 || !Global::G_SKILL_FLAG) return;
    MouseEventRemove();
    rules_.m_skill_num = 0;
    m_mAllUiDraw->SkillBrnChk(0);
    rules_.m_iSkillRateNum = 0;
    m_iSkillLevel = Global::G_SKILL_LEVEL;
    Runtime::current().traceEvent("skill", std::to_string(m_iSkillLevel));
    SkillCreate();
    m_bSkillStop = true;
    Global::G_PAUSE_FLAG = true;
    Global::G_SKILL_LEVEL = 3;
    SystemUtility::GcWakeUp();
    // With the listener off, a second push cannot start another technique; SkillRemove listens
    // again.
    scope_.unlisten(*m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, push_);
}

// Does nothing more while a technique clip is held. The clip's removal from the scene, not a
// timer, is what ends the technique, so whoever takes the clip off also triggers SkillRemove.
void GameMain::SkillCreate() {
    TrophyParam::FuncSkillUseChk(m_iSkillLevel);
    if (m_mSkill || !m_mcStage) return;
    Global::G_SKILL_FLAG = true;
    if (auto mask = scene().getChildByName("black_alpha_max")) mask->visible = true;
    Global::G_PAUSE_FLAG = true;
    if (tesk_) tesk_->visible = false;
    m_mSkill = std::make_shared<TechniqueClip>(TechniqueClip::classOfLevel(m_iSkillLevel), m_iSkillLevel);
    m_mSkill->x = 320;
    m_mSkill->y = (tesk_ ? tesk_->y : 0) - ClipAboveHero;
    // The clip goes directly above the hero. Without a hero the index is -1, and -1 + 1 puts the
    // clip at the bottom of the scene.
    int hero = tesk_ ? scene().getChildIndex(*tesk_) : -1;
    scene().addChildAt(m_mSkill, static_cast<std::size_t>(hero + 1));
    skillRemoved_ = Listener([this](Event&) { SkillRemove(); });
    scope_.listen(*m_mSkill, events::Removed, skillRemoved_);
    hitTiming_ = Callback([this] { HitTimingChk(); });
    scope_.onFrame(hitTiming_);
    if (m_iSkillLevel == 3) {
        m_bZephan = true;
        tornade_ = Callback([this] { TornadeEvent(); });
        scope_.onFrame(tornade_);
    }
}

// Paused frames are not counted, so the clock stands still until HitTimingChk releases the pause
// for level 3. The 30th counted frame makes one tick and restarts the frame count.
void GameMain::TornadeEvent() {
    if (Global::G_PAUSE_FLAG) return;
    if (++m_iZephanFrame >= FramesPerTick) {
        ++m_iTornadeCount;
        m_iZephanFrame = 0;
    }
}

// From HITS_FROM on, the hit check is repeated on each frame, so members that come into reach
// later are struck too. Levels 1 and 2 end here; level 3 goes on to the whirlwind.
void GameMain::HitTimingChk() {
    if (!m_mSkill || m_mSkill->currentFrame() < TechniqueClip::HITS_FROM) return;
    SkillHitRangeChk();
    if (m_iSkillLevel != 3) return;
    if (m_iTornadeCount < WhirlwindTicks) {
        // The pause is lifted once per whirlwind. Without m_bZephanNow, a pause set during the
        // whirlwind would be undone on the next frame.
        if (!m_bZephanNow) {
            m_bZephanNow = true;
            Global::G_PAUSE_FLAG = false;
        }
        return;
    }
    // The local copy keeps the clip alive through removeChild, because the Removed listener,
    // SkillRemove, resets m_mSkill.
    auto clip = m_mSkill;
    scope_.offFrame(tornade_);
    m_iTornadeCount = 0;
    m_bZephanNow = false;
    if (clip->parent()) clip->parent()->removeChild(*clip);
}

void GameMain::SkillHitRangeChk() {
    if (Global::G_MAIN_STATE == Global::G_ENEMY_MODE) EnemyHitSkill();
    if (Global::G_MAIN_STATE == Global::G_BOSS_MODE) BossSkillHit();
}

void GameMain::EnemyHitSkill() {
    // Works on a copy of the wave plus the kept members: funcDefeatEnemy unhooks what it kills,
    // which erases from keptMembers_ and would break a loop running over that list.
    std::vector<std::shared_ptr<EnemyBase>> inPlay = enemy_mcA;
    for (auto& kept : keptMembers_) inPlay.push_back(kept.first);
    for (auto& member : inPlay) {
        if (!member || member->parent() != m_mcStage || !member->m_bHitFlag) continue;
        // Level 2 strikes whatever is in play, level 3 does so once the pause is lifted, and level
        // 1 needs a hero and the reach.
        bool hit = m_iSkillLevel == 2 || (m_iSkillLevel == 3 && !Global::G_PAUSE_FLAG) ||
                   (m_iSkillLevel == 1 && tesk_ && std::hypot(member->x - tesk_->x, member->y - tesk_->y) < LevelOneReach);
        if (hit) funcDefeatEnemy(member, 0, 0);
        m_bSkillHit = true;
    }
}

// On the way back to the title m_bTitleFlag is already set, so input, pause and hero are left as
// they are and the teardown releases the rest.
void GameMain::SkillRemove() {
    if (m_mSkill) scope_.unlisten(*m_mSkill, events::Removed, skillRemoved_);
    scope_.offFrame(hitTiming_);
    Global::G_SKILL_FLAG = true;
    if (!m_bTitleFlag) {
        MouseEventAdd();
        if (m_mSkill) m_mSkill->stop();
        scope_.offFrame(tornade_);
        m_bZephan = false;
        if (m_mcStage)
            if (auto mask = scene().getChildByName("black_alpha_max")) mask->visible = false;
        // SkillCreate refuses to start while this pointer is set, so it has to be let go before
        // the next technique.
        m_mSkill.reset();
        rules_.m_skill_num = 0;
        m_iSkillLevel = 0;
        if (m_mAllUiDraw) m_mAllUiDraw->m_mSkilBar->Resetter();
        if (tesk_) tesk_->visible = true;
        if (m_bSkillHit && !m_bComboflag) {
            funcComboEffect();
            m_bSkillHit = false;
        }
        Global::G_PAUSE_FLAG = false;
        m_bSkillStop = false;
        m_iZephanFrame = 0;
    }
    if (m_mAllUiDraw) scope_.listen(*m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, push_);
    SystemUtility::GcWakeUp();
}

}  // namespace tesk

/*
 * Resolves the confrontation and finish states on the battle's own members, polled through early
 * returns until their conditions hold.
 */
#include "battle/StandinConfrontation.h"

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/mc_tesk_object.h"
#include "bosses/BossBase.h"
#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "core/sound/SoundControl.h"
#include "hud/GameUiBase.h"
#include "hud/mc_skill_bar.h"
#include "online/SystemUtility.h"

namespace tesk {

void StandinConfrontation::ConfrontOpe(GameMain& b) {
    if (Global::G_PAUSE_FLAG || b.m_bSkillStop || !b.m_mcStage) return;
    if (b.m_mBossMc) b.m_mBossMc->visible = false;
    // The hero's skill clip raises flag on frame 94; until then each call just keeps the boss
    // hidden.
    if (!b.tesk_ || !b.tesk_->flag) return;
    // Won: the impact, the boss off the scene, and on to the finish.
    b.m_mTextDon->replay();
    if (b.m_mSound) b.m_mSound->Renda_Success_Se_Play();
    b.bossTakeOff();
    b.m_boss_life_num = 0;
    // Changing the state hands the following frames to the finish.
    Global::G_MAIN_STATE = Global::G_FINISH_MODE;
    b.tesk_->gotoAndPlay("attack3");
    SystemUtility::GcWakeUp();
}

void StandinConfrontation::FinishOpe(GameMain& b) {
    // An existing result ends the call here, so input is not taken off twice.
    if (b.m_mResult || !b.m_mcStage || Global::G_PAUSE_FLAG) return;
    b.MouseEventRemove();
    b.scope_.unlisten(*b.m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, b.push_);
    b.FinishResultOpen();
}

}  // namespace tesk

// Pause and resume: the flag every handler reads first, and the clips whose timelines would
// otherwise run on through a pause.
#include "battle/GameMain.h"
#include "battle/TechniqueClip.h"
#include "bosses/BossBase.h"
#include "bosses/FinishTechnique.h"
#include "bosses/mc_taikou_result.h"
#include "core/Global.h"
#include "hud/mc_ready_fight.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
void eachDirectClip(MovieClip& clip, void (MovieClip::*what)()) {
    (clip.*what)();
    for (auto& child : clip.children())
        if (auto c = std::dynamic_pointer_cast<MovieClip>(child)) (c.get()->*what)();
}

bool battleState(int state) { return state >= Global::G_START_MODE && state <= Global::G_CONFRONT_MODE; }
}  // namespace

void GameMain::onPauseMc() {
    if (m_mSkill) eachDirectClip(*m_mSkill, &MovieClip::stop);
    int state = Global::G_MAIN_STATE;
    if (state == Global::G_START_MODE && fight) fight->stop();
    if (state == Global::G_BOSS_MODE && m_mBossMc) m_mBossMc->StopMotion();
    if (state == Global::G_CUTIN_MODE && m_mCutin) m_mCutin->stop();
    // Only what plays is stopped, so the resume plays that again and no clip that stopped by itself.
    if (state == Global::G_CONFRONT_MODE) {
        auto clips = FrozenClips::withChildren(m_mConfrontCutin);
        for (auto& c : FrozenClips::withChildren(m_mConfrontResult)) clips.push_back(c);
        confrontHeld_.freeze(clips);
    }
    if (state == Global::G_FINISH_MODE) {
        auto clips = FrozenClips::withChildren(m_mFinishCutin);
        // The finishing clip is left alone where it waits for its button intro, runs its stroke
        // game and stands at its end.
        if (m_mFinish && !m_mFinish->standsWaiting())
            for (auto& c : FrozenClips::withChildren(m_mFinish)) clips.push_back(c);
        finishHeld_.freeze(clips);
    }
    if (battleState(state)) Global::G_PAUSE_FLAG = true;
    Runtime::current().traceEvent("pause", stateName(state));
}

void GameMain::onResumeMc() {
    bool technique = m_mSkill != nullptr;
    if (technique) {
        if (m_mSkill->currentFrame() != m_mSkill->totalFrames()) eachDirectClip(*m_mSkill, &MovieClip::play);
        // Levels 1 and 2 hold the battle frozen to their end; the whirlwind only once it has let go.
        Global::G_PAUSE_FLAG = !(m_iSkillLevel == 3 && m_bZephanNow);
    }
    switch (Global::G_MAIN_STATE) {
        case Global::G_START_MODE:
            Global::G_PAUSE_FLAG = false;
            // A banner that has ended waits on its last frame to be taken off.
            if (fight && !fight->flag) fight->play();
            break;
        case Global::G_ENEMY_MODE:
            if (!technique) Global::G_PAUSE_FLAG = false;
            break;
        case Global::G_BOSS_MODE:
            if (!technique) Global::G_PAUSE_FLAG = false;
            if (m_mBossMc) m_mBossMc->ResumeMotion();
            break;
        case Global::G_CUTIN_MODE:
            // A cut-in waiting for its tap stays waiting.
            if (m_mCutin && !cutinWaits()) m_mCutin->play();
            Global::G_PAUSE_FLAG = false;
            break;
        case Global::G_CONFRONT_MODE:
            confrontHeld_.thaw();
            Global::G_PAUSE_FLAG = false;
            break;
        case Global::G_FINISH_MODE:
            finishHeld_.thaw();
            Global::G_PAUSE_FLAG = false;
            break;
        case Global::G_COMBO_MODE:
        case Global::G_RESULT_MODE: Global::G_PAUSE_FLAG = false; break;
        default: break;
    }
    Runtime::current().traceEvent("resume", stateName(Global::G_MAIN_STATE));
}

}  // namespace tesk

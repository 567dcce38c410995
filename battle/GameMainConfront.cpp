// The confrontation and the finishing technique: the hero's wind-up, the intro cut-in, the game of
// the episode and its result clip; a won confrontation leads to the finish talk cut-in, the
// finishing clip and the stage result, a lost one (or a failed technique) back to the boss, which
// leads straight into a new confrontation.
#include <algorithm>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/mc_tesk_object.h"
#include "bosses/BossBase.h"
#include "bosses/ConfrontCutin.h"
#include "bosses/FinishTechnique.h"
#include "bosses/mc_confront_early.h"
#include "bosses/mc_confront_renda.h"
#include "bosses/mc_taikou_result.h"
#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundControl.h"
#include "core/tables/ScoreParam.h"
#include "hud/GameUiBase.h"
#include "hud/mc_skill_bar.h"
#include "online/SystemUtility.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
constexpr Point Centre{320, 480};
bool earlyStrike(int episode) { return episode == 3 || episode == 5; }
const char* finishCutinClass(int episode) {
    static const char* const classes[] = {"mc_finish_cutin_object", "mc_finish_cutin_object2", "mc_finish_cutin_object3",
                                          "mc_finish_cutin_object4", "mc_finish_cutin_object5"};
    return classes[episode >= 1 && episode <= 5 ? episode - 1 : 0];
}
}  // namespace

void GameMain::ConfrontOpe() {
    if (Global::G_PAUSE_FLAG || m_bSkillStop || !m_mcStage) return;
    if (m_mBossMc) m_mBossMc->visible = false;
    if (!m_mConfront && !m_mConfrontCutin && tesk_ && tesk_->flag) ConfrontCutin();
    if (m_mConfront && m_mConfront->m_bFinish) {
        m_mConfront->m_bFinish = false;
        if (m_mConfront->m_bCorrect) {
            ConfrontResult(true);
        } else {
            int damage = m_mBossMc ? m_mBossMc->GetDamage() : 0;
            if (auto early = std::dynamic_pointer_cast<mc_confront_early>(m_mConfront)) damage += early->GetDamage();
            rules_.funcLifeSub(damage);
            Runtime::current().traceEvent("hurt", std::to_string(rules_.m_life_num));
            rules_.funcComboReset();
            ConfrontResult(false);
            // The life bar is redrawn; the fall waits until the battle is back at the boss.
            GameEvents hurt(GameEvents::TESK_DAMAGE);
            scene().dispatchEvent(hurt);
        }
    }
    // The blow lands on the one frame of the branch on which the result's flag is up.
    if (m_mConfrontResult && m_mConfrontResult->flag) {
        bool won = m_mConfrontResult->currentLabel() == "success";
        if (won) {
            m_mTextDon->replay();
            if (tesk_) tesk_->gotoAndPlay("attack3");
        } else {
            EffecTextOpe();
            if (m_mSound) m_mSound->Renda_Failed_Se_Play();
            if (tesk_) tesk_->gotoAndPlay("damage");
        }
    }
}

void GameMain::ConfrontCutin() {
    SystemUtility::GcWakeUp();
    showChild("black_alpha", true);
    MouseEventRemove();
    int episode = Global::G_STORY_EPISODES;
    m_mConfrontCutin = ClipRegistry::create(ConfrontCutin::classOfStage(episode));
    if (!m_mConfrontCutin) return;
    m_mConfrontCutin->x = Centre.x;
    m_mConfrontCutin->y = Centre.y;
    if (auto picture = m_mConfrontCutin->child<MovieClip>("mc")) picture->gotoAndStop(episode);
    confrontCutinRemoved_ = Listener([this](Event&) { ConfrontCutinRemove(); });
    scope_.listen(*m_mConfrontCutin, events::Removed, confrontCutinRemoved_);
    scene().addChild(m_mConfrontCutin);
    if (tesk_) tesk_->gotoAndStop("stand");
}

void GameMain::ConfrontCutinRemove() {
    if (m_mConfrontCutin) scope_.unlisten(*m_mConfrontCutin, events::Removed, confrontCutinRemoved_);
    m_mConfrontCutin.reset();
    if (m_bTitleFlag || !m_mcStage) return;
    Container& host = scene();
    if (earlyStrike(Global::G_STORY_EPISODES)) {
        m_mConfront = std::make_shared<mc_confront_early>(host);
        int hero = tesk_ ? host.getChildIndex(*tesk_) : -1;
        host.addChildAt(m_mConfront, static_cast<std::size_t>(hero + 1));
    } else {
        m_mConfront = std::make_shared<mc_confront_renda>(host);
        host.addChild(m_mConfront);
    }
    confrontRemoved_ = Listener([this](Event&) { ConfrontRemove(); });
    scope_.listen(*m_mConfront, events::Removed, confrontRemoved_);
    if (tesk_) tesk_->gotoAndStop("guard");
}

void GameMain::ConfrontResult(bool won) {
    m_mConfrontResult = ClipRegistry::createAs<mc_taikou_result>("mc_taikou_result");
    if (!m_mConfrontResult) return;
    m_mConfrontResult->x = Centre.x;
    m_mConfrontResult->y = Centre.y;
    confrontResultRemoved_ = Listener([this](Event&) { ConfrontResultRemove(); });
    scope_.listen(*m_mConfrontResult, events::Removed, confrontResultRemoved_);
    scene().addChild(m_mConfrontResult);
    m_mConfrontResult->gotoAndPlay(won ? "success" : "failed");
}

void GameMain::ConfrontResultRemove() {
    if (m_mConfrontResult) scope_.unlisten(*m_mConfrontResult, events::Removed, confrontResultRemoved_);
    if (m_bTitleFlag || !m_mcStage) return;
    // The game's removal ends the confrontation at once, inside this call.
    if (m_mConfront && m_mConfront->parent()) m_mConfront->parent()->removeChild(*m_mConfront);
    if (tesk_) tesk_->gotoAndStop("stand");
    SystemUtility::GcWakeUp();
}

void GameMain::ConfrontRemove() {
    if (!m_mConfront) return;
    scope_.unlisten(*m_mConfront, events::Removed, confrontRemoved_);
    if (m_bTitleFlag || !m_mcStage) return;
    MouseEventAdd();
    showChild("black_alpha", false);
    bool won = m_mConfront->m_bCorrect;
    m_mConfront.reset();
    m_mConfrontResult.reset();
    if (won) confrontWon();
    else confrontLost();
    SystemUtility::GcWakeUp();
}

void GameMain::confrontWon() {
    m_mTextDon->replay();
    if (m_mSound) {
        m_mSound->Don_Se_Play();
        m_mSound->Renda_Success_Se_Play();
    }
    bossTakeOff();
    m_boss_life_num = 0;
    Global::G_MAIN_STATE = Global::G_FINISH_MODE;
    if (tesk_) tesk_->gotoAndStop("attack3");
}

void GameMain::confrontLost() {
    if (tesk_) tesk_->gotoAndStop("stand");
    m_boss_life_num = m_boss_life_per = 0;
    m_mAllUiDraw->PercentDraw(0);
    m_bFault = true;
    if (m_mBossMc) {
        m_mBossMc->NowSetBossLife(0);
        m_mBossMc->visible = true;
    }
    Global::G_SKILL_FLAG = true;
    Global::G_MAIN_STATE = Global::G_BOSS_MODE;
}

// The finish state, every main-loop frame: the talk cut-in, then the finishing clip, then the stage
// result on its success or the way back to the boss on its time-out.
void GameMain::FinishSkillCreate() {
    if (!m_mcStage || Global::G_PAUSE_FLAG) return;
    if (!m_bFinishCutin) {
        if (!m_mFinishCutin) FinishCutinCreate();
        return;
    }
    if (!m_mFinish) {
        FinishObjectGet(Global::G_STORY_EPISODES);
        return;
    }
    if (m_mFinish->flag == 2 && !m_mResult) FinishResultOpen();
    else if (m_mFinish->flag == 1) finishFailed();
}

void GameMain::FinishCutinCreate() {
    SystemUtility::GcWakeUp();
    MouseEventRemove();
    // The skill button is done with for the rest of the battle.
    scope_.unlisten(*m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, push_);
    m_mFinishCutin = ClipRegistry::create(finishCutinClass(Global::G_STORY_EPISODES));
    if (!m_mFinishCutin) {
        m_bFinishCutin = true;
        return;
    }
    finishCutinRemoved_ = Listener([this](Event&) { FinishCutinRemove(); });
    scope_.listen(*m_mFinishCutin, events::Removed, finishCutinRemoved_);
    if (!finishCheck_) finishCheck_ = Callback([this] { FinishBackTitle(); });
    scope_.onFrame(finishCheck_);
    scene().addChild(m_mFinishCutin);
    showChild("black_out", true);
}

void GameMain::FinishCutinRemove() {
    if (m_mFinishCutin) scope_.unlisten(*m_mFinishCutin, events::Removed, finishCutinRemoved_);
    if (m_bTitleFlag) return;
    m_mFinishCutin.reset();
    m_bFinishCutin = true;
}

void GameMain::FinishObjectGet(int episode) {
    m_mFinish = ClipRegistry::createAs<FinishTechnique>(FinishTechnique::classOfStage(episode));
    m_iCurrentNum = FinishTechnique::values(episode).endFrame;
    if (!m_mFinish) return;
    m_mFinish->x = m_mFinish->y = 0;
    scene().addChild(m_mFinish);
}

// The technique timed out and has taken itself off the scene: a penalty, and back to the boss.
void GameMain::finishFailed() {
    scope_.offFrame(finishCheck_);
    m_mFinish.reset();
    finishHeld_ = {};
    rules_.funcComboReset();
    FinishFailedSocreSub();
    m_boss_life_num = m_boss_life_per = 0;
    m_mAllUiDraw->PercentDraw(0);
    m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
    showChild("black_out", false);
    Global::G_MAIN_STATE = Global::G_BOSS_MODE;
    m_bFinishCutin = false;
    m_bFault = true;
    if (tesk_) tesk_->visible = true;
    SystemUtility::GcWakeUp();
}

// Leaving for the title: whatever of the confrontation and the finish stands leaves the scene, and
// with it what each of them started.
void GameMain::confrontTakeOff() {
    for (DisplayObject* clip : {static_cast<DisplayObject*>(m_mConfrontCutin.get()), static_cast<DisplayObject*>(m_mConfront.get()),
                                static_cast<DisplayObject*>(m_mConfrontResult.get()), static_cast<DisplayObject*>(m_mFinishCutin.get()),
                                static_cast<DisplayObject*>(m_mFinish.get())})
        if (clip && clip->parent()) clip->parent()->removeChild(*clip);
}

void GameMain::FinishFailedSocreSub() {
    int d = std::max(Global::difficultyIndex(Global::G_DIFFICULTY_STRING), 0);
    rules_.funcScoreSub(ScoreParam::SCORE_BOSS_SUB.at(Global::G_STORY_EPISODES - 1, d));
}

}  // namespace tesk

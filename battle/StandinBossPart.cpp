#include "battle/StandinBossPart.h"

#include "battle/GameMain.h"
#include "battle/mc_main_object.h"
#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "hud/GameUiBase.h"
#include "hud/mc_result_object.h"
#include "online/SystemUtility.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
constexpr double ResultY = 100;
}

void StandinBossPart::BossOpe(GameMain& b) {
    if (b.m_mResult || !b.m_mcStage || Global::G_PAUSE_FLAG) return;
    // What the won confrontation and the finishing technique leave behind.
    Global::G_MAIN_STATE = Global::G_FINISH_MODE;
    Global::G_SKILL_FLAG = false;
    b.MouseEventRemove();
    b.scope_.unlisten(*b.m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, b.push_);
    SystemUtility::GcWakeUp();
    b.FinishDefeatSocreSum();
    b.BonusScoreCalc();
    Runtime::current().traceEvent("result", std::to_string(b.rules_.m_score_num) + " " + std::to_string(b.m_iBonusScore));
    b.m_mResult = std::make_shared<mc_result_object>(b.rules_.m_score_num, b.m_iBonusScore);
    b.m_mResult->y = ResultY;
    b.scene().addChild(b.m_mResult);
    b.m_mResult->AnimeStart();
    b.resultRemoved_ = Listener([&b](Event&) { b.ResultRemove(); });
    b.scope_.listen(*b.m_mResult, events::Removed, b.resultRemoved_);
    b.finishCheck_ = Callback([&b] { b.FinishBackTitle(); });
    b.scope_.onFrame(b.finishCheck_);
    b.scope_.offFrame(b.mainLoop_);
    Global::G_INIT_BGM_FLAG = false;
}

}  // namespace tesk

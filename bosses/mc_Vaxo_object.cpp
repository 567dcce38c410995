#include "bosses/mc_Vaxo_object.h"

#include <algorithm>

#include "core/Global.h"
#include "core/tables/BossParam.h"
#include "platform/ClipRegistry.h"

namespace tesk {

// The landings and contacts hurt on the frame after the boss raises m_bDamage: "hitarea" stands there.
TESK_REGISTER_CLIP(mc_Vaxo_object, .minFrames = 146,
                   .labels = {{"stand", 1, 1},
                              {"move", 2, 18},
                              {"escape", 6, 20},
                              {"attack4", 21, 34},
                              {"ok", 47, 50},
                              {"finish", 51, 58},
                              {"attack5", 59, 70},
                              {"finish_2", 103, 108},
                              {"attack6", 109, 120},
                              {"ok_2", 134, 137},
                              {"finish_3", 138, 146}},
                   .children = {{"boss", 1},
                                {"boss", 4},
                                {"boss", 35},
                                {"boss", 80},
                                {"boss", 125},
                                {"hitarea", 48},
                                {"hitarea", 98},
                                {"hitarea", 100},
                                {"hitarea", 102},
                                {"hitarea", 135},
                                {"mc_damage", 19}});

namespace {
// Everything else as the engine's defaults.
BossBase::BossValues vaxoValues() {
    return {.stage = 1,
            .backMoveOnSecondTween = true,
            .clearTweenAtMoveEnd = true,
            .stillLabels = {"move", "stand", "escape"},
            .landingLabels = {"ok", "ok_2"},
            .endLabels = {"finish", "finish_3"}};
}
}  // namespace

mc_Vaxo_object::mc_Vaxo_object(std::shared_ptr<MovieClip> hero, const BossData& data)
    : BossBase("mc_Vaxo_object", std::move(hero), data, vaxoValues()) {
    addFrameScripts({1, 4, 19, 20, 58, 108, 146}, [this] { stop(); });
    addFrameScripts({5}, [this] {
        stop();
        hideHitArea();
    });
    addFrameScripts({35}, [this] { landingSound(); });
    addFrameScripts({48, 95, 135}, [this] { hideHitArea(); });
    chargeHitChk_ = Callback([this] { ChargeHitChk(); });
}

bool mc_Vaxo_object::StartMotion(int motionId) {
    switch (motionId) {
        case 1: SpeedMove(layoutY(700, 650), 2); return true;
        case 2: SpeedMove_depth(layoutY(700, 600)); return true;
        case 3:
            nowPower = power(2);
            m_iDurability = 1;
            DepthKick(1);
            return true;
        case 4:
            nowPower = power(3);
            m_iDurability = 1;
            DepthKick(3);
            return true;
        case 5:
            nowPower = power(4);
            m_iDurability = 2;
            ChargePunch();
            return true;
        default: return false;
    }
}

void mc_Vaxo_object::stopOwnChecks() { scope_.offFrame(chargeHitChk_); }

// Kick 1 is the high one from above, which switches the side at once; kick 3 the low one at the boss's
// height, whose knock-back switches it.
void mc_Vaxo_object::DepthKick(int kind) {
    m_bWinowUp = false;
    double x1 = arrowX1(), x2 = arrowX2();
    placeForAttack(305, layoutY(551, 492), -1, 1);
    stopEarlierChecks();
    bool high = kind == 1;
    std::string label = high ? "attack4" : "attack6";
    telegraph(x1, high ? 110 : y, x2, high ? -131 : y, [this, label] {
        playAttack(label);
        startHitChecks();
    });
    if (m_mTesk) DepthChange(false, *m_mTesk);
    if (high) {
        switchSide();
        m_bEscapeMove = false;
        m_iDamageFrame = BossParam::VAXO_MOTION_1_FRAME;
    } else {
        m_bEscapeMove = true;
        m_iDamageFrame = BossParam::VAXO_MOTION_2_FRAME;
    }
}

void mc_Vaxo_object::DamageBackMotion() {
    if (m_bEscapeMove && m_iDamageFrame == BossParam::VAXO_MOTION_2_FRAME) switchSide();
    escapeFlight({.x = 600, .y = -800}, 0.6);
}

void mc_Vaxo_object::ChargePunch() {
    m_bSpecialFlag = true;
    if (m_mTesk) DepthChange(true, *m_mTesk);
    double x1 = arrowX1(), x2 = arrowX2();
    placeForAttack(305, layoutY(515, 462), 1, -1);
    nowPower = nowPower / 3;
    m_iDamageFrame = BossParam::VAXO_MOTION_3_FRAME;
    telegraph(x1, y, x2, y, [this] { PunchPlay(); });
    switchSide();
    m_bWinowUp = true;
}

void mc_Vaxo_object::PunchPlay() {
    playAttack("attack5");
    m_iChargeFrame = 0;
    scope_.onFrame(chargeHitChk_);
    m_bHitFlag = true;
}

// The punch lands on each of its contact frames as the timeline reaches it; the battle hurts the hero
// once per landing. One reached as a pause begins waits for the resume, and is not raised again.
void mc_Vaxo_object::ChargeHitChk() {
    if (paused()) return;
    int frame = currentFrame();
    bool reached = frame != m_iChargeFrame;
    m_iChargeFrame = frame;
    m_bDamage = false;
    if (frame >= BossParam::VAXO_MOTION_3_FRAME) m_bHitFlag = false;
    const auto& contacts = BossParam::VAXO_MOTION_3_HITFRAME;
    if (std::find(contacts.begin(), contacts.end(), frame) != contacts.end()) {
        m_bDamage = reached;
    } else if (currentLabel() == "finish_2") {
        m_bDamage = false;
        scope_.offFrame(chargeHitChk_);
        stopTimeline();
        onMoveComp();
    }
}

// A kick stops at once; the charge punch is stopped on its own path: after the flash it goes on from
// its resume frame, past its contacts, with the charge check still running.
void mc_Vaxo_object::BossDamageMotion() {
    if (!m_bWinowUp) {
        scope_.offFrame(chargeHitChk_);
        BossBase::BossDamageMotion();
        return;
    }
    m_iMotionFrame = PunchResumeFrame;
    beginHit(windowUpDamage_);
}

}  // namespace tesk

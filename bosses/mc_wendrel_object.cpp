#include "bosses/mc_wendrel_object.h"

#include <algorithm>

#include "core/events/GameEvents.h"
#include "core/tables/BossParam.h"
#include "platform/ClipRegistry.h"

namespace tesk {

// The landings hurt on the frame after the boss raises m_bDamage: "hitarea" stands there. The sting
// lands on frames 104, 107, 109 and 112.
TESK_REGISTER_CLIP(mc_wendrel_object, .minFrames = 222,
                   .labels = {{"stand", 1, 1},         {"move", 2, 18},        {"attack4", 21, 30},
                              {"ok", 42, 42},          {"finish", 60, 60},     {"attack5", 61, 70},
                              {"finish_2", 119, 119},  {"attack6", 120, 126},  {"ok_3", 141, 141},
                              {"finish_3", 153, 153},  {"attack7", 154, 160},  {"ok_4", 174, 174},
                              {"finish_7", 189, 189},  {"damage1", 190, 190},  {"finish_4", 197, 197},
                              {"damage2", 198, 198},   {"finish_5", 205, 205}, {"damage3", 206, 206},
                              {"finish_6", 213, 213},  {"damage4", 214, 214},  {"finish_8", 222, 222}},
                   .children = {{"boss", 1},
                                {"boss", 4},
                                {"boss", 21},
                                {"boss", 61},
                                {"boss", 120},
                                {"boss", 154},
                                {"boss", 190},
                                {"hitarea", 43},
                                {"hitarea", 105},
                                {"hitarea", 108},
                                {"hitarea", 110},
                                {"hitarea", 113},
                                {"hitarea", 142},
                                {"hitarea", 175}});

namespace {
BossBase::BossValues wendrelValues() {
    return {.stage = 4,
            .startX = -700,
            .passDistance = 700,
            .passSeconds = 0.4,
            .attackEndOnEvent = true,
            .damageEndLabels = {"finish_4", "finish_5", "finish_6", "finish_8"},
            .landingLabels = {"ok", "ok_3", "ok_4"},
            .endLabels = {"finish", "finish_2", "finish_3", "finish_7"}};
}

// What each WendrelMove kind is: its label, the frame that closes its window, its arrow's heights
// (the boss's own when both are 0), whether it faces away from its side and switches the side at its
// set-up.
struct WendrelKind {
    const char* label;
    int damageFrame;
    double arrowY1, arrowY2;
    bool reversed, switchesSide;
};
WendrelKind wendrelKind(int kind) {
    switch (kind) {
        case 3: return {"attack6", BossParam::WENDREL_MOTION_2_FRAME, 131, -150, false, true};
        case 4: return {"attack7", BossParam::WENDREL_MOTION_3_FRAME, 160, -131, true, false};
        default: return {"attack4", BossParam::WENDREL_MOTION_1_FRAME, 0, 0, true, false};
    }
}
}  // namespace

mc_wendrel_object::mc_wendrel_object(std::shared_ptr<MovieClip> hero, const BossData& data)
    : BossBase("mc_wendrel_object", std::move(hero), data, wendrelValues()) {
    addFrameScripts({1, 4, 19, 20}, [this] { stop(); });
    addFrameScripts({5}, [this] {
        stop();
        hideHitArea();
    });
    addFrameScripts({42, 94, 141, 174}, [this] { hideHitArea(); });
    addEndScripts({60, 119, 153, 189}, GameEvents::BOSS_ATK_FINISH_MOTION_EVENT);
    addFrameScripts({129, 165, 190, 198, 206, 214}, [this] { landingSound(); });
    addEndScripts({197, 205, 213, 222}, GameEvents::BOSS_FINISH_MOTION_EVENT);
    chargeHitChk_ = Callback([this] { ChargeHitChk(); });
}

// The checks registered above reach this class's members.
mc_wendrel_object::~mc_wendrel_object() { scope_.clear(); }

bool mc_wendrel_object::StartMotion(int motionId) {
    switch (motionId) {
        case 1:
        case 2:
            m_bSpecialFlag = false;
            m_bMovePlay = false;
            if (motionId == 1)
                SpeedMove(layoutY(700, 600));
            else
                SpeedMove_depth(layoutY(700, 600));
            return true;
        case 3:
        case 4:
        case 5:
            nowPower = power(motionId - 1);
            m_iDurability = 1;
            WendrelMove(motionId == 3 ? 3 : motionId == 4 ? 4 : 1);
            return true;
        case 6:
            nowPower = power(5);
            m_iDurability = 2;
            RenzokuSting();
            return true;
        default: return false;
    }
}

// The pass in front that starts on the right stops short, at -350.
double mc_wendrel_object::passEndX(bool inFront, bool fromRight) const {
    return inFront && fromRight ? -350 : BossBase::passEndX(inFront, fromRight);
}

void mc_wendrel_object::stopOwnChecks() { scope_.offFrame(chargeHitChk_); }

void mc_wendrel_object::WendrelMove(int kind) {
    WendrelKind k = wendrelKind(kind);
    double x1 = arrowX1(), x2 = arrowX2();
    placeForAttack(305, layoutY(551, 492), k.reversed ? -1 : 1, k.reversed ? 1 : -1);
    stopEarlierChecks();
    if (m_mTesk) DepthChange(false, *m_mTesk);
    m_iDamageFrame = k.damageFrame;
    bool level = k.arrowY1 == 0 && k.arrowY2 == 0;
    telegraph(x1, level ? y : k.arrowY1, x2, level ? y : k.arrowY2, [this, k] {
        if (!playAttack(k.label)) return;
        startHitChecks();
        m_bHitFlag = true;
    });
    if (k.switchesSide) switchSide();
}

// The window stays open to the landing; the cut-off at the damage frame is HitFrameChk's. The charge
// that lands on "ok" ends in front of the hero.
void mc_wendrel_object::HitChk() {
    if (m_iNoDamage) return;
    if (currentFrame() < m_iDamageFrame) m_bHitFlag = true;
    std::string label = currentLabel();
    if (!values_.landingLabels.count(label)) return;
    if (label == "ok" && m_mTesk) DepthChange(true, *m_mTesk);
    landAttack();
}

void mc_wendrel_object::RenzokuSting() {
    m_bSpecialFlag = true;
    if (m_mTesk) DepthChange(true, *m_mTesk);
    double x1 = arrowX1(), x2 = arrowX2();
    placeForAttack(305, layoutY(515, 462), -1, 1);
    stopEarlierChecks();
    nowPower = nowPower / 4;
    m_iDamageFrame = BossParam::WENDREL_MOTION_4_FRAME;
    telegraph(x1, y, x2, y, [this] { PunchPlay(); });
    switchSide();
}

void mc_wendrel_object::PunchPlay() {
    if (!playAttack("attack5")) return;
    m_iChargeFrame = 0;
    scope_.onFrame(finishChk_);
    scope_.onFrame(chargeHitChk_);
    listenAttackEnd();
    m_bHitFlag = true;
}

// Each landing frame raises m_bDamage afresh as the timeline reaches it, so the sting can hurt the hero
// once on every one of them; one reached as a pause begins waits for the resume, and is not raised again.
void mc_wendrel_object::ChargeHitChk() {
    if (paused()) return;
    int frame = currentFrame();
    bool reached = frame != m_iChargeFrame;
    m_iChargeFrame = frame;
    m_bDamage = reached && std::find(std::begin(StingFrames), std::end(StingFrames), frame) != std::end(StingFrames);
    if (frame >= BossParam::WENDREL_MOTION_4_FRAME) m_bHitFlag = false;
}

void mc_wendrel_object::BossDamageMotion() {
    if (m_bSpecialFlag) scope_.offFrame(chargeHitChk_);
    BossBase::BossDamageMotion();
}

void mc_wendrel_object::DamageBackMotion() {
    switch (m_iDamageFrame) {
        case BossParam::WENDREL_MOTION_1_FRAME:
            switchSide();
            playKnockBack("damage2");
            return;
        case BossParam::WENDREL_MOTION_2_FRAME: playKnockBack("damage1"); return;
        case BossParam::WENDREL_MOTION_3_FRAME:
            switchSide();
            playKnockBack("damage3");
            return;
        case BossParam::WENDREL_MOTION_4_FRAME: playKnockBack("damage4"); return;
        default: onMoveComp();
    }
}

}  // namespace tesk

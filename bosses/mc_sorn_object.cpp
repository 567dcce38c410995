/*
 * Drives the stage-2 boss through two passes and four telegraphed attacks. StartMotion sets the
 * power, the durability and m_bNoDamageOn, then SornMove places the boss and shows the arrow,
 * whose callback plays the attack and starts the hit checks. HitChk opens and closes the slash
 * window by frame number and lands the attack. The shared key is m_iDamageFrame: it closes the
 * window and also tells HitChk and DamageBackMotion which attack is running, so the four BossParam
 * frames must differ.
 */
#include "bosses/mc_sorn_object.h"

#include "core/events/GameEvents.h"
#include "core/tables/BossParam.h"
#include "platform/ClipRegistry.h"

namespace tesk {

// The landings hurt on the frame after the boss raises m_bDamage: "hitarea" stands there.
TESK_REGISTER_CLIP(mc_sorn_object, .minFrames = 236,
                   .labels = {{"stand", 1, 1},        {"move", 2, 18},        {"attack4", 21, 30},
                              {"ok", 53, 56},         {"finish", 57, 67},     {"attack5", 68, 75},
                              {"ok_2", 90, 93},       {"finish_2", 94, 107},  {"attack6", 108, 112},
                              {"ok_3", 144, 148},     {"finish_3", 149, 161}, {"attack7", 162, 170},
                              {"ok_4", 187, 190},     {"finish_6", 191, 193}, {"damage1", 194, 194},
                              {"finish_4", 195, 203}, {"damage2", 204, 204},  {"finish_5", 205, 216},
                              {"damage3", 217, 217},  {"finish_7", 218, 224}, {"damage4", 225, 225},
                              {"finish_8", 226, 236}},
                   .children = {{"boss", 1},
                                {"boss", 4},
                                {"boss", 40},
                                {"boss", 80},
                                {"boss", 130},
                                {"boss", 175},
                                {"boss", 200},
                                {"hitarea", 54},
                                {"hitarea", 91},
                                {"hitarea", 145},
                                {"hitarea", 188}});

namespace {
// Everything else as the engine's defaults.
BossBase::BossValues sornValues() {
    return {.stage = 2,
            .damageEndLabels = {"finish_4", "finish_5", "finish_7", "finish_8"},
            .landingLabels = {"ok", "ok_2", "ok_3", "ok_4"},
            .endLabels = {"finish", "finish_2", "finish_3", "finish_6"}};
}

// What each SornMove kind is: its label, the frame that closes its window, whether it stands in front
// of the hero and whether its start switches the side.
struct SornKind {
    const char* label;
    int damageFrame;
    bool inFront;
    bool switchesSide;
};
// Kinds differ from motion ids: StartMotion sends id 3 as kind 2, id 4 as 3, id 5 as 1, and ids 6
// and 7 both as 4, which takes the default row.
SornKind sornKind(int kind) {
    switch (kind) {
        case 1: return {"attack4", BossParam::SORN_MOTION_1_FRAME, true, true};
        case 2: return {"attack5", BossParam::SORN_MOTION_2_FRAME, false, true};
        case 3: return {"attack6", BossParam::SORN_MOTION_3_FRAME, false, false};
        default: return {"attack7", BossParam::SORN_MOTION_4_FRAME, true, false};
    }
}
}  // namespace

mc_sorn_object::mc_sorn_object(std::shared_ptr<MovieClip> hero, const BossData& data)
    : BossBase("mc_sorn_object", std::move(hero), data, sornValues()) {
    // Frames 67, 107, 161 and 193 close the four end labels, so the timeline halts there instead
    // of running on into the next animation.
    addFrameScripts({1, 4, 19, 20, 67, 107, 161, 193}, [this] { stop(); });
    addFrameScripts({5}, [this] {
        stop();
        hideHitArea();
    });
    addFrameScripts({58, 95, 150, 187}, [this] { hideHitArea(); });
    addFrameScripts({113, 125}, [this] { landingSound(); });
    // The last frame of each damage animation.
    addEndScripts({203, 216, 224, 236}, GameEvents::BOSS_FINISH_MOTION_EVENT);
}

bool mc_sorn_object::StartMotion(int motionId) {
    switch (motionId) {
        case 1: SpeedMove(layoutY(700, 600)); return true;
        case 2: SpeedMove_depth(layoutY(551, 492)); return true;
        case 3:
        case 4:
        case 5:
            nowPower = power(motionId - 1);
            m_iDurability = motionId == 5 ? 2 : 1;
            // Cleared for these attacks so that the value set by an earlier dive cannot carry over
            // into them.
            m_bNoDamageOn = false;
            SornMove(motionId == 3 ? 2 : motionId == 4 ? 3 : 1);
            return true;
        case 6:
        case 7:
            nowPower = power(5);
            m_iDurability = 1;
            m_bNoDamageOn = true;
            SornMove(4);
            return true;
        default: return false;
    }
}

void mc_sorn_object::SornMove(int kind) {
    SornKind k = sornKind(kind);
    double x1 = arrowX1(), x2 = arrowX2();
    placeForAttack(305, layoutY(551, 492), 1, -1);
    stopEarlierChecks();
    bool fromAbove = kind == 4;
    // The dive's arrow runs from height 200 to 0; the others stay level at the boss's y.
    telegraph(x1, fromAbove ? 200 : y, x2, fromAbove ? 0 : y, [this, k, kind] {
        playAttack(k.label);
        if (k.switchesSide) switchSide();
        // The leaping thrust begins with its window shut; HitChk opens it at LateSlashFrame.
        m_bHitFlag = kind != 3;
        startHitChecks();
    });
    if (m_mTesk) DepthChange(k.inFront, *m_mTesk);
    m_iDamageFrame = k.damageFrame;
    m_bWinowUp = false;
    if (kind == 3) m_bHitFlag = false;
}

void mc_sorn_object::HitChk() {
    if (m_iNoDamage) return;
    int frame = currentFrame();
    if (m_iDamageFrame == BossParam::SORN_MOTION_3_FRAME && frame >= LateSlashFrame) m_bHitFlag = true;
    // Order matters: this line has the last word, so a thrust opened from frame 113 on is shut
    // again once the damage frame is reached. The other way round, the line above would reopen it
    // on each later frame.
    if (frame >= m_iDamageFrame) m_bHitFlag = false;
    if (values_.landingLabels.count(currentLabel())) landAttack();
}

void mc_sorn_object::DamageBackMotion() {
    const char* label = nullptr;
    switch (m_iDamageFrame) {
        case BossParam::SORN_MOTION_1_FRAME: label = "damage4"; break;
        case BossParam::SORN_MOTION_2_FRAME: label = "damage1"; break;
        case BossParam::SORN_MOTION_3_FRAME: label = "damage2"; break;
        case BossParam::SORN_MOTION_4_FRAME: label = "damage3"; break;
        // No attack matches this frame, so the move ends without a knock-back.
        default: onMoveComp(); return;
    }
    playKnockBack(label);
}

}  // namespace tesk

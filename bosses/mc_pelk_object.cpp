/*
 * Turns a motion id into one stage-3 move and sees it through to its end. StartMotion sets power
 * and durability, PelkMove places the boss and telegraphs, and the telegraph's callback plays the
 * attack and starts per-frame checks. The falling slash skips the telegraph: PelkFlySlash drops
 * one blade, the Effect methods test that same blade through slash(), and EffectNumChk ends the
 * move. They share m_iPosRand2, the blade's index, and m_iEffectNum, which must be down to 0
 * before the move can end.
 */
#include "bosses/mc_pelk_object.h"

#include <set>

#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/tables/BossParam.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

// The landings hurt on the frame after the boss raises m_bDamage: "hitarea" stands there. The leap
// ("attack5") takes off on frame 73 and is in the air from 74 to 93.
TESK_REGISTER_CLIP(mc_pelk_object, .minFrames = 337,
                   .labels = {{"stand", 1, 1},         {"move", 2, 18},        {"escape", 6, 20},
                              {"attack4", 21, 30},     {"ok", 45, 45},         {"finish", 50, 62},
                              {"attack5", 63, 66},     {"ok_2", 94, 101},      {"finish_2", 104, 114},
                              {"attack6", 115, 120},   {"ok_3", 138, 138},     {"finish_3", 140, 150},
                              {"attack7", 151, 156},   {"ok_4", 172, 172},     {"finish_8", 174, 186},
                              {"attack8", 187, 187},   {"finish_9", 283, 283}, {"damage1", 284, 284},
                              {"finish_4", 295, 295},  {"damage3", 296, 296},  {"finish_5", 321, 321},
                              {"damage4", 322, 322},   {"finish_6", 337, 337}},
                   .children = {{"boss", 1},
                                {"boss", 4},
                                {"boss", 21},
                                {"boss", 63},
                                {"boss", 115},
                                {"boss", 151},
                                {"boss", 187},
                                {"boss", 284},
                                {"hitarea", 46},
                                {"hitarea", 102},
                                {"hitarea", 139},
                                {"hitarea", 173},
                                {"mc_damage", 19}});

namespace {
LeapingBoss::Leap pelkLeap() {
    return {BossParam::PELK_MOTION_2_FRAME, BossParam::PELK_MOTION_2_FRAME, BossParam::PELK_MOTION_JUMP_FRAME_1,
            BossParam::PELK_MOTION_JUMP_FRAME_2, BossParam::PELK_MOTION_JUMP_AFTERFRAME};
}

BossBase::BossValues pelkValues() {
    return {.stage = 3,
            .startX = Global::G_STAGE_WIDTH + 500,
            .backMoveSeconds = 0.3,
            .startDepth = BossBase::Depth::InFront,
            .passSeconds = 0.43,
            .confrontWord = 7,
            .clearTweenAtMoveEnd = true,
            .damageEndLabels = {"finish_4", "finish_5", "finish_6", "finish_7"},
            .landingLabels = {"ok", "ok_2", "ok_3", "ok_4"},
            .endLabels = {"finish", "finish_2", "finish_3", "finish_8"}};
}

// What each PelkMove kind is: its label, the frame that closes its window, its arrow's first height
// (the boss's own when 0) and its last, whether it stands in front of the hero, faces away from
// its side and switches the side at its set-up.
struct PelkKind {
    const char* label;
    int damageFrame;
    double arrowY1, arrowY2;
    bool inFront, reversed, switchesSide;
};
// Kinds are not motion ids. Motion id 2, for example, arrives here as kind 6 and so takes the
// default row, "attack7" with an arrow from height 171 to 0. The rain's damage frame is 0, as it
// starts no hit checks.
PelkKind pelkKind(int kind) {
    switch (kind) {
        case 1: return {"attack4", BossParam::PELK_MOTION_1_FRAME, 0, 0, true, false, true};
        case 2: return {"attack5", BossParam::PELK_MOTION_2_FRAME, 0, 0, true, true, true};
        case 3: return {"attack6", BossParam::PELK_MOTION_3_FRAME, 0, 0, false, true, false};
        case 4: return {"attack8", 0, 0, 0, false, false, false};
        default: return {"attack7", BossParam::PELK_MOTION_4_FRAME, 171, 0, false, true, false};
    }
}
constexpr int RainKind = 4, FallingSlashKind = 5;
constexpr int PhasePushMotion = 8;

// Scales the draw by truncation: 0.7 with n = 2 gives 1.4, so 1. Without a Runtime the result is
// 0.
int drawBelow(int n) {
    return Runtime::exists() ? static_cast<int>(Runtime::current().random().next() * n) : 0;
}
}  // namespace

mc_pelk_object::mc_pelk_object(std::shared_ptr<MovieClip> hero, const BossData& data)
    : LeapingBoss("mc_pelk_object", std::move(hero), data, pelkValues(), pelkLeap()) {
    addFrameScripts({1, 4, 19, 20, 62, 114, 283}, [this] { stop(); });
    addFrameScripts({5}, [this] {
        stop();
        hideHitArea();
    });
    addFrameScripts({21, 31, 74, 115}, [this] { landingSound(); });
    addFrameScripts({46, 103, 139, 173}, [this] { hideHitArea(); });
    addEndScripts({295, 321, 337}, GameEvents::BOSS_FINISH_MOTION_EVENT);
    rainStartChk_ = Callback([this] { RainStartChk(); });
    effectNumChk_ = Callback([this] { EffectNumChk(); });
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i) {
        auto blade = ClipRegistry::create("mc_pelk_slash");
        if (!blade) continue;
        blade->x = SlashX[i];
        blade->y = SlashTop;
        blade->visible = false;
        m_mcFlySlash[i] = blade;
        projectiles_.push_back(blade);
    }
}

// The checks registered above reach this class's members.
mc_pelk_object::~mc_pelk_object() { scope_.clear(); }

bool mc_pelk_object::StartMotion(int motionId) {
    switch (motionId) {
        case 1: SpeedMove_depth(layoutY(700, 600)); return true;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            nowPower = power(motionId);
            m_iDurability = motionId == 4 ? 2 : 1;
            PelkMove(motionId == 2 ? 6 : motionId == 3 ? 3 : motionId == 4 ? 1 : motionId == 5 ? 2 : RainKind);
            return true;
        // Both ids play the same falling slash with the same power; beforeNextRow is where id 8
        // differs.
        case 7:
        case PhasePushMotion:
            nowPower = power(6);
            m_iDurability = 1;
            PelkMove(FallingSlashKind);
            return true;
        default: return false;
    }
}

void mc_pelk_object::stopOwnChecks() {
    scope_.offFrame(rainStartChk_);
    scope_.offFrame(effectNumChk_);
}

void mc_pelk_object::PelkMove(int kind) {
    double x1 = arrowX1(), x2 = arrowX2();
    if (kind == FallingSlashKind) {
        placeForAttack(305, layoutY(551, 492), 1, -1);
        stopEarlierChecks();
        m_bHitFlag = false;
        // The delay counts in thirtieths of a second, so a rowDelay() of 45 waits 1.5 seconds.
        // m_bHitFlag is down meanwhile, and PelkFlySlash raises it when the blade drops.
        Tween wait = Tween::wait(scope_, rowDelay() / 30.0);
        wait.onComplete([this] { PelkFlySlash(); });
        setMoveTween(wait);
        return;
    }
    PelkKind k = pelkKind(kind);
    placeForAttack(305, layoutY(551, 492), k.reversed ? -1 : 1, k.reversed ? 1 : -1);
    stopEarlierChecks();
    if (m_mTesk) DepthChange(k.inFront, *m_mTesk);
    m_iDamageFrame = k.damageFrame;
    m_bWinowUp = false;
    // Zero in arrowY1 selects a level arrow at the boss's y, and arrowY2 is then ignored, so no
    // row can ask for an arrow that starts at height 0.
    double y1 = k.arrowY1 ? k.arrowY1 : y, y2 = k.arrowY1 ? k.arrowY2 : y;
    telegraph(x1, y1, x2, y2, [this, kind, k] {
        if (!playAttack(k.label)) return;
        // The rain lowers both flags and skips startHitChecks, which leaves its end to
        // rainStartChk_.
        if (kind == RainKind) {
            m_bHitFlag = false;
            m_bDamage = false;
            if (m_mTesk) m_mTesk->gotoAndPlay("skill");
            scope_.onFrame(rainStartChk_);
            return;
        }
        m_bHitFlag = true;
        startHitChecks();
    });
    if (k.switchesSide) switchSide();
}

// The rain cannot be cut and hurts nobody; it ends on its own end label.
void mc_pelk_object::RainStartChk() {
    // The script on frame 283 stops the clip on this label, so the check cannot miss it. The
    // callback is taken off before onMoveComp, so that a rain started from there would keep its
    // own registration.
    if (currentLabel() != "finish_9") return;
    scope_.offFrame(rainStartChk_);
    stopTimeline();
    onMoveComp();
}

void mc_pelk_object::DamageBackMotion() {
    // A cut while m_bJumpFlag is up leads to the escape flight, whatever m_iDamageFrame holds.
    // Otherwise that frame number doubles as the name of the attack that was cut, so the BossParam
    // frames must stay distinct.
    if (m_bJumpFlag) {
        escapeFlight({.x = 800}, 0.8);
        return;
    }
    switch (m_iDamageFrame) {
        case BossParam::PELK_MOTION_1_FRAME: playKnockBack("damage1"); return;
        case BossParam::PELK_MOTION_2_FRAME: playKnockBack("damage4"); return;
        case BossParam::PELK_MOTION_3_FRAME:
        case BossParam::PELK_MOTION_4_FRAME:
            switchSide();
            playKnockBack("damage3");
            return;
        default: onMoveComp();
    }
}

void mc_pelk_object::onMoveEnd() {
    LeapingBoss::onMoveEnd();
    if (!m_bConfrontFlag) return;
    m_bSpecialFlag = false;
    m_bMovePlay = false;
    m_iNoDamage = false;
}

// After motion id 8 the next phase begins where the one after it would have begun.
void mc_pelk_object::beforeNextRow() {
    if (m_iMotion < 0 || m_iMotion >= patternLength() || m_aMotionId[static_cast<std::size_t>(m_iMotion)] != PhasePushMotion)
        return;
    auto base = thresholdAt(m_iChangeLife);
    if (!base) return;
    // Skips the rows that share the current threshold. With thresholds 60, 60, 30 and
    // m_iChangeLife at 0 it moves to row 2; if no later row differs, both indices stay as they
    // are.
    for (int j = m_iChangeLife; j < patternLength(); ++j)
        if (*thresholdAt(j) != *base) {
            m_iChangeLife = m_iResetNum = j;
            break;
        }
    auto now = thresholdAt(m_iChangeLife);
    if (now && (*now == 0 || *now == 1)) m_bLastPattern = true;
}

// Falling slashes.

void mc_pelk_object::PelkFlySlash() {
    m_bEffectAttack = true;
    m_bDamage = true;
    m_bHitFlag = true;
    // Set before the drop, since PelkFlySlashMove puts the count back to 0 when the blade's slot
    // is null. EffectNumChk then ends the move instead of waiting for a fall that never starts.
    m_iEffectNum = 1;
    PelkFlySlashMove();
    scope_.onFrame(effectNumChk_);
}

// The sides alternate: of two, the one that differs from the last is the other one.
void mc_pelk_object::PelkFlySlashMove() {
    m_iPosRand1 = 1 - m_iPosRand1_bef;
    m_iPosRand1_bef = m_iPosRand1;
    // Side 0 owns blades 0 and 1, side 1 owns 2 and 3. As m_iPosRand1_bef starts at 0, the first
    // drop is on side 1, at x 366 or 446, and the next at 206 or 266.
    m_iPosRand2 = m_iPosRand1 * 2 + drawBelow(2);
    auto& blade = m_mcFlySlash[static_cast<std::size_t>(m_iPosRand2)];
    if (!blade) {
        m_iEffectNum = 0;
        return;
    }
    blade->visible = true;
    TweenProps props;
    props.from.y = SlashTop;
    props.to.y = SlashBottom;
    props.seconds = 0.7;
    props.ease = Ease::QuadIn;
    Tween fall = Tween::to(scope_, blade, props);
    fall.onComplete([this, b = blade.get()] {
        --m_iEffectNum;
        resetSlash(*b);
    });
    setSecondTween(fall);
}

MovieClip* mc_pelk_object::slash() const { return m_mcFlySlash[static_cast<std::size_t>(m_iPosRand2)].get(); }

// A broken blade is past frame 1, so it can neither hurt the hero nor be cut twice while its break
// plays.
bool mc_pelk_object::live(const MovieClip& blade) const { return blade.visible && blade.currentFrame() == 1; }

void mc_pelk_object::resetSlash(MovieClip& blade) {
    m_tTween2.stop();
    blade.y = SlashTop;
    blade.gotoAndStop(1);
    blade.visible = false;
}

// The count drops at once but the blade stays visible until its break ends, and EffectNumChk waits
// for that too. Stopping the fall keeps its completion from lowering the count a second time.
void mc_pelk_object::breakSlash(MovieClip& blade) {
    --m_iEffectNum;
    m_tTween2.stop();
    blade.gotoAndPlay(2);
}

bool mc_pelk_object::EffectDitection(const DisplayObject& heroTarget) {
    MovieClip* blade = slash();
    if (!blade || !live(*blade)) return false;
    auto area = blade->getChildByName("hit_area");
    if (!area || !area->hitTestObject(heroTarget)) return false;
    --m_iEffectNum;
    resetSlash(*blade);
    return true;
}

bool mc_pelk_object::EffectDeleteDitection(const DisplayObject& blade) {
    MovieClip* s = slash();
    if (!s || !live(*s) || !s->hitTestObject(blade)) return false;
    breakSlash(*s);
    return true;
}

// A technique reaches a blade once it is below the top edge.
bool mc_pelk_object::EffectSkillDeleteDitection(int) {
    MovieClip* s = slash();
    // The four columns end at x 446, so for these blades the limit of 640 turns none away and the
    // height decides.
    if (!s || !live(*s) || s->x > 640 || s->y <= 0) return false;
    breakSlash(*s);
    return true;
}

void mc_pelk_object::EffectNumChk() {
    MovieClip* s = slash();
    if (m_iEffectNum > 0 || (s && s->visible)) return;
    scope_.offFrame(effectNumChk_);
    m_bHitFlag = false;
    m_bDamage = false;
    m_bEffectAttack = false;
    // After a cut the blade rests on its last break frame; without this reset its next drop would
    // not count as live.
    if (s) resetSlash(*s);
    onMoveComp();
}

}  // namespace tesk

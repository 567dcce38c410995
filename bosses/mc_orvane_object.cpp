/*
 * Drives a boss with two kinds of attack: blows that play a labelled part of his own timeline, and
 * volleys of one to three separate slash clips flying at the hero. StartMotion turns a motion id
 * into a move; OrvaneMove asks for the arrow and hands telegraph the attack as a function to
 * start. For a volley, OrvaneFlySlash launches one tween per slash and sets m_iEffectNum, and each
 * slash is then counted off once, when it ends its flight, hits the hero or is broken.
 * EffectNumChk watches that count every frame and closes the motion through onMoveComp.
 */
#include "bosses/mc_orvane_object.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/tables/BossParam.h"
#include "platform/ClipRegistry.h"

namespace tesk {

// The landings hurt on the frame after the boss raises m_bDamage: "hitarea" stands there. The leap
// ("attack4") takes off on frame 34 and is in the air to frame 55.
TESK_REGISTER_CLIP(mc_orvane_object, .minFrames = 196,
                   .labels = {{"move", 1, 1},          {"stand", 2, 18},       {"escape", 6, 20},
                              {"attack4", 21, 26},     {"ok", 56, 65},         {"finish", 79, 79},
                              {"attack5", 80, 84},     {"ok_2", 92, 92},       {"finish_2", 105, 105},
                              {"attack6", 106, 108},   {"ok_3", 115, 115},     {"finish_3", 123, 123},
                              {"attack7", 124, 128},   {"ok_4", 140, 140},     {"finish_7", 161, 161},
                              {"damage1", 162, 162},   {"finish_4", 173, 173}, {"damage2", 174, 174},
                              {"finish_5", 181, 181},  {"damage4", 182, 182},  {"finish_6", 196, 196}},
                   .children = {{"boss", 1},
                                {"boss", 4},
                                {"boss", 21},
                                {"boss", 80},
                                {"boss", 106},
                                {"boss", 124},
                                {"boss", 162},
                                {"hitarea", 66},
                                {"hitarea", 93},
                                {"hitarea", 116},
                                {"hitarea", 141},
                                {"mc_damage", 19}});

namespace {
BossBase::BossValues orvaneValues() {
    return {.stage = 5,
            .startLabel = "move",
            .startX = Global::G_STAGE_WIDTH + 500,
            .startDepth = BossBase::Depth::Unchanged,
            .entryOnMoveTween = true,
            .passDistance = 600,
            .passSeconds = 0.4,
            .confrontWord = 9,
            .attackEndOnEvent = true,
            .damageEndLabels = {"finish_4", "finish_5", "finish_6", "finish_8"},
            .landingLabels = {"ok", "ok_2", "ok_3", "ok_4"},
            .endLabels = {"finish", "finish_2", "finish_3", "finish_7"}};
}

LeapingBoss::Leap orvaneLeap() {
    return {BossParam::ORVANE_MOTION_1_FRAME, BossParam::ORVANE_MOTION_JUMP_FRAME_1, BossParam::ORVANE_MOTION_JUMP_FRAME_1,
            BossParam::ORVANE_MOTION_JUMP_FRAME_2, BossParam::ORVANE_MOTION_JUMP_AFTERFRAME};
}

// What each OrvaneMove kind is: its label, the frame that closes its window, its arrow's heights
// (the boss's own when both are 0), its depth against the hero and whether its set-up switches the
// side. Kinds 5 to 7 are the volleys of one to three flying slashes.
struct OrvaneKind {
    const char* label;
    int damageFrame;
    double arrowY1, arrowY2;
    BossBase::Depth depth;
    bool switchesSide;
};
OrvaneKind orvaneKind(int kind) {
    using D = BossBase::Depth;
    switch (kind) {
        case 1: return {"attack4", BossParam::ORVANE_MOTION_1_FRAME, 0, 0, D::InFront, true};
        case 2: return {"attack5", BossParam::ORVANE_MOTION_2_FRAME, 0, 0, D::InFront, false};
        case 3: return {"attack6", BossParam::ORVANE_MOTION_3_FRAME, 244, 222, D::Behind, true};
        case 4: return {"attack7", BossParam::ORVANE_MOTION_4_FRAME, 0, 0, D::Behind, true};
        // The volleys land here: they play no label, and the damage frame 0 makes OrvaneMove leave
        // m_iDamageFrame as it was.
        default: return {"", 0, 200, 0, D::Unchanged, false};
    }
}
constexpr int FirstVolleyKind = 5;

// The flights of a volley of one, two and three: (delay, seconds) of each slash.
struct Flight {
    double delay, seconds;
};
// Rows go by count - 1, and only the first count entries are read, so the zero pairs are padding.
// In a volley of two the slashes arrive after 0.2 + 0.6 = 0.8 and 0.4 + 0.9 = 1.3 seconds.
constexpr Flight Flights[3][3] = {{{0.2, 0.6}, {0, 0}, {0, 0}},
                                  {{0.2, 0.6}, {0.4, 0.9}, {0, 0}},
                                  {{0.2, 0.6}, {0.4, 0.6}, {0.6, 0.6}}};
}  // namespace

mc_orvane_object::mc_orvane_object(std::shared_ptr<MovieClip> hero, const BossData& data)
    : LeapingBoss("mc_orvane_object", std::move(hero), data, orvaneValues(), orvaneLeap()) {
    addFrameScripts({1, 19, 20}, [this] { stop(); });
    addFrameScripts({33, 113, 121, 150, 187}, [this] { landingSound(); });
    addFrameScripts({66, 93, 115, 141}, [this] { hideHitArea(); });
    // These are the frames of the labels finish, finish_2, finish_3 and finish_7, the endLabels of
    // orvaneValues; a change to the timeline has to keep both in step.
    addEndScripts({79, 105, 123, 161}, GameEvents::BOSS_ATK_FINISH_MOTION_EVENT);
    addEndScripts({173, 181, 196}, GameEvents::BOSS_FINISH_MOTION_EVENT);
    effectNumChk_ = Callback([this] { EffectNumChk(); });
    lateUseUp_ = Callback([this] { lateUseUp(); });
    // A clip that cannot be made leaves a null entry, so code that uses m_mcFlySlash tests for it
    // or asks live first.
    for (auto& slash : m_mcFlySlash)
        if ((slash = ClipRegistry::create("mc_orvane_slash"))) projectiles_.push_back(slash);
}

// The checks registered above reach this class's members.
mc_orvane_object::~mc_orvane_object() { scope_.clear(); }

// Ids 3 to 5 are volleys and 9 to 12 blows: id 4, for example, takes power(3) and kind 6, a volley
// of two, while id 12 takes power(8) and kind 2, the one attack with durability 2. Ids not listed
// change nothing and return false.
bool mc_orvane_object::StartMotion(int motionId) {
    switch (motionId) {
        case 1: SpeedMove(layoutY(700, 600)); return true;
        case 2: SpeedMove_depth(layoutY(551, 492)); return true;
        case 3:
        case 4:
        case 5:
            nowPower = power(motionId - 1);
            m_iDurability = 1;
            OrvaneMove(motionId + 2);
            return true;
        case 9:
        case 10:
        case 11:
        case 12:
            nowPower = power(motionId - 4);
            m_iDurability = motionId == 12 ? 2 : 1;
            OrvaneMove(motionId == 9 ? 3 : motionId == 10 ? 4 : motionId == 11 ? 1 : 2);
            return true;
        default: return false;
    }
}

void mc_orvane_object::stopOwnChecks() {
    scope_.offFrame(effectNumChk_);
    scope_.offFrame(lateUseUp_);
}

void mc_orvane_object::OrvaneMove(int kind) {
    OrvaneKind k = orvaneKind(kind);
    m_bSpecialFlag = true;
    double x1 = arrowX1(), x2 = arrowX2();
    placeForAttack(305, layoutY(551, 492), 1, -1);
    stopEarlierChecks();
    bool level = k.arrowY1 == 0 && k.arrowY2 == 0;
    // The attack waits in start until telegraph runs it, so the lambdas copy kind or k rather than
    // refer to locals that end with this call.
    std::function<void()> start;
    if (kind >= FirstVolleyKind)
        start = [this, kind] { OrvaneFlySlash(kind - FirstVolleyKind + 1); };
    else
        start = [this, k] {
            if (!playAttack(k.label)) return;
            m_bHitFlag = true;
            startHitChecks();
        };
    telegraph(x1, level ? y : k.arrowY1, x2, level ? y : k.arrowY2, std::move(start));
    if (k.depth != Depth::Unchanged && m_mTesk) DepthChange(k.depth == Depth::InFront, *m_mTesk);
    // The arrow's x values were taken before this switch. Volleys do not switch, so OrvaneFlySlash
    // still finds the side its arrow showed.
    if (k.switchesSide) switchSide();
    if (k.damageFrame) m_iDamageFrame = k.damageFrame;
}

void mc_orvane_object::DamageBackMotion() {
    if (m_bJumpFlag) {
        switchSide();
        escapeFlight({.x = 800}, 0.8);
        return;
    }
    // The damage frame identifies the attack, so the four constants must differ or the switch will
    // not compile. Any other value has no knock-back to play and ends the motion directly.
    switch (m_iDamageFrame) {
        case BossParam::ORVANE_MOTION_1_FRAME: playKnockBack("damage2"); return;
        case BossParam::ORVANE_MOTION_2_FRAME:
            switchSide();
            playKnockBack("damage2");
            return;
        case BossParam::ORVANE_MOTION_3_FRAME: playKnockBack("damage1"); return;
        case BossParam::ORVANE_MOTION_4_FRAME: playKnockBack("damage4"); return;
        default: onMoveComp();
    }
}

// Volleys.

void mc_orvane_object::OrvaneFlySlash(int count) {
    clearMoveTween();
    NaviDelete();
    m_bDamage = true;
    m_bHitFlag = true;
    // The volley comes from the side its arrow showed; a side never set counts as left.
    const auto& homes = sideRight() ? RightHomes : LeftHomes;
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i)
        if (m_mcFlySlash[i]) {
            m_mcFlySlash[i]->x = homes[i].x;
            m_mcFlySlash[i]->y = homes[i].y;
        }
    m_iEffectNum = m_iEffectInitNum = count;
    scope_.onFrame(effectNumChk_);
    // The target is fixed at launch, so a hero who moves later is not followed.
    Point target = m_mTesk ? Point{m_mTesk->x, m_mTesk->y} : Point{x, y};
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        auto& slash = m_mcFlySlash[i];
        if (!slash) {
            // A missing clip is counted off at once; otherwise the count could not reach 0 and the
            // volley would not end.
            --m_iEffectNum;
            continue;
        }
        slash->gotoAndStop(1);
        slash->visible = true;
        double dx = target.x - slash->x, dy = target.y - slash->y;
        // atan covers only -90 to 90 degrees, so a target on the left needs the extra 180: dx =
        // -100 and dy = 100 give -45 + 180 = 135, down and to the left.
        slash->rotation = std::atan(dy / dx) * 180 / std::numbers::pi + (dx < 0 ? 180 : 0);
        Flight f = Flights[count - 1][i];
        TweenProps props;
        props.to.x = target.x;
        props.to.y = target.y;
        props.seconds = f.seconds;
        props.delay = f.delay;
        props.ease = Ease::QuadIn;
        flights_[i] = Tween::to(scope_, slash, props);
        flights_[i].onComplete([this, i] { flightEnded(i); });
        flightPaused_[i] = false;
        flights_[i].play();
    }
    m_bEffectAttack = true;
    m_bMoveFlag = false;
}

// A slash is in flight only while it is visible on frame 1. useUp hides it and breakSlash sends it
// to frame 2, so callers that ask here first cannot count one slash off twice.
bool mc_orvane_object::live(std::size_t i) const {
    const auto& slash = m_mcFlySlash[i];
    return slash && slash->visible && slash->currentFrame() == 1;
}

bool mc_orvane_object::touchesHeroTarget(std::size_t i) const {
    const auto& slash = m_mcFlySlash[i];
    auto* scene = slash->parent();
    auto target = scene ? scene->getChildByName("tesk_target") : nullptr;
    auto area = slash->getChildByName("hit_area");
    return target && area && area->hitTestObject(*target);
}

// A slash that ends on the hero stays live for now, so that EffectDitection can still find it; one
// that does not touch him is used up at once. lateUseUp clears away what was not claimed.
void mc_orvane_object::flightEnded(std::size_t i) {
    if (!live(i)) return;
    if (!touchesHeroTarget(i)) {
        useUp(i);
        return;
    }
    usedUpLate_[i] = true;
    scope_.onFrame(lateUseUp_);
}

// Waits through a pause: the battle looks only once play goes on.
void mc_orvane_object::lateUseUp() {
    if (paused()) return;
    scope_.offFrame(lateUseUp_);
    // The mark is cleared even if the slash is no longer live, so it cannot carry over to the next
    // volley.
    for (std::size_t i = 0; i < usedUpLate_.size(); ++i)
        if (std::exchange(usedUpLate_[i], false) && live(i)) useUp(i);
}

void mc_orvane_object::useUp(std::size_t i) {
    m_mcFlySlash[i]->visible = false;
    --m_iEffectNum;
    EffectPosReset(i);
}

// The clip stays visible where it was cut and plays on from frame 2. EffectPosReset must not run
// yet: back on frame 1 the slash would count as live again.
void mc_orvane_object::breakSlash(std::size_t i) {
    --m_iEffectNum;
    flights_[i].stop();
    flights_[i] = Tween();
    m_mcFlySlash[i]->gotoAndPlay(2);
}

// Back at its right-side home on frame 1; every slash's facing back to plain.
void mc_orvane_object::EffectPosReset(std::size_t i) {
    for (auto& slash : m_mcFlySlash)
        if (slash) slash->scaleX = 1;
    flights_[i].stop();
    if (auto& slash = m_mcFlySlash[i]) {
        slash->x = RightHomes[i].x;
        slash->y = RightHomes[i].y;
        slash->gotoAndStop(1);
    }
}

// One call takes at most one slash, the lowest index first, so two that touch the hero together
// need two calls.
bool mc_orvane_object::EffectDitection(const DisplayObject& heroTarget) {
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i) {
        if (!live(i)) continue;
        auto area = m_mcFlySlash[i]->getChildByName("hit_area");
        if (!area || !area->hitTestObject(heroTarget)) continue;
        useUp(i);
        return true;
    }
    return false;
}

bool mc_orvane_object::EffectDeleteDitection(const DisplayObject& blade) {
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i) {
        if (!live(i)) continue;
        // The blade is tested against the child hitarea, the hero against hit_area; the two names
        // are not interchangeable.
        auto area = m_mcFlySlash[i]->getChildByName("hitarea");
        if (!area || !area->hitTestObject(blade)) continue;
        breakSlash(i);
        return true;
    }
    return false;
}

// A technique reaches only a slash that is on its way and on the screen.
bool mc_orvane_object::EffectSkillDeleteDitection(int index) {
    if (index < 0 || index >= static_cast<int>(m_mcFlySlash.size())) return false;
    auto i = static_cast<std::size_t>(index);
    if (!live(i) || m_mcFlySlash[i]->x > 640 || m_mcFlySlash[i]->y <= 0) return false;
    breakSlash(i);
    return true;
}

void mc_orvane_object::EffectNumChk() {
    // A count of 0 is not enough, because a broken slash is counted off while still visible. With
    // two slashes, one broken and one that hit, the count is 0 but the motion stays open until the
    // broken clip is hidden.
    if (m_iEffectNum > 0) return;
    for (int i = 0; i < m_iEffectInitNum; ++i)
        if (const auto& slash = m_mcFlySlash[static_cast<std::size_t>(i)]; slash && slash->visible) return;
    scope_.offFrame(effectNumChk_);
    m_bHitFlag = false;
    m_bDamage = false;
    m_bEffectAttack = false;
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i) {
        EffectPosReset(i);
        flights_[i] = Tween();
    }
    // This comes last, so that whatever follows finds the flags lowered and the slashes at home.
    onMoveComp();
}

// They wait at their right-side homes, hidden.
void mc_orvane_object::EffectAdd(Container& scene, const DisplayObject& hero) {
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i)
        if (auto& slash = m_mcFlySlash[i]) {
            slash->x = RightHomes[i].x;
            slash->y = RightHomes[i].y;
            slash->visible = false;
        }
    BossBase::EffectAdd(scene, hero);
}

// The flights of a volley hold still through the pause.
void mc_orvane_object::stopOwnMotion() {
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i) {
        // Only a flight that was running is marked, so resumeOwnMotion does not restart one that
        // had already ended.
        flightPaused_[i] = live(i) && flights_[i].running();
        if (flightPaused_[i]) flights_[i].pause();
    }
}

void mc_orvane_object::resumeOwnMotion() {
    for (std::size_t i = 0; i < m_mcFlySlash.size(); ++i)
        if (std::exchange(flightPaused_[i], false) && live(i)) flights_[i].play();
}

}  // namespace tesk

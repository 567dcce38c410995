/*
 * Drives a soldier from its entry point to the hero. PosSet looks the entry up in a table and
 * places the clip; the first funcEnemyMove builds that entry's tweens, and later calls only resume
 * them after a pause. Every running tween sits in a slot of m_vNowTween, which is how pausing,
 * recoil and removal reach them all. A cut leads either to DurabilityMove, which holds the motion
 * until the recoil ends, or to TweenRemove, which drops it for the fly-off. RemoveChild or
 * TweenStop then reports the end to the parent.
 */
#include "enemies/SoldierBase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "online/SystemUtility.h"

namespace tesk {

namespace {

enum class Motion { None, SideRun, TopLunge, CornerCross, BottomRun, DropAndLeap };

// One row per entry number: turn is where the first part of the motion ends, and sideOffset is
// added to the hero's x so that the soldier stops beside him.
struct SoldierEntry {
    int number;
    bool mirrored;  // for the top corners the class decides
    std::optional<Point> turn;
    int sideOffset;
    Motion motion;
};

// Null for a number without a row, such as 4 to 6 or the -1 of a plain instance.
const SoldierEntry* findEntry(int number) {
    static const SoldierEntry entries[] = {
        {0, true, Point{120, 240}, -100, Motion::SideRun},
        {1, true, Point{120, 200}, -100, Motion::SideRun},
        {2, true, Point{90, 30}, -100, Motion::SideRun},
        {3, true, std::nullopt, -100, Motion::TopLunge},
        {7, false, std::nullopt, 100, Motion::TopLunge},
        {8, false, Point{550, 30}, 100, Motion::SideRun},
        {9, false, Point{520, 200}, 100, Motion::SideRun},
        {10, false, Point{520, 240}, 100, Motion::SideRun},
        {11, false, Point{550, 300}, -100, Motion::CornerCross},
        {12, false, Point{90, 300}, 100, Motion::CornerCross},
        {13, true, Point{470, 0}, 0, Motion::BottomRun},
        {14, false, Point{170, 0}, 0, Motion::BottomRun},
        {15, true, Point{90, 780}, 0, Motion::DropAndLeap},
        {16, false, Point{550, 780}, 0, Motion::DropAndLeap},
    };
    for (auto& e : entries)
        if (e.number == number) return &e;
    return nullptr;
}

// The start point of an entry for a clip of w x h.
Point startPoint(int entry, double w, double h) {
    // Half the clip's width is added at the sides so that it starts just out of view: a clip 100
    // px wide on entry 8 starts at x 690.
    switch (entry) {
        case 0: return {-w / 2, 500};
        case 1: return {-w / 2, 360};
        case 2: return {-w / 2, 100};
        case 3: return {100, -h};
        case 7: return {520, -h};
        case 8: return {640 + w / 2, 100};
        case 9: return {640 + w / 2, 360};
        case 10: return {640 + w / 2, 500};
        case 11: return {-w / 2, -w / 2};
        case 12: return {640 + w / 2, -w / 2};
        case 13: return {-w / 2, 780};
        case 14: return {640 + w / 2, 780};
        case 15: return {10, -h / 2};
        case 16: return {630, -h / 2};
        default: return {0, 0};
    }
}

Motion motionOf(int entry) {
    const SoldierEntry* e = findEntry(entry);
    return e ? e->motion : Motion::None;
}

}  // namespace

// The look is kept by reference, so it must outlive the soldier.
SoldierBase::SoldierBase(const std::string& className, const SoldierLook& look, int entry, double speed,
                         double percent)
    : EnemyBase(className, percent, 100, 14), m_PositionNum(entry), mSpe(BaseTime(speed)), look_(look) {
    for (int f = 1; f <= 5; ++f) addFrameScript(f, [this] { stop(); });
    for (int f : look_.stopFrames) addFrameScript(f, [this] { stop(); });
    for (int f : look_.hideFrames)
        addFrameScript(f, [this] {
            stop();
            visible = false;
        });
    // Kept as a member because offFrame has to be given the same callback that onFrame got.
    recoilCheck_ = Callback([this] { RecoilCheck(); });
}

// Speed 50 gives 1 - 0.03 x (30 - 15) = 0.55 s, and speed 100 gives 0.1 s. Legs that subtract a
// fixed time from this can go below zero, which Leg raises to 0.
double SoldierBase::BaseTime(double speed) { return 1 - 0.03 * (30 - (100 - speed) * 0.3); }

void SoldierBase::StandPose() {
    if (m_bRedFlag)
        gotoAndPlay("red");
    else
        gotoAndPlay("normal");
}

void SoldierBase::AttackPose() { gotoAndStop(m_bRedFlag ? "red_attack" : "attack"); }

void SoldierBase::Harmful() {
    m_bHitFlag = true;
    m_bDamage = true;
}

void SoldierBase::LoadRow() {
    if (m_bRedFlag) {
        HighEnemyParamSet(look_.row);
        gotoAndStop("red");
    } else {
        EnemyParamSet(look_.row);
        gotoAndPlay("normal");
    }
}

void SoldierBase::PosSet(DisplayObject*, int) {
    LoadRow();
    const SoldierEntry* e = findEntry(m_PositionNum);
    if (!e) return;  // not one of the fifteen: it stays where it is, in its first pose
    // Measured after LoadRow, so the size is that of the pose the soldier enters in.
    Point start = startPoint(m_PositionNum, width(), height());
    x = start.x;
    y = start.y;
    bool mirrored = e->mirrored;
    if (e->motion == Motion::CornerCross) mirrored = m_PositionNum == look_.mirroredCorner;
    scaleX = mirrored ? -m_nDefaultScaleX : m_nDefaultScaleX;
    if (e->turn) {
        m_nInitX = e->turn->x;
        m_nInitY = e->turn->y;
    }
    // Control point of SideRun's lunge, 120 px towards the middle from the turn: a turn at x 120
    // gives 240, one at 520 gives 400.
    m_nBezierX_2 = m_nInitX <= 320 ? m_nInitX + 120 : m_nInitX - 120;
    m_nBezierY_2 = m_nInitY + 100;
    m_iTarPosX = e->sideOffset;
    if (e->motion == Motion::BottomRun || e->motion == Motion::DropAndLeap) {
        if (m_bRedFlag)
            gotoAndStop("red_fall");
        else
            gotoAndPlay("normal");
    }
}

// Only builds the tween; it moves nothing until Run plays it, alone or inside a serial.
Tween SoldierBase::Leg(const TweenValues& to, double seconds, Ease ease, std::optional<Point> control) {
    TweenProps p;
    p.to = to;
    p.seconds = std::max(0.0, seconds);
    p.ease = ease;
    p.control = control;
    return Tween::to(scope_, self(), p);
}

// The slot is emptied before done is called, so done may start a new tween in it. The tween is
// stored before it is played, so its completion cannot come ahead of the store.
void SoldierBase::Run(int slot, Tween tween, std::function<void()> done) {
    tween.onComplete([this, slot, done = std::move(done)] {
        m_vNowTween[static_cast<std::size_t>(slot)] = Tween();
        if (done) done();
    });
    m_vNowTween[static_cast<std::size_t>(slot)] = tween;
    tween.play();
}

void SoldierBase::funcEnemyMove(const DisplayObject& heroTarget) {
    // A recoil also pauses through PauseAll; testing m_bDuraFlag keeps the legs still until
    // RecoilCheck has ended it.
    if (m_bPlayFlag && !m_bDuraFlag) {
        for (auto& t : m_vNowTween) t.play();
        m_bPlayFlag = false;
    }
    // The legs are built once, from the hero target of that moment; later calls do not change the
    // course.
    if (!m_bMoveFlag) return;
    switch (motionOf(m_PositionNum)) {
        case Motion::SideRun: SideRun(heroTarget); break;
        case Motion::TopLunge: TopLunge(heroTarget); break;
        case Motion::CornerCross: CornerCross(heroTarget); break;
        case Motion::BottomRun: BottomRun(); break;
        case Motion::DropAndLeap: DropAndLeap(); break;
        case Motion::None: return;  // never placed: builds nothing
    }
    m_bMoveFlag = false;
}

// Runs to the turn in T, then lunges for T - 0.2 while the wait holds the lunge back. At speed 50
// that is 0.55 s of running, the attack pose, and 0.35 s of lunge. Moving x evenly while y eases
// out bends the run into a curve.
void SoldierBase::SideRun(const DisplayObject& target) {
    Harmful();
    double T = mSpe;
    bool steep = m_PositionNum == 2 || m_PositionNum == 8;
    Point control{m_nBezierX_2, m_nBezierY_2};
    // Entries 2 and 8 turn near the top, so their control point is drawn towards the hero: for
    // entry 2 and a target x of 320 it is ((210 + 320) / 2, 130 + 60) = (265, 190).
    if (steep) control = {(m_nBezierX_2 + target.x) / 2, m_nBezierY_2 + 60};
    m_tTween2 = Leg({.x = m_nInitX}, T);
    m_tTween3 = Leg({.y = m_nInitY}, T, steep ? Ease::QuartOut : Ease::CubicOut);
    m_tTween4 = Tween::wait(scope_, std::max(0.0, T));
    m_tTween5 = Leg({.x = target.x + m_iTarPosX, .y = target.y}, T - 0.2, Ease::Linear, control);
    m_tTween = Tween::serial(scope_, {m_tTween4, m_tTween5});
    Run(0, m_tTween2, [this] { AttackPose(); });
    Run(1, m_tTween3);
    Run(2, m_tTween);
}

// A single leg with the attack pose from the start. Entry 3 bends through x 220 and ends 100 px
// left of the hero target; entry 7 mirrors this with 420 and the right side.
void SoldierBase::TopLunge(const DisplayObject& target) {
    AttackPose();
    Harmful();
    m_tTween = Leg({.x = target.x + m_iTarPosX, .y = target.y}, mSpe + 0.2, Ease::Linear,
                   Point{320.0 + m_iTarPosX, 100});
    Run(0, m_tTween);
}

void SoldierBase::CornerCross(const DisplayObject& target) {
    Harmful();
    // Copied because the second half starts after this call has returned, when the target
    // reference may no longer be valid.
    double targetY = target.y;
    m_tTween = Leg({.x = m_nInitX, .y = 350}, mSpe - 0.5, Ease::Linear, Point{(320.0 + m_iTarPosX) * 0.5, 0});
    Run(0, m_tTween, [this, targetY] { CornerCrossSecondHalf(targetY); });
}

void SoldierBase::CornerCrossSecondHalf(double targetY) {
    // The soldier has crossed to the far side and now heads back to the middle, so it must face
    // the other way.
    scaleX = -scaleX;
    double T = mSpe;
    // Halfway between the turn and the screen's centre: entry 11 turns at 550, so it strikes its
    // attack pose at x 435 and lunges from there.
    double midX = (m_nInitX + 320) * 0.5;
    m_tTween2 = Leg({.x = midX}, T - 0.5);
    m_tTween3 = Leg({.y = m_nInitY}, T - 0.5, Ease::CubicOut);
    m_tTween5 = Leg({.x = 320, .y = targetY}, T - 0.2, Ease::Linear, Point{(midX + 320) * 0.5, m_nInitY});
    m_tTween4 = Tween::serial(scope_, {Tween::wait(scope_, std::max(0.0, T - 0.5)), m_tTween5});
    Run(1, m_tTween2, [this] { AttackPose(); });
    Run(2, m_tTween3);
    Run(3, m_tTween4);
}

void SoldierBase::BottomRun() {
    if (auto* scene = parent())
        if (auto hero = scene->getChildByName("tesk")) {
            int mine = scene->getChildIndex(*this), heroIndex = scene->getChildIndex(*hero);
            // Places the soldier directly below the hero. When the hero is higher in the list,
            // taking the soldier out moves him down one, hence the minus one: soldier 3 and hero 5
            // gives index 4.
            scene->setChildIndex(*this, static_cast<std::size_t>(heroIndex > mine ? heroIndex - 1 : heroIndex));
        }
    // The legs last 0.2, 0.3 and 0.7 of T, 1.2 T in all. The soldier can be cut once the step back
    // ends at 0.5 T, but it harms only from 0.85 T, partway through the leap. Entry 13 runs to x
    // 470, backs to 520 and lands at 395.
    double T = mSpe;
    double step = m_PositionNum == 13 ? 50 : -50;
    double backX = m_nInitX + step;
    double landX = m_PositionNum == 13 ? 320 + 75 : 320 - 75;
    auto run = Leg({.x = m_nInitX}, T * 0.2);
    run.onComplete([this] { scaleX = -scaleX; });
    auto back = Leg({.x = backX}, T * 0.3, Ease::QuadOut);
    back.onComplete([this] { m_bHitFlag = true; });
    auto leap = Leg({.x = landX}, T * 0.7, Ease::Linear, Point{(m_nInitX + backX * 0.5) * 0.5, 0});
    m_tTween = Tween::serial(scope_, {run, back, leap});
    m_tTween2 = Tween::wait(scope_, std::max(0.0, T * 0.85));
    Run(0, m_tTween);
    Run(1, m_tTween2, [this] {
        AttackPose();
        m_bDamage = true;
    });
}

void SoldierBase::DropAndLeap() {
    // Fall, crouch and leap take 0.4, 0.2 and 0.7 of T. The flags go up only after the crouch, at
    // 0.6 T, and the attack pose comes at 0.95 T, shortly before the landing at 1.3 T.
    double T = mSpe;
    auto fall = Leg({.x = m_nInitX, .y = m_nInitY}, T * 0.4);
    fall.onComplete([this] { gotoAndStop(m_bRedFlag ? "charge_red" : "charge"); });
    auto squash = Leg({.y = 800, .scaleY = 0.9}, T * 0.2, Ease::QuadIn);
    squash.onComplete([this] {
        // Also brings back the standing pose after the charge frame.
        LoadRow();
        Harmful();
    });
    auto leap = Leg({.x = 320, .scaleY = m_nDefaultScaleX}, T * 0.7, Ease::Linear,
                    Point{(m_nInitX + 320) * 0.5, 0});
    m_tTween = Tween::serial(scope_, {fall, squash, leap});
    m_tTween2 = Tween::wait(scope_, std::max(0.0, T * 0.95));
    Run(0, m_tTween);
    Run(1, m_tTween2, [this] { AttackPose(); });
}

void SoldierBase::PauseAll() {
    for (auto& t : m_vNowTween) t.pause();
    m_bPlayFlag = true;
}

void SoldierBase::StopMotion() { PauseAll(); }

void SoldierBase::TweenStop() {
    for (auto& t : m_vNowTween) t.stop();
    // Both flags are down before the event goes out, because its listener reads m_bDamage.
    m_bHitFlag = false;
    m_bDamage = false;
    DispatchDelete();
    EndMotion();
}

void SoldierBase::EnemyAction() {
    m_tTween.stop();
    m_bHitFlag = false;
    gotoAndPlay(m_bRedFlag ? "red_attack" : "attack");
}

void SoldierBase::DurabilityMove() {
    // A second cut during a recoil must not restart the animation or register the check twice.
    if (m_bDuraFlag) return;
    m_bDuraFlag = true;
    m_bHitFlag = false;
    PauseAll();
    gotoAndPlay("DuMove");
    scope_.onFrame(recoilCheck_);
}

// Runs on every frame of a recoil, paused ones too.
void SoldierBase::RecoilCheck() {
    if (currentLabel() != "DuMove_Finish") return;
    scope_.offFrame(recoilCheck_);
    // The legs are not restarted here: m_bPlayFlag is still set, so the next funcEnemyMove does it
    // and a paused battle stays paused.
    StandPose();
    m_bHitFlag = true;
    m_bDuraFlag = false;
}

void SoldierBase::TweenRemove() {
    for (auto& t : m_vNowTween) {
        t.stop();
        t = Tween();
    }
    // Left registered, the check could put back the standing pose and make the falling soldier
    // cuttable again.
    scope_.offFrame(recoilCheck_);
    m_bDuraFlag = false;
    m_bHitFlag = false;
    if (!m_bRedFlag)
        gotoAndPlay("defeat");
    else if (look_.redDefeatPlays)
        gotoAndPlay("defeat_red");
    else
        gotoAndStop("defeat_red");
    // It leaves by the side of the screen it is on. m_bDamage stays as it is until RemoveChild, so
    // the flight still counts as being in play.
    bool right = x > 320;
    double exitX = right ? look_.exitRight : look_.exitLeft;
    double controlX = right ? look_.controlRight : look_.controlLeft;
    TweenProps p;
    p.to = {.x = exitX, .y = y};
    p.control = Point{controlX, y - 90};
    p.seconds = 0.5;
    p.delay = 0.1;
    m_tTween6 = Tween::to(scope_, self(), p);
    // Smaller as it flies away, mirrored or not.
    m_tTween6.onStart([this] {
        // The size shrinks by 0.1 without passing zero, and copysign keeps the facing: -1 becomes
        // -0.9.
        scaleX = std::copysign(std::max(0.0, std::abs(scaleX) - 0.1), scaleX);
        scaleY = std::copysign(std::max(0.0, std::abs(scaleY) - 0.1), scaleY);
    });
    m_tTween6.onComplete([this] { RemoveChild(); });
    m_tTween6.play();
}

void SoldierBase::RemoveChild() {
    visible = false;
    m_bDamage = false;
    m_tTween6.stop();
    if (look_.releasesAll) {
        stop();
        for (Tween* t : {&m_tTween, &m_tTween2, &m_tTween3, &m_tTween4, &m_tTween5}) t->stop();
        m_vNowTween = {};
        SystemUtility::GcWakeUp();
    }
    // Clearing the handles comes before the report; EndMotion is last, since it ends whatever the
    // member still has in its scope.
    m_tTween = m_tTween2 = m_tTween3 = m_tTween4 = m_tTween5 = m_tTween6 = Tween();
    DispatchDelete();
    EndMotion();
}

}  // namespace tesk

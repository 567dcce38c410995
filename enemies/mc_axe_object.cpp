/*
 * Throws a spinning weapon along a curve to where the hero stands at launch. PosSet stores the
 * start and the spin, the first funcEnemyMove builds the tweens through Throw, and later calls
 * only resume them after a pause. StopMotion and the resume work on the slots of m_vNowTween,
 * which hold the parts of the rise-and-arc sequence rather than the sequence itself. PosSet has to
 * come before the first move, because the throw happens once.
 */
#include "enemies/mc_axe_object.h"

#include <algorithm>

#include "enemies/EnemyRegistry.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

TESK_REGISTER_ENEMY(mc_axe_object, .minFrames = 3, .labels = {{"normal", 2, 2}, {"delete", 3, 3}}, .children = {});

mc_axe_object::mc_axe_object(int position, double speed, double percent)
    : EnemyBase("mc_axe_object", percent, 100, 14), mSpe(TimeUnit(speed)), m_PositionNum(position) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    addFrameScript(3, [this] {
        stop();
        if (auto* p = parent()) p->removeChild(*this);
    });
    m_bHitFlag = true;
    m_bDamage = true;
    ObjParamSet(2);
}

// The six entries lie outside the 640 px wide stage. A spin of 1440 degrees is four full turns,
// positive from the left and negative from the right. For any other position no row matches and
// m_iRot stays 0, which Throw takes as not placed.
void mc_axe_object::PosSet(DisplayObject*, int) {
    double w = width(), h = height();
    struct Start {
        int entry;
        double x, y;
        int spin;
    };
    const Start starts[] = {
        {0, -w, 580, 1440},     {1, -w, 380, 1440},      {2, -w, -h, 1440},
        {8, 640 + w, -h, -1440}, {9, 640 + w, 380, -1440}, {10, 640 + w, 580, -1440},
    };
    for (auto& s : starts)
        if (s.entry == m_PositionNum) {
            x = s.x;
            y = s.y;
            m_iRot = s.spin;
            gotoAndPlay("normal");
            m_pInitPos = {x, y};
        }
}

Tween mc_axe_object::Move(const TweenValues& to, double seconds, Ease ease, std::optional<Point> control) {
    TweenProps p;
    p.to = to;
    // At speed 100 the unit t is 0.1 s, so the arc's t - 0.1 is 0; a higher speed makes it
    // negative and the clamp brings it back to 0.
    p.seconds = std::max(0.0, seconds);
    p.ease = ease;
    p.control = control;
    return Tween::to(scope_, self(), p);
}

void mc_axe_object::funcEnemyMove(const DisplayObject& heroTarget) {
    if (m_bPlayFlag) {
        for (auto& t : m_vNowTween) t.play();
        m_bPlayFlag = false;
    }
    // The hero's position is read on this one call, so the axe does not follow a hero who moves
    // later.
    if (!m_bMoveFlag) return;
    m_bMoveFlag = false;
    Throw(heroTarget);
}

void mc_axe_object::Throw(const DisplayObject& target) {
    bool placed = m_iRot != 0;
    if (!placed) return;  // not one of the six entries: it stays at the origin
    double x0 = m_pInitPos.x, y0 = m_pInitPos.y, hx = target.x, hy = target.y;
    double mid = (x0 + hx) / 2, t = mSpe;
    if (m_PositionNum == 2 || m_PositionNum == 8) {
        m_tTween4 = Move({.x = hx, .y = hy, .rotation = double(m_iRot)}, 2 * t, Ease::Linear, Point{(mid + hx) / 2, y0});
        m_tTween4.onComplete([this] { m_vNowTween[2] = Tween(); });
        m_vNowTween[2] = m_tTween4;
        m_tTween4.play();
        return;
    }
    // From the sides, x runs to the midpoint while y rises 300 px, both in t seconds; the arc then
    // covers the rest. At speed 50, t is 0.55 s: the rise takes 0.55 s, the arc 0.45 s and the
    // spin 1.1 s.
    double k = (m_PositionNum == 1 || m_PositionNum == 9) ? 200 : 300;
    m_tTween2 = Move({.x = mid}, t, Ease::SineOut);
    m_tTween2.onComplete([this] { m_vNowTween[0] = Tween(); });
    m_tTween3 = Move({.y = y0 - 300}, t, Ease::QuadOut);
    m_tTween4 = Move({.x = hx, .y = hy}, t - 0.1, Ease::Linear, Point{(mid + hx) / 2, y0 - k});
    // The rise and the arc keep their slots when they end: a resume plays them again, to no effect.
    m_tTween3.onComplete([this] { m_vNowTween[2] = m_tTween4; });
    m_tTween = Tween::serial(scope_, {m_tTween3, m_tTween4});
    m_tTween5 = Move({.rotation = double(m_iRot)}, 2 * t, Ease::Linear);
    m_tTween5.onComplete([this] { m_vNowTween[3] = Tween(); });
    m_vNowTween[0] = m_tTween2;
    m_vNowTween[1] = m_tTween3;
    m_vNowTween[3] = m_tTween5;
    m_tTween2.play();
    m_tTween.play();
    m_tTween5.play();
}

void mc_axe_object::StopMotion() {
    for (auto& t : m_vNowTween) t.pause();
    m_bPlayFlag = true;
}

// Out of play, but it runs on along its path and keeps spinning until its frame 3 takes it off.
void mc_axe_object::TweenStop() {
    m_bHitFlag = false;
    m_bDamage = false;
    DispatchDelete();
}

void mc_axe_object::EnemyAction() { gotoAndPlay("delete"); }

void mc_axe_object::TweenRemove() {
    for (auto& t : m_vNowTween) {
        t.stop();
        // Emptied as well as stopped, so that a later resume finds nothing to play here.
        t = Tween();
    }
    m_bHitFlag = false;
    visible = false;
    m_bDamage = false;
}

void mc_axe_object::SlashObjectPlay(double angle, double lastX, double prevX) {
    const BitmapData* still = BitmapLibrary::global().find("axe");
    if (!still) return;
    auto layout = CutHalves::Thrown(angle, rotation, still->width(), still->height(), {x, y}, lastX, prevX);
    halves_.Play(scope_, *this, "axe", layout, [this] {
        DispatchDelete();
        EndMotion();
    });
}

void mc_axe_object::ObjDelete() { halves_.Remove(); }

}  // namespace tesk

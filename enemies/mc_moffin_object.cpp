/*
 * Flies one arc across the screen and signals a meat item on the way. PosSet chooses the side, and
 * the first funcEnemyMove starts the arc and a timer side by side; both sit in m_vNowTween so that
 * StopMotion can hold them. The arc's end, or the end of the knock-back that TweenRemove puts in
 * its place, leads to MoffinRemove, which reports the delete.
 */
#include "enemies/mc_moffin_object.h"

#include "enemies/EnemyRegistry.h"

namespace tesk {

TESK_REGISTER_ENEMY(mc_moffin_object, .minFrames = 3,
                    .labels = {{"normal", 1, 1}, {"finish", 2, 2}, {"delete", 3, 3}}, .children = {});

namespace {
constexpr double ArcSeconds = 3;
constexpr double MeatAt = 0.4 * ArcSeconds;
}  // namespace

mc_moffin_object::mc_moffin_object(int position, double speed, double)
    : EnemyBase("mc_moffin_object", 0, 0, 0), m_PositionNum(position), mSpe(speed) {
    for (int f = 1; f <= 3; ++f) addFrameScript(f, [this] { stop(); });
    m_bHitFlag = true;
    m_bDamage = true;
}

void mc_moffin_object::PosSet(DisplayObject*, int) {
    double w = width();
    if (m_PositionNum == 2) {
        x = -w / 2;
        // With a width of 100 the arc starts at x -50 and ends at 740, past the far edge. exitX_
        // is the near side, where a cut sends it back.
        m_pTarPos = {640 + w, 0};
        scaleX = -m_nDefaultScaleX;
        mPosI = 1;
        exitX_ = -100;
    } else if (m_PositionNum == 8) {
        x = 640 + w / 2;
        m_pTarPos = {-w, 0};
        mPosI = 2;
        exitX_ = 740;
    } else {
        return;  // no corner of its own: it stays at the origin
    }
    y = 0;
    gotoAndStop("normal");
}

void mc_moffin_object::funcEnemyMove(const DisplayObject& heroTarget) {
    // The battle reads the meat signal right after this step: it stands for exactly one step.
    if (m_bItemFlag) {
        // The first step after the timer only sets m_bDelay, so the battle still finds the signal;
        // the next step clears it.
        if (!m_bDelay)
            m_bDelay = true;
        else
            m_bItemFlag = false;
    }
    if (m_bPlayFlag) {
        for (auto& t : m_vNowTween) t.play();
        m_bPlayFlag = false;
    }
    if (!m_bMoveFlag) return;
    m_bMoveFlag = false;
    TweenProps arc;
    arc.to = {.x = m_pTarPos.x, .y = y};
    arc.control = Point{heroTarget.x, 740};
    arc.seconds = ArcSeconds;
    m_tTween2 = Tween::to(scope_, self(), arc);
    m_tTween2.onComplete([this] {
        m_vNowTween[0] = Tween();
        MoffinRemove();
    });
    m_tTween3 = Tween::wait(scope_, MeatAt);
    m_tTween3.onComplete([this] {
        m_vNowTween[1] = Tween();
        m_bItemFlag = true;
        // From here on it can no longer be cut.
        m_bHitFlag = false;
        gotoAndStop("finish");
    });
    m_vNowTween[0] = m_tTween2;
    m_vNowTween[1] = m_tTween3;
    m_tTween2.play();
    m_tTween3.play();
}

// Struck the hero: it shows the blow and flies its arc to the end (no damage, no meat by then).
void mc_moffin_object::EnemyAction() { gotoAndStop("delete"); }

void mc_moffin_object::StopMotion() {
    for (auto& t : m_vNowTween) t.pause();
    m_bPlayFlag = true;
}

void mc_moffin_object::TweenRemove() {
    // This stops the meat timer along with the arc, so a cut before 1.2 s brings no meat signal.
    for (auto& t : m_vNowTween) {
        t.stop();
        t = Tween();
    }
    m_bHitFlag = false;
    gotoAndStop("delete");
    TweenProps back;
    back.to = {.x = exitX_, .y = y, .rotation = 180};
    // From x 200, y 300 with exitX_ -100, the control point is x 50, y 200: it bows upward and
    // comes back to the height of the cut.
    back.control = Point{(x + exitX_) / 2, y - 100};
    back.seconds = 1.2;
    m_tTween = Tween::to(scope_, self(), back);
    m_tTween.onComplete([this] {
        m_vNowTween[0] = Tween();
        MoffinRemove();
    });
    // Slot 0 takes the knock-back so that a pause holds it too.
    m_vNowTween[0] = m_tTween;
    m_tTween.play();
}

void mc_moffin_object::MoffinRemove() {
    visible = false;
    m_tTween.stop();
    m_bDamage = false;
    DispatchDelete();
    EndMotion();
}

}  // namespace tesk

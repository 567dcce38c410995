/*
 * Hops onto the hero in two stages of fixed length, whatever speed is given. PosSet stores the
 * start, and the first funcEnemyMove builds the hop from it and from the hero's position at that
 * moment; later calls only resume it after StopMotion. TweenStop ends the hop and reports the
 * delete, while TweenRemove ends it and hides the barrel through RemoveChild; both clear the hit
 * and damage flags first.
 */
#include "enemies/mc_barrel_object.h"

#include "enemies/EnemyRegistry.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

TESK_REGISTER_ENEMY(mc_barrel_object, .minFrames = 3,
                    .labels = {{"normal", 1, 2}, {"defeat", 1, 3}, {"delete", 3, 3}}, .children = {});

mc_barrel_object::mc_barrel_object(int position, double, double percent)
    : EnemyBase("mc_barrel_object", percent, 0, 14), m_PositionNum(position) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    // Frame 3 hides the barrel but leaves it with its parent.
    addFrameScript(3, [this] {
        stop();
        visible = false;
    });
    m_bHitFlag = true;
    m_bDamage = true;
    ObjParamSet(3);
}

// Entries 2 and 8; any other starts its hop from the origin.
void mc_barrel_object::PosSet(DisplayObject*, int) {
    if (m_PositionNum != 2 && m_PositionNum != 8) return;
    x = m_PositionNum == 2 ? -width() / 2 : 640 + width() / 2;
    y = 390;
    gotoAndPlay("normal");
    m_pInitPos = {x, y};
}

void mc_barrel_object::funcEnemyMove(const DisplayObject& heroTarget) {
    if (m_bPlayFlag) {
        m_tNowTween.play();
        m_tNowTween2.play();
        m_bPlayFlag = false;
    }
    if (!m_bMoveFlag) return;
    m_bMoveFlag = false;
    double x0 = m_pInitPos.x, y0 = m_pInitPos.y, hx = heroTarget.x, hy = heroTarget.y;
    // With x0 = -40 and the hero at x 320, mid is 140: the barrel gets there in 0.6 s while it
    // rises 70 px. The arc then takes 0.7 s, with its control point at x 230, 80 px above the
    // start.
    double mid = (x0 + hx) / 2;
    TweenProps across, rise, arc;
    across.to = {.x = mid};
    across.seconds = 0.6;
    rise.to = {.y = y0 - 70};
    rise.seconds = 0.6;
    rise.ease = Ease::QuadOut;
    arc.to = {.x = hx, .y = hy};
    arc.control = Point{(mid + hx) / 2, y0 - 80};
    arc.seconds = 0.7;
    m_tTween2 = Tween::to(scope_, self(), across);
    m_tTween3 = Tween::to(scope_, self(), rise);
    m_tTween4 = Tween::to(scope_, self(), arc);
    // When the rise ends the second slot passes to the arc, so a pause during the last 0.7 s holds
    // the part that is moving.
    m_tTween3.onComplete([this] { m_tNowTween2 = m_tTween4; });
    m_tTween = Tween::serial(scope_, {m_tTween3, m_tTween4});
    m_tNowTween = m_tTween2;
    m_tNowTween2 = m_tTween3;
    m_tTween2.play();
    m_tTween.play();
}

void mc_barrel_object::StopMotion() {
    m_tNowTween.pause();
    m_tNowTween2.pause();
    m_bPlayFlag = true;
}

void mc_barrel_object::StopHop() {
    for (Tween* t : {&m_tNowTween, &m_tNowTween2, &m_tTween, &m_tTween2, &m_tTween3, &m_tTween4}) t->stop();
}

void mc_barrel_object::TweenStop() {
    m_bHitFlag = false;
    m_bDamage = false;
    StopHop();
    DispatchDelete();
    EndMotion();
}

void mc_barrel_object::EnemyAction() { gotoAndPlay("delete"); }

void mc_barrel_object::TweenRemove() {
    m_bHitFlag = false;
    m_bDamage = false;
    StopHop();
    gotoAndPlay("defeat");
    RemoveChild();
}

void mc_barrel_object::RemoveChild() {
    m_bDamage = false;
    m_tTween.stop();
    visible = false;
    m_tTween = Tween();
}

void mc_barrel_object::SlashObjectPlay(double angle, double lastX, double prevX) {
    const BitmapData* still = BitmapLibrary::global().find("brl");
    if (!still) return;
    auto layout = CutHalves::Barrel(angle, still->width(), still->height(), {x, y}, lastX, prevX);
    halves_.Play(scope_, *this, "brl", layout, [this] {
        DispatchDelete();
        EndMotion();
    });
}

void mc_barrel_object::ObjDelete() { halves_.Remove(); }

}  // namespace tesk

/*
 * Moves a pick-up item along one curved flight to the hero target, or along a second one off the
 * screen when it is cut. Both flights are kept in the same tween members, so TweenStop ends
 * whichever is running before another begins. Pausing sets a flag that ResumeMotion needs to
 * restart the flight.
 */
#include "enemies/PickupItem.h"

namespace tesk {

PickupItem::PickupItem(const std::string& className, double dropX, double dropY, double rise,
                       const FixedArray<int, 6>* row)
    : EnemyBase(className, 0, 0, 0), mPosI(dropX > 320 ? 2 : 1), pos{dropX, dropY} {
    m_bHitFlag = true;
    if (row) LifeSumSet(*row);
    x = dropX;
    y = dropY - rise;
    stop();
}

void PickupItem::PosSet(DisplayObject*, int) { pos = {x, y}; }

void PickupItem::funcEnemyMove(const DisplayObject& heroTarget) {
    m_tTween.stop();
    TweenProps flight;
    flight.to = {.x = heroTarget.x, .y = heroTarget.y};
    // The curve bends around a point halfway across and 100 px above the item's present height.
    flight.control = Point{(pos.x + heroTarget.x) / 2, y - 100};
    flight.seconds = 0.8;
    m_tTween = Tween::to(scope_, self(), flight);
    m_tNowTween = m_tTween;
    m_tTween.play();
}

void PickupItem::StopMotion() {
    m_tNowTween.pause();
    m_bPlayFlag = true;
}

void PickupItem::ResumeMotion() {
    // Without a StopMotion before it, this leaves the tween alone.
    if (!m_bPlayFlag) return;
    m_tNowTween.play();
    m_bPlayFlag = false;
}

void PickupItem::TweenStop() {
    m_bHitFlag = false;
    m_tNowTween.stop();
    m_tTween.stop();
}

// Cut: no longer cuttable, it falls out on its own side in 1.2 s, turning twice.
void PickupItem::TweenRemove() {
    TweenStop();
    double exitX = mPosI == 1 ? -100 : 740;
    TweenProps fall;
    fall.to = {.x = exitX, .y = 960, .rotation = 720};
    fall.control = Point{(x + exitX) / 2, y - 200};
    fall.seconds = 1.2;
    m_tTween = Tween::to(scope_, self(), fall);
    m_tTween.onComplete([this] { RemoveChild(); });
    m_tNowTween = m_tTween;
    m_tTween.play();
}

void PickupItem::RemoveChild() {
    TweenStop();
    visible = false;
    m_tTween = Tween();
    m_tNowTween = Tween();
}

}  // namespace tesk

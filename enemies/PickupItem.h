#pragma once
// A pick-up item: made where a barrel was cut or where the special enemy dropped it, it flies
// once onto the hero target in 0.8 s. The battle takes it on contact (life or score); cut on the
// way it falls off the bottom of the screen, turning, and gives nothing. Items are not wave
// members: no gauge share and no delete event.
#include "core/FixedArray.h"
#include "enemies/EnemyBase.h"
#include "platform/tween/Tween.h"

namespace tesk {

class PickupItem : public EnemyBase {
public:
    // Starts `rise` above the drop point (x, y); heals by the row's value for the difficulty.
    PickupItem(const std::string& className, double x, double y, double rise, const FixedArray<int, 6>* row);

    void PosSet(DisplayObject* scene, int index) override;
    // Builds and starts a flight onto the target; the battle calls it once.
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void TweenStop() override;
    void StopMotion() override;
    void RemoveChild() override;
    void TweenRemove() override;
    void ResumeMotion() override;

protected:
    int mPosI;  // 1 dropped at x 320 or less, 2 further right: the side it falls out on when cut
    Point pos;
    bool m_bPlayFlag = false;
    Tween m_tTween;
    Tween m_tNowTween;
};

}  // namespace tesk

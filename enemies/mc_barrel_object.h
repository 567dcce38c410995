#pragma once
// The barrel: it hops in from the left or the right edge onto the hero in 1.3 s. Cut down, it
// splits into two halves that fall apart or along the swipe; the battle drops its item (the
// pattern kind 3, 6 or 7 in its name chooses which).
#include "enemies/CutHalves.h"
#include "enemies/EnemyBase.h"
#include "platform/tween/Tween.h"

namespace tesk {

class mc_barrel_object : public EnemyBase {
public:
    mc_barrel_object(int position, double speed, double percent);

    void PosSet(DisplayObject* scene, int index) override;
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void EnemyAction() override;
    void TweenStop() override;
    void StopMotion() override;
    void RemoveChild() override;
    void SlashObjectPlay(double angle, double lastX, double prevX) override;
    void ObjDelete() override;
    void TweenRemove() override;

    const CutHalves& halves() const { return halves_; }

protected:
    int m_PositionNum;
    bool m_bMoveFlag = true;
    bool m_bPlayFlag = false;
    Tween m_tTween, m_tTween2, m_tTween3, m_tTween4;
    Tween m_tNowTween;   // the x move
    Tween m_tNowTween2;  // the rise, then the arc
    Point m_pInitPos;

private:
    void StopHop();

    CutHalves halves_;
};

}  // namespace tesk

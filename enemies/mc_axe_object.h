#pragma once
// The thrown axe: from a side or a top corner it reaches the hero spinning on a curved path. It
// pauses with the battle; on contact it flies on while it breaks up; a lethal cut splits its
// still picture as the arrow's.
#include <array>

#include "enemies/CutHalves.h"
#include "enemies/EnemyBase.h"
#include "platform/tween/Tween.h"

namespace tesk {

class mc_axe_object : public EnemyBase {
public:
    mc_axe_object(int position, double speed, double percent);

    // t = 0.1 + 0.009 x (100 - speed): the throw's time unit in seconds.
    static double TimeUnit(double speed) { return 0.1 + 0.009 * (100 - speed); }

    void PosSet(DisplayObject* scene, int index) override;
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void EnemyAction() override;
    void TweenStop() override;
    void StopMotion() override;
    void SlashObjectPlay(double angle, double lastX, double prevX) override;
    void ObjDelete() override;
    void TweenRemove() override;

    const CutHalves& halves() const { return halves_; }

protected:
    double mSpe;
    int m_PositionNum;
    int m_iRot = 0;
    bool m_bMoveFlag = true;
    bool m_bPlayFlag = false;
    Tween m_tTween, m_tTween2, m_tTween3, m_tTween4, m_tTween5;
    // Slots 0 x move, 1 rise, 2 arc, 3 spin (slot 4 unused): what a pause holds.
    std::array<Tween, 5> m_vNowTween;
    Point m_pInitPos;

private:
    void Throw(const DisplayObject& target);
    // A tween of the throw; zero or negative durations finish on the next step.
    Tween Move(const TweenValues& to, double seconds, Ease ease, std::optional<Point> control = {});

    CutHalves halves_;
};

}  // namespace tesk

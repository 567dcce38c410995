#pragma once
// The special enemy: it swoops across the top of the screen from one corner to the other in a
// 3 s arc that dips toward the hero, drops one meat item at 1.2 s and can be cut only before
// that. A cut knocks it back the way it came; it has no share, score, damage or life.
#include <array>

#include "enemies/EnemyBase.h"
#include "platform/tween/Tween.h"

namespace tesk {

class mc_moffin_object : public EnemyBase {
public:
    mc_moffin_object(int position, double speed, double percent);

    void PosSet(DisplayObject* scene, int index) override;
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void EnemyAction() override;
    void StopMotion() override;
    void TweenRemove() override;

protected:
    int m_PositionNum;
    double mSpe;
    int mPosI = 0;      // 1 entered on the left, 2 on the right
    Point m_pTarPos;    // the arc's end (its x)
    bool m_bMoveFlag = true;
    bool m_bPlayFlag = false;
    bool m_bDelay = false;
    Tween m_tTween2, m_tTween3, m_tTween;  // the arc, the meat timer, the knock-back
    std::array<Tween, 5> m_vNowTween;

private:
    void MoffinRemove();
    double exitX_ = 0;
};

}  // namespace tesk

#pragma once
// Wave members of the battle's tests, whose place and timing the tests decide: a member stands at
// x = 40 x entry, y = 10 x speed of its pattern row, can be cut and can hurt from its first frame,
// and after a lethal cut flies off for 10 frames before it leaves play. "t_post" falls to any cut,
// "t_tough" has 25 life (three cuts of 10), "t_walker" walks at the hero target 5 px a frame and
// "t_killer" walks likewise with a blow that empties the life bar. Each takes 100 life-rate units
// from the hero on contact and is worth 100 points.
#include <string>

#include "enemies/EnemyBase.h"

namespace tesk::testing {

class TestMember : public EnemyBase {
public:
    static constexpr int ExitFrames = 10, RecoilFrames = 5;
    TestMember(int entry, double speed, double percent, int life, bool walks, int damage = 100);

    void PosSet(DisplayObject* scene, int index) override;
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void EnemyAction() override;
    void TweenStop() override;
    void StopMotion() override;
    void DurabilityMove() override;
    void TweenRemove() override;

    int entry, moves = 0, stops = 0, recoils = 0;
    double speed;
    bool walks, struck = false, exiting = false;

private:
    Callback exit_, recoil_;
    int exitLeft_ = 0, recoilLeft_ = 0;
};

// Registers the three classes (once) and their picture.
void registerTestMembers();

}  // namespace tesk::testing

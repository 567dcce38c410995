#pragma once
// The foot soldier of the wave, one class per episode on one design: it enters at one of fifteen
// points, runs, drops or leaps at the hero along tweened legs, takes its attack pose, strikes on
// contact, recoils from a cut that does not kill and flies off when it is cut down.
#include <array>
#include <functional>
#include <string>

#include "enemies/EnemyBase.h"
#include "platform/tween/Tween.h"

namespace tesk {

// Where the five soldier classes differ.
struct SoldierLook {
    int row;                         // parameter row
    std::array<int, 3> stopFrames;   // besides 1 to 5
    std::array<int, 2> hideFrames;   // end the two strike animations
    int mirroredCorner;              // the top corner (11 or 12) entered mirrored
    bool redDefeatPlays;             // "defeat_red" played, else held
    double exitLeft, controlLeft;    // fly-off exit x and its control x
    double exitRight, controlRight;
    bool releasesAll;                // the fly-off's end also stops the timeline and every leg
};

class SoldierBase : public EnemyBase {
public:
    static constexpr Point HPOS{320, 480};
    static constexpr double POSX = 100;

    SoldierBase(const std::string& className, const SoldierLook& look, int entry, double speed, double percent);

    // T = 1 - 0.009 x speed, evaluated as the data's formula has it.
    static double BaseTime(double speed);

    void PosSet(DisplayObject* scene, int index) override;
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void EnemyAction() override;
    void TweenStop() override;
    void StopMotion() override;
    void RemoveChild() override;
    void DurabilityMove() override;
    void TweenRemove() override;

protected:
    int m_PositionNum;
    double mSpe;
    int m_iTarPosX = 0;
    double m_nInitX = 0, m_nInitY = 0;
    double m_nBezierX_2 = 0, m_nBezierY_2 = 0;
    bool m_bMoveFlag = true;
    bool m_bPlayFlag = false;
    bool m_bDuraFlag = false;
    Tween m_tTween, m_tTween2, m_tTween3, m_tTween4, m_tTween5, m_tTween6;
    // The tweens running now: each records itself when it is played and clears its slot at its end.
    std::array<Tween, 5> m_vNowTween;

private:
    // The parameter row chosen by the red flag, and the matching standing pose.
    void LoadRow();
    void StandPose();
    void AttackPose();
    void Harmful();

    // A leg of the motion; durations of zero or less finish on the next step.
    Tween Leg(const TweenValues& to, double seconds, Ease ease = Ease::Linear, std::optional<Point> control = {});
    // Plays a tween in a slot of the running list; the slot empties when it ends.
    void Run(int slot, Tween tween, std::function<void()> done = {});
    void PauseAll();

    void SideRun(const DisplayObject& target);
    void TopLunge(const DisplayObject& target);
    void CornerCross(const DisplayObject& target);
    void CornerCrossSecondHalf(double targetY);
    void BottomRun();
    void DropAndLeap();

    void RecoilCheck();

    const SoldierLook& look_;
    Callback recoilCheck_;
};

}  // namespace tesk

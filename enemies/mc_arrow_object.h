#pragma once
// The thrown weapons that fly straight: the arrow and the knife. Each enters at one of eleven
// points on the left, top or right edge, turns to its target and flies at a fixed number of
// pixels a frame; the battle moves it one step on every free frame. A lethal cut hides it and
// drops the two halves of its still picture.
#include <string>
#include <vector>

#include "enemies/CutHalves.h"
#include "enemies/EnemyBase.h"

namespace tesk {

class mc_arrow_object : public EnemyBase {
public:
    mc_arrow_object(int position, double speed, double percent);

    void PosSet(DisplayObject* scene, int index) override;
    void funcEnemyMove(const DisplayObject& heroTarget) override;
    void EnemyAction() override;
    void TweenStop() override;
    void RemoveChild() override;
    void SlashObjectPlay(double angle, double lastX, double prevX) override;
    void ObjDelete() override;
    void TweenRemove() override;

    const CutHalves& halves() const { return halves_; }

protected:
    struct Weapon {
        const char* className;
        int row;                 // object parameter row
        int damage;              // before the row is loaded
        const char* picture;     // still picture the halves are cut from
        std::vector<int> stopFrames, hideFrames;
    };
    mc_arrow_object(const Weapon& weapon, int position, double speed, double percent);

    int mPosI = 0;  // 1 left, 2 right, 3 top; 0 when not placed
    double mSpe = 0;
    int m_PositionNum = 0;
    Point pos;
    bool m_bMoveFlag = true;
    Point spd;

private:
    bool straightDown() const { return m_PositionNum >= 4 && m_PositionNum <= 6; }
    void FallAway();

    const char* picture_;
    bool fallingAway_ = false;
    CutHalves halves_;
};

class mc_knife_object : public mc_arrow_object {
public:
    mc_knife_object(int position, double speed, double percent);
};

}  // namespace tesk

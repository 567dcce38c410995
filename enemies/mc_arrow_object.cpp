/*
 * Flies a thrown weapon in a straight line, one step per funcEnemyMove call and without tweens, so
 * it stands still on frames where that is not called. The first call fixes target and rotation;
 * the later ones only advance. Contact, a miss or a cut takes it out of play, and a cut reports to
 * the parent only when its halves have finished. The knife shares all of this and differs only in
 * its Weapon data.
 */
#include "enemies/mc_arrow_object.h"

#include <cmath>

#include "enemies/EnemyRegistry.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

namespace {

// How far below the screen a straight-down flight that missed the hero goes before it rests.
constexpr double OutOfSightY = 960 + 240;

}  // namespace

mc_arrow_object::mc_arrow_object(int position, double speed, double percent)
    : mc_arrow_object({"mc_arrow_object", 1, 10, "arw", {1, 2}, {3}}, position, speed, percent) {}

mc_arrow_object::mc_arrow_object(const Weapon& weapon, int position, double speed, double percent)
    : EnemyBase(weapon.className, percent, 100, weapon.damage), picture_(weapon.picture) {
    for (int f : weapon.stopFrames) addFrameScript(f, [this] { stop(); });
    for (int f : weapon.hideFrames)
        addFrameScript(f, [this] {
            stop();
            visible = false;
        });
    // Unlike a soldier, it can be cut and can hurt from construction on.
    m_bHitFlag = true;
    m_bDamage = true;
    ObjParamSet(weapon.row);
    m_PositionNum = position;
    mSpe = speed;
}

mc_knife_object::mc_knife_object(int position, double speed, double percent)
    : mc_arrow_object({"mc_knife_object", 0, 14, "knf", {1}, {13, 14}}, position, speed, percent) {}

void mc_arrow_object::PosSet(DisplayObject*, int) {
    double w = width(), h = height();
    struct Start {
        double x, y;
        int group;
    };
    // Start points by position; the last number is the side: 1 left, 2 right, 3 top. A clip 40 px
    // wide at position 10 starts at x 680, y 320.
    const Start starts[] = {
        {-w, 320, 1},     {-w, 160, 1},  {-w / 2, -h, 3},    {160, -h, 3},      {270, -h, 3},      {320, -h, 3},
        {370, -h, 3},     {480, -h, 3},  {640 + w / 2, -h, 3}, {640 + w, 160, 2}, {640 + w, 320, 2},
    };
    if (m_PositionNum < 0 || m_PositionNum > 10) return;  // not placed: frame 1 at the origin
    const Start& s = starts[m_PositionNum];
    x = s.x;
    y = s.y;
    mPosI = s.group;
    gotoAndPlay("normal");
    pos = {x, y};
}

void mc_arrow_object::funcEnemyMove(const DisplayObject& heroTarget) {
    if (m_bMoveFlag) {
        if (straightDown()) {
            dX = 0;
            dY = 960 - y;
            tar = Point{x, 960};
        } else {
            dX = heroTarget.x - x;
            dY = heroTarget.y - y;
            tar = Point{heroTarget.x, heroTarget.y};
        }
        m_bMoveFlag = false;
        if (dX != 0)
            rotation = std::atan(dY / dX) * 180 / M_PI + (dX < 0 ? 180 : 0);
        else
            rotation = dY > 0 ? 90 : dY < 0 ? -90 : 0;
    }
    if (fallingAway_) {
        if (y < OutOfSightY) y = pos.y = std::min(OutOfSightY, y + std::max(0.0, mSpe));
        return;
    }
    double vx = tar->x - pos.x, vy = tar->y - pos.y;
    double length = std::hypot(vx, vy);
    if (length == 0) {
        // A straight-down flight ends below the hero: it leaves play and falls on out of sight.
        if (straightDown() && m_bDamage) FallAway();
        return;
    }
    // The last step is cut to the distance left, so the target is not overshot: 5 px away at speed
    // 12 it moves 5. A negative speed counts as 0.
    double step = std::min(length, std::max(0.0, mSpe));
    spd = {vx / length * step, vy / length * step};
    pos.x += spd.x;
    pos.y += spd.y;
    x = pos.x;
    y = pos.y;
}

void mc_arrow_object::FallAway() {
    fallingAway_ = true;
    // Flags first, then the event, as its listener checks m_bDamage.
    m_bHitFlag = false;
    m_bDamage = false;
    DispatchDelete();
}

void mc_arrow_object::EnemyAction() {
    m_bHitFlag = false;
    if (mPosI >= 1 && mPosI <= 3) gotoAndPlay("delete");
}

void mc_arrow_object::TweenStop() {
    m_bHitFlag = false;
    m_bDamage = false;
    DispatchDelete();
}

void mc_arrow_object::TweenRemove() {
    m_bHitFlag = false;
    m_bDamage = false;
    // Hides the whole clip without sending the event; SlashObjectPlay follows and sends it once
    // the halves are done.
    RemoveChild();
}

void mc_arrow_object::RemoveChild() {
    m_bDamage = false;
    visible = false;
}

void mc_arrow_object::SlashObjectPlay(double angle, double lastX, double prevX) {
    const BitmapData* still = BitmapLibrary::global().find(picture_);
    if (!still) return;
    // The clip is hidden by now but keeps its place and rotation, from which the halves are laid
    // out.
    auto layout = CutHalves::Thrown(angle, rotation, still->width(), still->height(), {x, y}, lastX, prevX);
    halves_.Play(scope_, *this, picture_, layout, [this] {
        DispatchDelete();
        EndMotion();
    });
}

void mc_arrow_object::ObjDelete() { halves_.Remove(); }

namespace {

// Arrow: "normal" and "delete" on frames 2 and 3 (frame 1 is the unplaced look); knife: "normal"
// on 1 and a break-up from "delete" into its hiding frame 13.
TESK_REGISTER_ENEMY(mc_arrow_object, .minFrames = 3, .labels = {{"normal", 2, 2}, {"delete", 3, 3}},
                    .children = {});
TESK_REGISTER_ENEMY(mc_knife_object, .minFrames = 14, .labels = {{"normal", 1, 1}, {"delete", 2, 12}},
                    .children = {});

}  // namespace

}  // namespace tesk

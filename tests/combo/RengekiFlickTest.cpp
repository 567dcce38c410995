// How rengeki reads a flick: the angle of a move and the flick type that angle gives for each arrow.
#include <gtest/gtest.h>

#include "combo/RengekiFlick.h"

namespace tesk {
namespace {

using F = RengekiFlick;

TEST(RengekiFlick, TheAngleGrowsClockwiseFromStraightUp) {
    struct Case {
        double dx, dy, a;
    };
    for (Case c : {Case{0, -10, 0}, Case{10, -10, 45}, Case{10, 0, 90}, Case{10, 10, 135}, Case{0, 10, 180},
                   Case{-10, 10, 225}, Case{-10, 0, 270}, Case{-10, -10, 315}, Case{-1, -100, 359.427}})
        EXPECT_NEAR(F::angle(c.dx, c.dy), c.a, 1e-3) << c.dx << ", " << c.dy;
}

// Each arrow's accepted angles, at both sides of each end: its own sector widened by 20 degrees
// (right, left) or 10 (the others), the sectors before it in the list taking precedence.
TEST(RengekiFlick, EachArrowAcceptsExactlyItsWidenedSector) {
    struct Case {
        int arrow;
        double a;
        int type;  // what the flick reads as
    };
    const Case cases[] = {
        // up: 337.6 <= a < 360 or 0 <= a <= 32.5
        {F::Up, 337.5, F::UpLeft}, {F::Up, 337.55, F::None}, {F::Up, 337.6, F::Up}, {F::Up, 359.99, F::Up},
        {F::Up, 0, F::Up}, {F::Up, 32.5, F::Up}, {F::Up, 32.51, F::UpRight},
        // up-right: 22.5 < a <= 77.5
        {F::UpRight, 22.5, F::Up}, {F::UpRight, 22.51, F::UpRight}, {F::UpRight, 77.5, F::UpRight},
        {F::UpRight, 77.51, F::Right},
        // right: 67.5 < a <= 132.5
        {F::Right, 67.5, F::UpRight}, {F::Right, 67.51, F::Right}, {F::Right, 132.5, F::Right},
        {F::Right, 132.51, F::DownRight},
        // down-right: 112.5 < a <= 167.5
        {F::DownRight, 112.5, F::Right}, {F::DownRight, 112.51, F::DownRight}, {F::DownRight, 167.5, F::DownRight},
        {F::DownRight, 167.51, F::None},
        // down-left: 192.6 < a <= 257.5
        {F::DownLeft, 192.6, F::None}, {F::DownLeft, 192.61, F::DownLeft}, {F::DownLeft, 257.5, F::DownLeft},
        {F::DownLeft, 257.51, F::Left},
        // left: 247.5 < a <= 312.5
        {F::Left, 247.5, F::DownLeft}, {F::Left, 247.51, F::Left}, {F::Left, 312.5, F::Left},
        {F::Left, 312.51, F::UpLeft},
        // up-left: 292.5 < a < 337.6
        {F::UpLeft, 292.5, F::Left}, {F::UpLeft, 292.51, F::UpLeft}, {F::UpLeft, 337.59, F::UpLeft},
        {F::UpLeft, 337.6, F::Up},
    };
    for (const Case& c : cases) EXPECT_EQ(F::type(c.a, c.arrow), c.type) << "arrow " << c.arrow << " at " << c.a;
}

TEST(RengekiFlick, UnwidenedSectorsLeaveGapsAndDownMatchesNoArrow) {
    struct Case {
        int arrow;
        double a;
        int type;
    };
    const Case cases[] = {
        // an arrow of another direction leaves the plain sectors and their gaps
        {F::Left, 22.55, F::None}, {F::Left, 22.5, F::Up}, {F::Left, 22.6, F::None}, {F::Left, 22.61, F::UpRight},
        {F::Left, 67.55, F::None}, {F::Up, 112.55, F::None}, {F::Up, 202.6, F::None}, {F::Up, 202.61, F::DownLeft},
        {F::Up, 337.55, F::None}, {F::Right, 337.6, F::Up}, {F::Right, 0, F::Up}, {F::Right, 359.9, F::Up},
        // straight down is no arrow's
        {F::Up, 180, F::None}, {F::Right, 180, F::None}, {F::Left, 180, F::None}, {F::DownRight, 180, F::None},
        {F::DownLeft, 180, F::None},
        // one angle, two arrows
        {F::Up, 30, F::Up}, {F::UpRight, 30, F::UpRight}, {F::Right, 125, F::Right}, {F::DownRight, 125, F::DownRight},
    };
    for (const Case& c : cases) EXPECT_EQ(F::type(c.a, c.arrow), c.type) << "arrow " << c.arrow << " at " << c.a;
}

TEST(RengekiFlick, TheFlickEffectTurnsToItsSectorAndDownForNone) {
    const double rotations[] = {0, 45, 90, 135, 225, 270, 315, 180};
    for (int t = 0; t <= F::None; ++t) EXPECT_EQ(F::effectRotation(t), rotations[t]) << t;
    for (int t = 0; t < 7; ++t) EXPECT_EQ(F::typeOfRotation(F::Directions[t].rotation), t);
    EXPECT_EQ(F::typeOfRotation(180), F::None);
}

}  // namespace
}  // namespace tesk

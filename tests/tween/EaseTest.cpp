/*
 * Checks ease(), which turns a fraction of time into a fraction of the way, against worked values
 * inside the curves and exact values at and beyond their ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/tween/Ease.h"

namespace tesk {
namespace {

struct EaseCase {
    Ease ease;
    double t;
    double expected;
};

TEST(Ease, ValuesAtChosenTimes) {
    // s is the sine of 45 degrees, about 0.7071, so SineIn at 0.5 gives 0.2929 and SineInOut at
    // 0.25 half of that.
    const double s = std::sqrt(0.5);
    const EaseCase cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::SineIn, 0.5, 1 - s},        {Ease::SineOut, 0.5, s},
        {Ease::SineInOut, 0.25, (1 - s) / 2}, {Ease::SineInOut, 0.5, 0.5},
        {Ease::QuadIn, 0.5, 0.25},         {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadInOut, 0.25, 0.125},    {Ease::QuadInOut, 0.75, 0.875},
        {Ease::CubicIn, 0.5, 0.125},       {Ease::CubicOut, 0.5, 0.875},
        {Ease::CubicInOut, 0.25, 0.0625},  {Ease::CubicInOut, 0.75, 0.9375},
        {Ease::QuartIn, 0.5, 0.0625},      {Ease::QuartOut, 0.5, 0.9375},
        {Ease::QuartInOut, 0.25, 0.03125}, {Ease::QuartInOut, 0.75, 0.96875},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ease(c.ease, c.t), c.expected, 1e-12) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneExactlyAndClamps) {
    // Walks the curves by number up to QuartInOut, so a curve added after it would go untested.
    for (int e = 0; e <= static_cast<int>(Ease::QuartInOut); ++e) {
        auto curve = static_cast<Ease>(e);
        EXPECT_EQ(ease(curve, 0), 0) << e;
        EXPECT_EQ(ease(curve, 1), 1) << e;
        EXPECT_EQ(ease(curve, -0.5), 0) << e;
        EXPECT_EQ(ease(curve, 1.5), 1) << e;
    }
}

}  // namespace
}  // namespace tesk

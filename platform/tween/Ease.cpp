/*
 * Computes eased progress from linear progress, using sines or powers of t. The out curves mirror
 * the in curves, and the in-out curves join a half of each at the middle.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesk {

namespace {

double powerIn(double t, int n) { return std::pow(t, n); }
double powerOut(double t, int n) { return 1 - std::pow(1 - t, n); }
double powerInOut(double t, int n) {
    // Both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1
    // - 0.25 / 2 = 0.875.
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

}  // namespace

double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Returns the ends directly, so that rounding in pi, sin or cos cannot shift them.
    if (t == 0 || t == 1) return t;
    constexpr double pi = std::numbers::pi;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::SineIn: return 1 - std::cos(t * pi / 2);
        case Ease::SineOut: return std::sin(t * pi / 2);
        case Ease::SineInOut: return -(std::cos(pi * t) - 1) / 2;
        case Ease::QuadIn: return powerIn(t, 2);
        case Ease::QuadOut: return powerOut(t, 2);
        case Ease::QuadInOut: return powerInOut(t, 2);
        case Ease::CubicIn: return powerIn(t, 3);
        case Ease::CubicOut: return powerOut(t, 3);
        case Ease::CubicInOut: return powerInOut(t, 3);
        case Ease::QuartIn: return powerIn(t, 4);
        case Ease::QuartOut: return powerOut(t, 4);
        case Ease::QuartInOut: return powerInOut(t, 4);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace tesk

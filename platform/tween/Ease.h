#pragma once
// Easing curves: map the linear progress 0..1 of a tween to its eased progress.
namespace tesk {

enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
};

// `t` is clamped to 0..1; ease(e, 0) is 0 and ease(e, 1) is 1 exactly.
double ease(Ease e, double t);

}  // namespace tesk

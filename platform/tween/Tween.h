#pragma once
// Tweens of display-object properties on the virtual clock, advanced in step 3 of the tick.
//
// A tween is made idle and starts with play(). It advances once on every tick after the one it
// was played in. Its start callback fires on the tick its delay runs out (the start values are
// read then); its update callback fires once on every tick it moves (a delayed tween first moves
// on the tick after its start), so 1.2 s make 36 updates; it completes on the first tick on which
// its time reaches its duration. pause() freezes the delay too; play() resumes. stop() is final
// and never completes. A tween whose target is gone stops without calling back.
//
// A default-constructed Tween is inert: play, pause and stop do nothing on it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/tween/Ease.h"

namespace tesk {

class DisplayObject;
class Scope;
class TweenNode;

struct TweenValues {
    std::optional<double> x = {}, y = {}, rotation = {}, scaleX = {}, scaleY = {};
};

struct TweenProps {
    TweenValues to;
    // Explicit start values; the others start from the target's value when the tween starts.
    TweenValues from;
    double seconds = 0;  // zero or less completes on the first advance
    double delay = 0;    // seconds
    Ease ease = Ease::Linear;
    // Quadratic Bézier control point: x and y follow the curve (an end left out is the start
    // value), driven by the eased progress.
    std::optional<Point> control;
};

class Tween {
public:
    Tween() = default;

    // Each is registered with `scope`: clearing the scope stops it and drops its callbacks.
    static Tween to(Scope& scope, const std::shared_ptr<DisplayObject>& target, const TweenProps& props);
    // A tween of no property: a wait, with its own delay.
    static Tween wait(Scope& scope, double seconds, double delay = 0);
    // Children one after another: each starts when the one before has completed (after its
    // complete callback). Pausing or stopping the running child pauses or stops the chain.
    static Tween serial(Scope& scope, std::vector<Tween> children);
    // Children together; completes when the last completes.
    static Tween parallel(Scope& scope, std::vector<Tween> children);

    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);  // a group: once per tick on which a child updated
    Tween& onComplete(std::function<void()> fn);

    void play();
    void pause();
    void stop();
    // Playing, its delay included; false when paused, completed, stopped or inert.
    bool running() const;
    bool completed() const;
    bool inert() const { return node_ == nullptr; }

    bool operator==(const Tween& o) const { return node_ == o.node_; }

private:
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}
    static Tween group(Scope& scope, std::vector<Tween> children, bool serial);
    std::shared_ptr<TweenNode> node_;
};

}  // namespace tesk

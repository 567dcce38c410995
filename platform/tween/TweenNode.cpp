/*
 * Runs the life of tween nodes: leaves move a display object's fields as virtual time passes, and
 * groups steer their children. A node goes from idle to active and ends completed or stopped,
 * after which it cannot be played again. Reports climb through the parent links: a start or an
 * update reaches the parent before the node's own callback, a completion after it. Callbacks can
 * pause, stop or release nodes, so the state is checked again after them and nodes hold a
 * reference to themselves.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/tween/TweenEngine.h"

namespace tesk {

namespace {

long long toUnits(double seconds) {
    // Written as a negated test so that NaN becomes 0 as well as negative times.
    if (!(seconds > 0)) return 0;
    // Time is kept in whole units, so repeated ticks add no rounding error and the end is met
    // exactly.
    return std::llround(seconds * Runtime::FramesPerSecond * Runtime::UnitsPerTick);
}

}  // namespace

// ---- every node

bool TweenNode::activate() {
    auto engine = engine_.lock();
    if (state_ != State::Idle || !engine) return false;
    state_ = State::Active;
    // From here the engine shares ownership, so a playing tween survives the loss of its last
    // handle.
    engine->add(shared_from_this());
    return true;
}

void TweenNode::stop() {
    if (state_ == State::Completed || state_ == State::Stopped) return;
    // A callback may hold the last handle to this very node, and dropping the callbacks would then
    // destroy it midway.
    auto keep = shared_from_this();
    // Set before the children and the parent are told, so a stop() that comes back here returns at
    // once.
    state_ = State::Stopped;
    dropCallbacks();
    stopChildren();
    if (auto p = parent.lock()) p->childStopped();
}

void TweenNode::dropCallbacks() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

void TweenNode::started() {
    if (started_) return;
    started_ = true;
    if (auto p = parent.lock()) p->childStarted();
    // The parent's start callback may have stopped this node in the meantime.
    if (state_ == State::Active) fire(onStart);
}

void TweenNode::updated() {
    auto engine = engine_.lock();
    long long tick = engine ? engine->tick() : 0;
    // Several children of a group can update in one tick; only the first report gets through.
    if (tick == lastUpdateTick_) return;
    lastUpdateTick_ = tick;
    if (auto p = parent.lock()) p->childUpdated();
    if (state_ == State::Active) fire(onUpdate);
}

void TweenNode::complete() {
    auto keep = shared_from_this();
    state_ = State::Completed;
    // Taken out before the rest are dropped, so the node no longer holds what the callback
    // captured while it runs. The state is already Completed, so a stop() from inside has no
    // effect.
    auto fn = std::move(onComplete);
    dropCallbacks();
    if (fn) fn();
    // Told last: a serial group plays its next child from here, after this child's callback.
    if (auto p = parent.lock()) p->childCompleted();
}

// ---- leaves

TweenLeaf::TweenLeaf(std::weak_ptr<TweenEngine> engine, std::shared_ptr<DisplayObject> target, const TweenProps& props)
    : TweenNode(std::move(engine)),
      target_(target),
      hasTarget_(target != nullptr),
      props_(props),
      durationUnits_(toUnits(props.seconds)),
      delayUnits_(toUnits(props.delay)) {}

void TweenLeaf::play() {
    if (state_ == State::Active) {
        paused_ = false;
        return;
    }
    if (state_ != State::Idle) return;
    // Noted for the first play only; resuming returns earlier and leaves it alone.
    if (auto engine = engine_.lock()) playTick_ = engine->tick();
    activate();
}

void TweenLeaf::pause() {
    if (state_ == State::Active) paused_ = true;
}

// Runs once, when the delay is over, so the start values are those the target has by then and not
// those at play().
void TweenLeaf::capture(DisplayObject& target) {
    auto track = [&](double DisplayObject::*field, std::optional<double> from, std::optional<double> to,
                     std::optional<double> control) {
        // A property with none of the three gets no track, leaving it free for other code to
        // change. With only a control point, the value leaves its start along the curve and
        // returns to it.
        if (!from && !to && !control) return;
        double start = from.value_or(target.*field);
        tracks_.push_back({field, start, to.value_or(start), control});
    };
    std::optional<double> cx, cy;
    if (props_.control) {
        cx = props_.control->x;
        cy = props_.control->y;
    }
    track(&DisplayObject::x, props_.from.x, props_.to.x, cx);
    track(&DisplayObject::y, props_.from.y, props_.to.y, cy);
    track(&DisplayObject::rotation, props_.from.rotation, props_.to.rotation, std::nullopt);
    track(&DisplayObject::scaleX, props_.from.scaleX, props_.to.scaleX, std::nullopt);
    track(&DisplayObject::scaleY, props_.from.scaleY, props_.to.scaleY, std::nullopt);
}

void TweenLeaf::apply(DisplayObject& target, double u) const {
    for (const auto& t : tracks_) {
        double v;
        if (u >= 1)
            v = t.to;  // the end value exactly, whatever rounding the curve has
        else if (t.control)
            v = (1 - u) * (1 - u) * t.from + 2 * (1 - u) * u * *t.control + u * u * t.to;
        else
            v = t.from + (t.to - t.from) * u;
        target.*t.field = v;
    }
}

// With a delay of 2 ticks and a duration of 3, t runs -1, 0, 1, 2, 3 in ticks: it starts on the
// second advance, moves on the third to fifth with u at 1/3, 2/3 and 1, and completes on the
// fifth. Without a delay the first advance both starts and moves it.
void TweenLeaf::advance(long long tick) {
    if (!due(tick)) return;
    auto keep = shared_from_this();
    // Checked again after each callback, which may have released the target; a tween made without
    // one always passes.
    auto alive = [&] { return !hasTarget_ || !target_.expired(); };
    if (!alive()) {
        stop();
        return;
    }
    elapsedUnits_ += Runtime::UnitsPerTick;
    long long t = elapsedUnits_ - delayUnits_;
    if (t < 0) return;
    if (!started_) {
        if (auto target = target_.lock()) capture(*target);
        started();
        // The start callback may have paused or stopped it. After a pause, started_ stays set, so
        // resuming neither captures nor starts again.
        if (!running()) return;
        if (!alive()) {
            stop();
            return;
        }
        // A delayed tween starts exactly on its tick; it moves from the next one.
        if (t == 0 && durationUnits_ > 0) return;
    }
    // The cap matters when time overshoots, for example when the last update callback pauses the
    // tween and it resumes later. A zero duration goes straight to the end value.
    double u = durationUnits_ > 0 ? std::min(1.0, static_cast<double>(t) / static_cast<double>(durationUnits_)) : 1.0;
    if (auto target = target_.lock()) apply(*target, ease(props_.ease, u));
    updated();
    if (!running()) return;
    if (!alive()) {
        stop();
        return;
    }
    // Compared in whole units and not through u, which is a rounded quotient.
    if (t >= durationUnits_) complete();
}

// ---- groups

TweenGroup::TweenGroup(std::weak_ptr<TweenEngine> engine, std::vector<std::shared_ptr<TweenNode>> children, bool serial)
    : TweenNode(std::move(engine)), children_(std::move(children)), serial_(serial) {}

void TweenGroup::play() {
    paused_ = false;
    if (state_ == State::Active) {
        // Only the current child of a chain is resumed; those after it are still idle and must
        // wait their turn.
        if (serial_)
            children_[next_]->play();
        else
            for (auto& c : children_) c->play();
        return;
    }
    if (!activate()) return;
    auto keep = shared_from_this();
    if (serial_) {
        children_.front()->play();
    } else {
        // Checks the group before each child, so that a stop partway leaves the rest unplayed.
        for (auto& c : children_)
            if (state_ == State::Active) c->play();
    }
}

void TweenGroup::pause() {
    if (state_ != State::Active) return;
    paused_ = true;
    if (serial_)
        children_[next_]->pause();
    else
        for (auto& c : children_) c->pause();
}

bool TweenGroup::running() const {
    if (state_ != State::Active) return false;
    if (serial_) return children_[next_]->running();
    return std::any_of(children_.begin(), children_.end(), [](const auto& c) { return c->running(); });
}

// next_ is the current child's index in a serial group, but only a count of completed children in
// a parallel one. With three parallel children it goes 1, 2, 3, and the third report completes the
// group in whatever order they finish.
void TweenGroup::childCompleted() {
    if (state_ != State::Active) return;
    ++next_;
    if (next_ < children_.size()) {
        if (serial_) {
            children_[next_]->play();
            // The finished child's callback may have paused the group, when there was no running
            // child left to pause. Playing the next one and pausing it at once leaves it active,
            // ready for play() to resume.
            if (paused_) children_[next_]->pause();
        }
        return;
    }
    if (serial_) next_ = children_.size() - 1;  // keeps running() and pause() on the last child
    complete();
}

void TweenGroup::stopChildren() {
    // The copy keeps the list and the children alive through whatever the stops release.
    auto children = children_;
    for (auto& c : children) c->stop();
}

}  // namespace tesk

#pragma once
// The engine's side of tweens: leaves that move a target or wait, and groups that chain them.
#include <functional>
#include <memory>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace tesk {

class TweenEngine;
class TweenGroup;

class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    enum class State { Idle, Active, Completed, Stopped };
    explicit TweenNode(std::weak_ptr<TweenEngine> engine) : engine_(std::move(engine)) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool running() const = 0;
    void stop();
    State state() const { return state_; }

    std::function<void()> onStart, onUpdate, onComplete;
    std::weak_ptr<TweenGroup> parent;

protected:
    // Becomes active and joins the engine; false when it cannot (not idle, engine gone).
    bool activate();
    virtual void stopChildren() {}
    void started();
    void updated();
    void complete();
    void fire(std::function<void()>& fn) {
        auto copy = fn;
        if (copy) copy();
    }
    void dropCallbacks();

    std::weak_ptr<TweenEngine> engine_;
    State state_ = State::Idle;
    bool started_ = false;
    long long lastUpdateTick_ = -1;
};

class TweenLeaf : public TweenNode {
public:
    TweenLeaf(std::weak_ptr<TweenEngine> engine, std::shared_ptr<DisplayObject> target, const TweenProps& props);
    void play() override;
    void pause() override;
    bool running() const override { return state_ == State::Active && !paused_; }
    // One tick; `tick` is the runtime's frame.
    void advance(long long tick);
    bool due(long long tick) const { return running() && playTick_ < tick; }

private:
    struct Track {
        double DisplayObject::*field;
        double from, to;
        std::optional<double> control;
    };
    void capture(DisplayObject& target);
    void apply(DisplayObject& target, double eased) const;

    std::weak_ptr<DisplayObject> target_;
    bool hasTarget_;
    TweenProps props_;
    long long durationUnits_, delayUnits_;
    long long elapsedUnits_ = 0;
    long long playTick_ = 0;
    bool paused_ = false;
    std::vector<Track> tracks_;
};

class TweenGroup : public TweenNode {
public:
    TweenGroup(std::weak_ptr<TweenEngine> engine, std::vector<std::shared_ptr<TweenNode>> children, bool serial);
    void play() override;
    void pause() override;
    bool running() const override;

    void childStarted() { started(); }
    void childUpdated() { updated(); }
    void childCompleted();
    void childStopped() {
        if (state_ == State::Active) stop();
    }

protected:
    void stopChildren() override;

private:
    std::vector<std::shared_ptr<TweenNode>> children_;
    bool serial_;
    std::size_t next_ = 0;  // serial: the running child; parallel: the number completed
    bool paused_ = false;   // a child started while the group is paused starts paused
};

}  // namespace tesk

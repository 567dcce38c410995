#pragma once
// The runtime: the stage, the virtual clock and the tick.
//
// One tick (30 a second):
//   0. queued input is delivered;
//   1. due timers fire, then queued completions (posted work) run;
//   2. playing clips on the stage advance one frame, making and removing timeline children;
//   3. tweens advance, then the other tickers, then per-frame handlers run in registration order;
//   4. the scripts of the frames entered in step 2 run (new clips' first frames too);
//   5. the frame is drawn.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Callback.h"
#include "platform/DisplayObject.h"
#include "platform/Events.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Trace.h"

namespace tesk {

class MovieClip;
class Timer;
class TweenEngine;

class Runtime {
public:
    static constexpr int FramesPerSecond = 30;
    // The clock counts thirds of a millisecond: one tick is exactly 100 units.
    static constexpr long long UnitsPerTick = 100;
    static constexpr long long UnitsPerMs = 3;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

    // Virtual clock: tick k runs at k / 30 s.
    long long frame() const { return tick_; }
    long long nowUnits() const { return tick_ * UnitsPerTick; }
    double nowMs() const { return static_cast<double>(nowUnits()) / UnitsPerMs; }
    bool inTick() const { return inTick_; }

    void tick();
    void run(long long ticks) {
        for (long long i = 0; i < ticks && !exitRequested_; ++i) tick();
    }

    // Per-frame handlers: one added during a tick first runs on the next; one removed stops at once.
    void addFrameHandler(const Callback& handler);
    void removeFrameHandler(const Callback& handler);
    std::size_t frameHandlerCount() const;

    // Work delivered in step 1 of the next tick, never inside the caller.
    void post(std::function<void()> work);
    std::size_t pendingPosts() const { return posts_.size(); }

    // Advanced in step 3 after the tweens and before the per-frame handlers.
    void addTicker(const Callback& ticker);
    void removeTicker(const Callback& ticker);

    // This runtime's tweens, advanced first in step 3.
    const std::shared_ptr<TweenEngine>& tweens() const { return tweens_; }

    // Drawing, step 5; none in a plain headless run.
    void setRenderer(std::function<void()> draw) { render_ = std::move(draw); }

    InputRouter& input() { return input_; }
    // The application object: activate, deactivate and the other lifecycle events.
    EventDispatcher& app() { return *app_; }

    Random& random() { return random_; }
    // Milliseconds since the epoch; replaceable for tests.
    std::function<std::int64_t()> wallClock;
    Trace& trace() { return trace_; }
    void traceEvent(const std::string& subject, const std::string& value) { trace_.write(tick_, subject, value); }

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // Timers register themselves while running.
    void addTimer(const std::shared_ptr<Timer>& t);
    std::size_t runningTimerCount() const;

private:
    friend class MovieClip;
    // Clips whose frame script is due in the next script phase (step 4), in the order they came.
    void listPending(MovieClip& clip);
    void unlistPending(MovieClip& clip);
    std::vector<MovieClip*> takePending();

    struct Handler {
        Callback fn;
        long long addedTick;
        bool alive = true;
    };
    void runHandlers(std::vector<std::shared_ptr<Handler>>& list);
    void addTo(std::vector<std::shared_ptr<Handler>>& list, const Callback& fn);
    void removeFrom(std::vector<std::shared_ptr<Handler>>& list, const Callback& fn);

    std::shared_ptr<Stage> stage_;
    std::shared_ptr<EventDispatcher> app_;
    InputRouter input_;
    long long tick_ = 0;
    bool inTick_ = false;
    bool exitRequested_ = false;
    std::vector<std::shared_ptr<Handler>> handlers_;
    std::vector<std::shared_ptr<Handler>> tickers_;
    std::vector<std::function<void()>> posts_;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::vector<MovieClip*> pending_;
    std::shared_ptr<TweenEngine> tweens_;
    std::function<void()> render_;
    Random random_;
    Trace trace_;
    Runtime* previous_ = nullptr;
};

}  // namespace tesk

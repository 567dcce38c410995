/*
 * Drives the game one tick at a time in a fixed order: queued input, timers, posted work,
 * playheads, tweens, per-frame handlers, frame scripts and drawing. It also keeps the list of
 * clips whose scripts are due, with a link back from each listed clip. Work lists are copied or
 * moved out before they are run, so callbacks can add and remove entries freely.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/MovieClip.h"
#include "platform/Timer.h"
#include "platform/tween/TweenEngine.h"

namespace tesk {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime()
    : stage_(std::make_shared<Stage>()), app_(std::make_shared<EventDispatcher>()), input_(*this),
      tweens_(std::make_shared<TweenEngine>(*this)) {
    // Runtimes nest: the newest is current and hands back to the one before it when destroyed, so
    // they must be destroyed in reverse order of creation.
    previous_ = g_current;
    g_current = this;
    stage_->name = "stage";
    wallClock = [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    };
}

Runtime::~Runtime() {
    // Game objects hold scopes that unregister from the runtime: tear the tree down first.
    stage_->removeChildren();
    // A clip that outlives the runtime would otherwise call it from its own destructor.
    for (MovieClip* clip : pending_) clip->pendingIn_ = nullptr;
    g_current = previous_;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no runtime: create a tesk::Runtime first");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

void Runtime::addTo(std::vector<std::shared_ptr<Handler>>& list, const Callback& fn) {
    if (!fn) return;
    // A callback already live in the list is not added twice. The stored tick number lets
    // runHandlers pass over an entry added during the running tick.
    for (auto& h : list)
        if (h->alive && h->fn == fn) return;
    list.push_back(std::make_shared<Handler>(Handler{fn, tick_}));
}

void Runtime::removeFrom(std::vector<std::shared_ptr<Handler>>& list, const Callback& fn) {
    for (auto& h : list)
        if (h->alive && h->fn == fn) h->alive = false;
    // Within a tick, entries are only marked dead; tick() sweeps them out at its end.
    if (!inTick_) std::erase_if(list, [](auto& h) { return !h->alive; });
}

void Runtime::addFrameHandler(const Callback& h) { addTo(handlers_, h); }
void Runtime::removeFrameHandler(const Callback& h) { removeFrom(handlers_, h); }
void Runtime::addTicker(const Callback& t) { addTo(tickers_, t); }
void Runtime::removeTicker(const Callback& t) { removeFrom(tickers_, t); }

std::size_t Runtime::frameHandlerCount() const {
    return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(), [](auto& h) { return h->alive; }));
}

void Runtime::listPending(MovieClip& clip) {
    if (clip.pendingIn_ == this) return;
    // A clip is on one runtime's list at most, and pendingIn_ names that runtime.
    if (clip.pendingIn_) clip.pendingIn_->unlistPending(clip);
    pending_.push_back(&clip);
    clip.pendingIn_ = this;
}

void Runtime::unlistPending(MovieClip& clip) {
    std::erase(pending_, &clip);
    clip.pendingIn_ = nullptr;
}

std::vector<MovieClip*> Runtime::takePending() {
    auto taken = std::move(pending_);
    pending_.clear();
    // Taken clips no longer unlist themselves when destroyed, so the caller must turn these raw
    // pointers into owning ones before running any script.
    for (MovieClip* clip : taken) clip->pendingIn_ = nullptr;
    return taken;
}

void Runtime::post(std::function<void()> work) { posts_.push_back(std::move(work)); }

void Runtime::addTimer(const std::shared_ptr<Timer>& t) {
    for (auto& w : timers_)
        if (w.lock() == t) return;
    // Held weakly: the list does not keep a timer alive, and tick() drops those that are gone or
    // stopped.
    timers_.push_back(t);
}

std::size_t Runtime::runningTimerCount() const {
    std::size_t n = 0;
    for (auto& w : timers_)
        if (auto t = w.lock(); t && t->running()) ++n;
    return n;
}

void Runtime::runHandlers(std::vector<std::shared_ptr<Handler>>& list) {
    auto snapshot = list;
    for (auto& h : snapshot) {
        // A handler removed by an earlier one is skipped although the snapshot still holds it. One
        // added during tick 5 first runs in tick 6.
        if (!h->alive || h->addedTick >= tick_) continue;
        auto fn = h->fn;
        fn();
    }
}

void Runtime::tick() {
    ++tick_;
    inTick_ = true;

    input_.deliverQueued();

    // 1. Timers, then completions posted before this tick.
    std::erase_if(timers_, [](auto& w) {
        auto t = w.lock();
        return !t || !t->running();
    });
    // A copy, as a firing timer may start others; those wait for the next tick.
    auto timers = timers_;
    for (auto& w : timers)
        if (auto t = w.lock()) t->fireIfDue(nowUnits());
    // Moved out after the timers have fired, so work they post runs in this tick, while work
    // posted by other posted work waits for the next.
    auto posts = std::move(posts_);
    posts_.clear();
    for (auto& work : posts) work();

    // 2. Playheads.
    MovieClip::advanceAll(*this);

    // 3. Tweens, then per-frame handlers.
    tweens_->advance();
    runHandlers(tickers_);
    runHandlers(handlers_);

    // 4. Frame scripts of the frames entered.
    MovieClip::runPendingScripts(*this);

    inTick_ = false;
    std::erase_if(handlers_, [](auto& h) { return !h->alive; });
    std::erase_if(tickers_, [](auto& h) { return !h->alive; });

    // 5. Draw.
    if (render_) render_();
}

}  // namespace tesk

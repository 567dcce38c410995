// Timers on the virtual clock, per-frame handler order, posted work and scopes.
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "TestRuntime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

namespace tesk {
namespace {

using testing::RuntimeTest;

// Steps the runtime tick by tick and checks when timers, per-frame handlers and posted work run.
// Time moves only with the ticks, so results are exact frame numbers and don't depend on the
// machine's speed. A Scope holds the registrations made through it and undoes them when it is
// cleared or destroyed, even from inside one of its own callbacks. Counts of live objects are read
// before a scope is used and compared afterwards.
class TickTest : public RuntimeTest {};

TEST_F(TickTest, HundredMillisecondTimerFiresEveryThirdTick) {
    Scope scope;
    std::vector<long long> fired;
    // The second argument limits the number of fires, with 0 for no limit. Three ticks make up 100
    // ms and two don't, and firing still on tick 12 shows that no rounding error has built up.
    auto t = scope.timer(100, 0, [&] { fired.push_back(rt->frame()); });
    t->start();
    ticks(12);
    EXPECT_EQ(fired, (std::vector<long long>{3, 6, 9, 12}));
}

TEST_F(TickTest, StartWhileRunningKeepsThePhaseAndStopStartBeginsAFullPeriod) {
    Scope scope;
    std::vector<long long> fired;
    auto t = scope.timer(100, 0, [&] { fired.push_back(rt->frame()); });
    t->start();
    ticks(2);
    // If this began a new period, the next fire would be due at tick 5 and the list below would
    // still be empty after tick 4.
    t->start();  // changes nothing
    ticks(2);
    EXPECT_EQ(fired, (std::vector<long long>{3}));
    t->stop();
    EXPECT_FALSE(t->running());
    // The phase is lost on stop: the old one would fire at tick 6, while a full period from tick 4
    // ends at tick 7.
    t->start();  // at tick 4: next fire at tick 7
    ticks(4);
    EXPECT_EQ(fired, (std::vector<long long>{3, 7}));
}

TEST_F(TickTest, OneShotTimerFiresOnceAndCanRunAgain) {
    Scope scope;
    int fires = 0, completes = 0;
    // The last callback runs when the timer has used up its fires, here after the first.
    auto t = scope.timer(200, 1, [&] { ++fires; }, [&] { ++completes; });
    t->setDelay(300);  // settable before start
    t->start();
    // At 300 ms a period takes nine ticks, so twenty would hold a second fire at tick 18 if the
    // timer didn't stop itself.
    ticks(20);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->running());
    long long restartedAt = rt->frame();
    // Starting again also renews the used-up count of fires. Eight ticks are one short of the
    // period, and the ninth brings the fire.
    t->start();
    EXPECT_TRUE(t->running());
    ticks(8);
    EXPECT_EQ(fires, 1);
    ticks(1);
    EXPECT_EQ(fires, 2);
    EXPECT_EQ(rt->frame(), restartedAt + 9);
}

TEST_F(TickTest, HandlersRunInOrderAddedDuringATickWaitAndRemovedStopAtOnce) {
    Scope scope;
    std::vector<std::string> log;
    Callback late([&] { log.push_back("late"); });
    Callback second([&] { log.push_back("second"); });
    Callback first([&] {
        log.push_back("first");
        if (rt->frame() == 1) {
            // The frame check limits these changes to tick 1. There the added handler waits and
            // the removed one loses the turn it still had coming, so the log gains only "first".
            // Tick 2 then runs "first" and "late".
            scope.onFrame(late);
            scope.offFrame(second);
        }
    });
    scope.onFrame(first);
    scope.onFrame(second);
    ticks(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(TickTest, PostedWorkRunsOnTheNextTickNeverInsideTheCall) {
    std::vector<long long> ran;
    rt->post([&] {
        ran.push_back(rt->frame());
        // If work posted here joined the batch being run, a task that keeps posting itself would
        // never let the tick end.
        rt->post([&] { ran.push_back(rt->frame()); });  // posted from a completion: next tick
    });
    EXPECT_TRUE(ran.empty());
    ticks(2);
    EXPECT_EQ(ran, (std::vector<long long>{1, 2}));
}

TEST_F(TickTest, ClearingAScopeLeavesNothingBehind) {
    // These are starting levels and not assumed to be zero, as the test's runtime may hold
    // registrations of its own.
    std::size_t listeners = EventDispatcher::liveListenerCount();
    std::size_t handlers = rt->frameHandlerCount();
    std::size_t timers = Timer::liveCount();
    int calls = 0;
    {
        Scope scope;
        auto node = std::make_shared<Sprite>();
        stage().addChild(node);
        scope.listen(*node, "x", Listener([&](Event&) { ++calls; }));
        scope.listen(stage(), "y", Listener([&](Event&) { ++calls; }));
        scope.onFrame(Callback([&] { ++calls; }));
        scope.timer(100, 0, [&] { ++calls; })->start();
        bool undone = false;
        // Hands the scope an undo action of the caller's own, which runs on clear together with
        // the built-in ones.
        scope.adopt([&] { undone = true; });
        EXPECT_EQ(EventDispatcher::liveListenerCount(), listeners + 2);
        EXPECT_EQ(rt->frameHandlerCount(), handlers + 1);
        EXPECT_EQ(rt->runningTimerCount(), 1u);
        scope.clear();
        EXPECT_TRUE(undone);
        EXPECT_EQ(EventDispatcher::liveListenerCount(), listeners);
        EXPECT_EQ(rt->frameHandlerCount(), handlers);
        EXPECT_EQ(rt->runningTimerCount(), 0u);
        EXPECT_EQ(scope.size(), 0u);
        // The node and stage are still alive, so these dispatches would reach a leftover listener.
        // The six ticks cover two timer periods and would show a leftover handler or timer.
        node->dispatchEvent("x");
        stage().dispatchEvent("y");
        ticks(6);
        EXPECT_EQ(calls, 0);
    }
    // Stopping isn't enough: the timer objects themselves must be gone as well.
    EXPECT_EQ(Timer::liveCount(), timers);
}

TEST_F(TickTest, ScopeOutlivingItsTargetDoesNotTouchIt) {
    // The next object made where the gone target stood, with the same listener: a scope that
    // undid its registration there would take the new object's listener away.
    alignas(Sprite) unsigned char place[sizeof(Sprite)];
    int heard = 0;
    Listener listener([&](Event&) { ++heard; });
    Scope scope;
    // Placement new in a local buffer lets the test put the second sprite at the very same
    // address. The buffer frees nothing, so both sprites need an explicit destructor call.
    auto* gone = new (place) Sprite;
    scope.listen(*gone, "x", listener);
    gone->~Sprite();
    auto* next = new (place) Sprite;
    ASSERT_EQ(static_cast<void*>(next), static_cast<void*>(gone));
    next->addEventListener("x", listener);
    // The address and the listener both match the new sprite's registration, so the scope must
    // know by other means that its own target has died.
    scope.clear();
    next->dispatchEvent("x");
    EXPECT_EQ(heard, 1);
    next->~Sprite();
}

TEST_F(TickTest, HandlerMayClearItsOwnScope) {
    auto scope = std::make_unique<Scope>();
    int runs = 0;
    // The scope, and its hold on this handler, go away while the handler is running. The tick has
    // to keep the callable alive until it returns and must not call it again.
    scope->onFrame(Callback([&] { ++runs; scope.reset(); }));
    ticks(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(TickTest, TimerCallbackMayClearItsOwnScope) {
    auto scope = std::make_unique<Scope>();
    int runs = 0;
    scope->timer(100, 0, [&] { ++runs; scope.reset(); })->start();
    // Nine ticks hold three periods, so a timer that survived its scope would bring the count to
    // 3.
    ticks(9);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tesk

/*
 * Drives tweens tick by tick on the test runtime, where 30 ticks make a second, and checks where
 * the sprite stands and on which frame each callback fires. A tween is made in a Scope with a
 * target and properties, or as a bare wait, and does nothing until play(). Serial and parallel
 * groups take such tweens as children and then run, pause and complete as one. Durations here
 * mostly fall on whole ticks, so positions and frame numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestRuntime.h"
#include "platform/Scope.h"
#include "platform/tween/Tween.h"

namespace tesk {
namespace {

class TweenTest : public testing::RuntimeTest {
protected:
    Scope scope;
    // The fixture holds the only owning pointer and never puts the sprite on the stage, so
    // resetting it in a test really frees the target.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::vector<std::string> log;

    // Gives no start value, so the tween begins from the x the sprite has when it starts, not when
    // it is made.
    Tween moveX(double to, double seconds, double delay = 0) {
        TweenProps props;
        props.to.x = to;
        props.seconds = seconds;
        props.delay = delay;
        return Tween::to(scope, sprite, props);
    }
    // Records its callbacks as "<name> start@frame", "<name> update", "<name> complete@frame".
    Tween& logged(Tween& t, const std::string& name) {
        // The frame is read when the callback fires, so the log shows the tick of the event
        // itself.
        t.onStart([this, name] { log.push_back(name + " start@" + std::to_string(rt->frame())); });
        t.onComplete([this, name] { log.push_back(name + " complete@" + std::to_string(rt->frame())); });
        return t;
    }
};

TEST_F(TweenTest, MovesLinearlyAndCompletesOnTheTickItsTimeIsUp) {
    auto t = moveX(300, 1.0);
    logged(t, "t").play();
    ticks(15);
    EXPECT_DOUBLE_EQ(sprite->x, 150);
    EXPECT_TRUE(t.running());
    // At 29 of 30 ticks the log still holds just the start. The next tick has to both land on 300
    // and complete.
    ticks(14);
    EXPECT_EQ(log.size(), 1u);
    ticks(1);
    EXPECT_EQ(sprite->x, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"t start@1", "t complete@30"}));
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.completed());
}

TEST_F(TweenTest, SeveralPropertiesFromExplicitAndCurrentStarts) {
    sprite->rotation = 10;
    TweenProps props;
    props.to = {.x = 100, .rotation = 1440, .scaleX = 2, .scaleY = 0.5};
    // An explicit start for x alone; rotation and the scales begin from the sprite's present
    // values.
    props.from.x = -100;
    props.seconds = 0.5;
    auto t = Tween::to(scope, sprite, props);
    t.play();
    ticks(15);
    EXPECT_EQ(sprite->x, 100);
    EXPECT_EQ(sprite->rotation, 1440);
    EXPECT_EQ(sprite->scaleX, 2);
    EXPECT_EQ(sprite->scaleY, 0.5);
    EXPECT_EQ(sprite->y, 0);  // not tweened, not touched
}

TEST_F(TweenTest, RotationReachesMinus1440Exactly) {
    sprite->rotation = 0.1;
    TweenProps props;
    props.to.rotation = -1440;
    props.seconds = 0.7;
    props.ease = Ease::SineOut;
    Tween::to(scope, sprite, props).play();
    ticks(21);
    // Compared exactly: adding the full distance to a start of 0.1 could miss -1440 by a rounding
    // error, so the end value has to be reached as given. 0.7 seconds are 21 ticks.
    EXPECT_EQ(sprite->rotation, -1440);
}

TEST_F(TweenTest, BezierControlPointBendsThePathAndTheStartIsReadWhenTheTweenStarts) {
    TweenProps props;
    props.to = {.x = 640, .y = 0};
    props.control = Point{320, 740};
    props.seconds = 1.0;
    props.delay = 0.5;
    auto t = Tween::to(scope, sprite, props);
    t.play();
    ticks(5);
    sprite->x = 100;  // moved during the delay: the curve starts here
    // Ten ticks finish the 15-tick delay and fifteen more reach the middle of the curve. There the
    // start, control and end points weigh 0.25, 0.5 and 0.25, so y is 0.5 * 740 = 370 and x is 25
    // + 160 + 160 = 345.
    ticks(10 + 15);
    EXPECT_DOUBLE_EQ(sprite->y, 370);
    EXPECT_DOUBLE_EQ(sprite->x, 0.25 * 100 + 0.5 * 320 + 0.25 * 640);
    ticks(15);
    EXPECT_EQ(sprite->x, 640);
    EXPECT_EQ(sprite->y, 0);
}

TEST_F(TweenTest, BezierWithoutAnEndYReturnsToTheStartY) {
    sprite->y = 500;
    TweenProps props;
    props.to.x = 200;
    props.control = Point{100, 400};
    props.seconds = 1.0;
    props.ease = Ease::QuadOut;
    Tween::to(scope, sprite, props).play();
    ticks(30);
    EXPECT_EQ(sprite->x, 200);
    // With no end y given, the path ends at the height it started from, though the control point
    // at 400 bends it on the way.
    EXPECT_EQ(sprite->y, 500);
}

TEST_F(TweenTest, DelayedStartFiresOnTickTenAndAPauseInTheDelayShiftsIt) {
    auto plain = moveX(10, 0.5, 10.0 / 30);
    auto paused = Tween::wait(scope, 0.5, 10.0 / 30);
    logged(plain, "plain").play();
    logged(paused, "paused").play();
    ticks(4);
    // Four of the ten delay ticks are used up. Five paused ticks do not count, so the start moves
    // from frame 10 to frame 15.
    paused.pause();
    EXPECT_TRUE(plain.running());  // the delay counts as running
    EXPECT_FALSE(paused.running());
    ticks(5);
    paused.play();
    ticks(6);
    EXPECT_EQ(log, (std::vector<std::string>{"plain start@10", "paused start@15"}));
}

TEST_F(TweenTest, OnePointTwoSecondsMakeThirtySixUpdatesWithOrWithoutADelay) {
    int plain = 0, delayed = 0;
    // 1.2 seconds at 30 ticks a second are 36 updates; rounding errors piling up over the ticks
    // would show as 35 or 37. The delay itself must add no updates.
    Tween::wait(scope, 1.2).onUpdate([&] { ++plain; }).play();
    Tween::wait(scope, 1.2, 0.5).onUpdate([&] { ++delayed; }).play();
    ticks(200);
    EXPECT_EQ(plain, 36);
    EXPECT_EQ(delayed, 36);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheFirstAdvance) {
    for (double seconds : {0.0, -0.143}) {
        sprite->x = 0;
        log.clear();
        auto t = moveX(50, seconds);
        logged(t, "t").play();
        // The frame count runs on from one case to the next, so the expected log is built relative
        // to it.
        long long frame = rt->frame();
        ticks(1);
        EXPECT_EQ(sprite->x, 50) << seconds;
        EXPECT_EQ(log, (std::vector<std::string>{"t start@" + std::to_string(frame + 1),
                                                 "t complete@" + std::to_string(frame + 1)}))
            << seconds;
    }
}

TEST_F(TweenTest, PlayedDuringATickFirstMovesOnTheNext) {
    Tween t;
    rt->addFrameHandler(Callback([&] {
        // The tween is created once, from inside a tick. Its first step of 30 / 30 = 1 must wait
        // for the following tick, whatever the order of the handlers.
        if (t.inert()) {
            t = moveX(30, 1.0);
            t.play();
        }
    }));
    ticks(1);
    EXPECT_EQ(sprite->x, 0);
    ticks(1);
    EXPECT_DOUBLE_EQ(sprite->x, 1);
}

TEST_F(TweenTest, StopNeverCompletesAndPlayAfterStopOrCompletionDoesNothing) {
    auto stopped = moveX(300, 1.0);
    // Both tweens move the same x. This one is over after 3 ticks, so from then on the position
    // belongs to the other.
    auto done = moveX(300, 0.1);
    logged(stopped, "stopped").play();
    logged(done, "done").play();
    ticks(10);
    stopped.stop();
    double x = sprite->x;
    stopped.play();
    done.play();
    ticks(40);
    EXPECT_EQ(log, (std::vector<std::string>{"stopped start@1", "done start@1", "done complete@3"}));
    // If either play() had revived its tween, the sprite would have moved on from this position.
    EXPECT_EQ(sprite->x, x);
    EXPECT_FALSE(stopped.running());
    EXPECT_FALSE(done.running());
}

TEST_F(TweenTest, PauseFreezesAndPlayResumesFromTheSamePoint) {
    auto t = moveX(300, 1.0);
    t.play();
    ticks(10);
    t.pause();
    // The fifty paused ticks must count for nothing: 10 ticks give 100, and 10 more after the
    // pause give 200.
    ticks(50);
    EXPECT_DOUBLE_EQ(sprite->x, 100);
    t.play();
    ticks(10);
    EXPECT_DOUBLE_EQ(sprite->x, 200);
}

TEST_F(TweenTest, InertTweenIgnoresEverything) {
    // A default-made tween has nothing behind it, so each call must be harmless and its callback
    // must never run.
    Tween inert;
    inert.onComplete([] { FAIL(); });
    inert.play();
    inert.pause();
    inert.stop();
    ticks(3);
    EXPECT_TRUE(inert.inert());
    EXPECT_FALSE(inert.running());
    EXPECT_FALSE(inert.completed());
}

TEST_F(TweenTest, SerialGroupChainsWithCallbacksBetweenChildren) {
    auto first = moveX(100, 0.5);
    auto second = moveX(0, 0.5);
    logged(first, "first");
    logged(second, "second");
    auto group = Tween::serial(scope, {first, second});
    logged(group, "group").play();
    ticks(40);
    // The second child starts on the tick after the first completes, while the group completes on
    // the same tick as its last child. Having read its start at frame 16, the second child runs
    // from 100 back to 0.
    EXPECT_EQ(log, (std::vector<std::string>{"group start@1", "first start@1", "first complete@15",
                                             "second start@16", "second complete@30", "group complete@30"}));
    EXPECT_EQ(sprite->x, 0);
}

TEST_F(TweenTest, SerialGroupPausedInItsFirstChildDoesNotStartTheSecond) {
    for (bool pauseChild : {false, true}) {
        log.clear();
        auto first = Tween::wait(scope, 0.5);
        auto second = Tween::wait(scope, 0.5);
        logged(second, "second");
        auto group = Tween::serial(scope, {first, second});
        group.play();
        ticks(10);
        // Pausing the running child has to hold up the chain just as pausing the group does, and
        // the group reports it as not running either way.
        pauseChild ? first.pause() : group.pause();
        EXPECT_FALSE(group.running()) << pauseChild;
        ticks(60);
        EXPECT_TRUE(log.empty()) << pauseChild;
        pauseChild ? first.play() : group.play();
        EXPECT_TRUE(group.running()) << pauseChild;
        // Five ticks of the first wait and fifteen of the second remain, so 30 are enough for the
        // second's start and completion to be logged.
        ticks(30);
        EXPECT_EQ(log.size(), 2u) << pauseChild;
    }
}

TEST_F(TweenTest, SerialGroupPausedInAChildsCompleteCallbackHoldsTheNextChild) {
    auto first = Tween::wait(scope, 0.1);
    auto second = moveX(100, 0.5);
    auto group = Tween::serial(scope, {first, second});
    // The pause arrives between two children, after the first has completed and before the second
    // starts. The group must remember it and start the second only on play().
    first.onComplete([&] { group.pause(); });
    group.play();
    ticks(30);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_FALSE(group.running());
    group.play();
    ticks(15);
    EXPECT_EQ(sprite->x, 100);
    EXPECT_TRUE(group.completed());
}

TEST_F(TweenTest, StoppingTheRunningChildStopsTheChain) {
    auto first = Tween::wait(scope, 0.5);
    auto second = Tween::wait(scope, 0.5);
    logged(second, "second");
    auto group = Tween::serial(scope, {first, second});
    logged(group, "group").play();
    ticks(5);
    // A stopped child never completes, unlike a paused one, so the group has nothing to move on
    // from and its own completion stays away too.
    first.stop();
    ticks(60);
    EXPECT_EQ(log, (std::vector<std::string>{"group start@1"}));
    EXPECT_FALSE(group.running());
}

TEST_F(TweenTest, ParallelGroupCompletesWithItsLastChildAndPausesAll) {
    auto shortOne = moveX(100, 0.5);
    auto longOne = Tween::wait(scope, 1.0);
    auto group = Tween::parallel(scope, {shortOne, longOne});
    logged(group, "group").play();
    ticks(5);
    group.pause();
    ticks(20);
    EXPECT_FALSE(shortOne.running());
    EXPECT_FALSE(longOne.running());
    group.play();
    // Five ticks before the pause and twenty-five after it make up the longer child's 30. With the
    // 20 paused ticks between them the group completes on frame 50.
    ticks(25);
    EXPECT_EQ(log, (std::vector<std::string>{"group start@1", "group complete@50"}));
    EXPECT_EQ(sprite->x, 100);
}

TEST_F(TweenTest, NestedGroupsRunAWaitThenAnApproachBesideAMove) {
    auto wait = Tween::wait(scope, 0.5);
    wait.onComplete([this] { log.push_back("attack@" + std::to_string(rt->frame())); });
    TweenProps approach;
    approach.to.y = 300;
    approach.seconds = 0.5;
    auto outer = Tween::parallel(scope, {moveX(100, 0.5), Tween::serial(scope, {wait, Tween::to(scope, sprite, approach)})});
    logged(outer, "outer").play();
    ticks(20);
    outer.pause();
    ticks(10);
    // The wait took 15 of the 20 ticks, so the approach has run 5 of its 15: 300 * 5 / 15 = 100.
    // Its last ten ticks follow the ten-tick pause and end on frame 40.
    EXPECT_DOUBLE_EQ(sprite->y, 100);
    outer.play();
    ticks(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start@1", "attack@15", "outer complete@40"}));
    EXPECT_EQ(sprite->x, 100);
    EXPECT_EQ(sprite->y, 300);
}

TEST_F(TweenTest, CallbacksMayStopThemselvesOthersAndFreeTheirTween) {
    auto other = moveX(500, 2.0);
    other.onComplete([this] { log.push_back("other complete"); }).play();
    auto held = std::make_unique<Tween>(Tween::wait(scope, 0.2));
    held->onComplete([&] {
        held->stop();  // stopped inside its own complete callback
        other.stop();
        // The lambda goes on using its captures after this, so the callback being run must outlive
        // the tween handle that it was set on.
        held.reset();  // and freed
        log.push_back("held complete");
    });
    held->play();
    auto self = std::make_shared<Tween>(Tween::wait(scope, 1.0));
    int updates = 0;
    self->onUpdate([&] {
        if (++updates == 3) self->stop();
    });
    self->play();
    // Longer than the 60 ticks the other tween needs, so its completion would be in the log if the
    // stop had failed.
    ticks(90);
    EXPECT_EQ(log, (std::vector<std::string>{"held complete"}));
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(other.running());
}

TEST_F(TweenTest, CompleteCallbackMayDispatchAnEventThatStartsANewTween) {
    Tween next;
    Listener onDone([&](Event&) {
        next = moveX(0, 0.1);
        next.play();
    });
    sprite->addEventListener("done", onDone);
    // The handle is a temporary and is gone after this statement, yet the tween runs on. It
    // completes on tick 3, and the tween begun by the listener takes ticks 4 to 6 to bring x back
    // to 0.
    moveX(90, 0.1).onComplete([&] { sprite->dispatchEvent("done"); }).play();
    ticks(3);
    EXPECT_EQ(sprite->x, 90);
    ticks(3);
    EXPECT_EQ(sprite->x, 0);
}

TEST_F(TweenTest, TargetFreedWhileItsTweenRunsNeverCallsBack) {
    auto t = moveX(100, 1.0);
    int calls = 0;
    t.onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    auto group = Tween::serial(scope, {t, Tween::wait(scope, 0.1)});
    group.onComplete([&] { ++calls; }).play();
    ticks(5);
    // Updates before this point were legitimate; from here on the count must stay at zero.
    calls = 0;
    // Frees the sprite, which a running tween must not keep alive. The group waiting on that tween
    // ends with it and does not go on to the wait.
    sprite.reset();
    ticks(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.running());
    EXPECT_FALSE(group.running());
}

TEST_F(TweenTest, ATargetFreedByAStartCallbackIsNotMoved) {
    int updates = 0;
    // The start callback runs before the first move, so the target has to be looked up again after
    // it, and no update may follow even on that tick.
    moveX(100, 1.0).onStart([&] { sprite.reset(); }).onUpdate([&] { ++updates; }).play();
    ticks(40);
    EXPECT_EQ(updates, 0);
}

TEST_F(TweenTest, ClearingTheScopeStopsItsTweensSilently) {
    Scope battle;
    int calls = 0;
    TweenProps props;
    props.to.x = 100;
    props.seconds = 1.0;
    auto t = Tween::to(battle, sprite, props);
    t.onUpdate([&] { ++calls; }).onComplete([&] { ++calls; }).play();
    auto w = Tween::serial(battle, {Tween::wait(battle, 0.2), Tween::wait(battle, 0.2)});
    w.onComplete([&] { ++calls; }).play();
    ticks(3);
    calls = 0;
    // Clearing stops single tweens and groups alike, with no complete callback, although the
    // handles t and w still exist.
    battle.clear();
    ticks(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.running());
    EXPECT_FALSE(w.running());
    // The cleared scope takes new tweens again.
    auto again = Tween::wait(battle, 0.1);
    again.onComplete([&] { ++calls; }).play();
    ticks(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AGroupRefusesInertOrAlreadyGroupedChildren) {
    auto child = Tween::wait(scope, 0.1);
    auto group = Tween::serial(scope, {child});
    // The child already belongs to the first group; a second parent would advance it twice in a
    // tick.
    EXPECT_THROW(Tween::parallel(scope, {child}), std::invalid_argument);
    EXPECT_THROW(Tween::serial(scope, {Tween{}}), std::invalid_argument);
    EXPECT_THROW(Tween::to(scope, nullptr, TweenProps{}), std::invalid_argument);
    bool done = false;
    // An empty group is allowed: with no child to wait for, it completes on the first tick.
    Tween::serial(scope, {}).onComplete([&] { done = true; }).play();
    ticks(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tesk

// Frame scripts, gotos, wrapping and timeline children against the tick order.
#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "platform/ClipRegistry.h"
#include "platform/Scope.h"

namespace tesk {
namespace {

using testing::RuntimeTest;

// Steps clips tick by tick and checks where their playheads stand and when their frame scripts
// run. Within a tick, playing clips on the stage advance first, then per-frame handlers run, then
// the scripts of the frames reached. A new clip spends its first tick on frame 1's script without
// advancing. Timelines are defined as JSON text under a name that clips are then made from.
// Recorder logs the frames whose scripts ran; its scripts hold its address, so it must stay in
// place while they can run.
struct Recorder {
    std::vector<int> frames;
    void watch(MovieClip& clip, std::initializer_list<int> which) {
        for (int f : which) clip.addFrameScript(f, [this, f] { frames.push_back(f); });
    }
};

class TimelineTest : public RuntimeTest {};

TEST_F(TimelineTest, FlagSetByFrameScriptIsSeenByHandlerOneTickLater) {
    auto clip = std::make_shared<MovieClip>(define("t_flag", R"({"frames": 80})"));
    bool flag = false;
    long long flagTick = 0, seenTick = 0;
    clip->addFrameScript(67, [&] { flag = true; flagTick = rt->frame(); clip->stop(); });
    stage().addChild(clip);
    Scope scope;
    // Zero means "not seen yet", which works because ticks count from 1. Handlers come before
    // scripts in a tick, so the flag set at tick 67 is first seen at tick 68.
    scope.onFrame([&] { if (flag && !seenTick) seenTick = rt->frame(); });
    ticks(80);
    // Stops here if the script never ran, as the comparison below would then be between two
    // meaningless numbers.
    ASSERT_GT(flagTick, 0);
    EXPECT_EQ(seenTick, flagTick + 1);
}

TEST_F(TimelineTest, HandlerPollingClipSeesEveryFrameUpToTheOneThatRemovesIt) {
    auto clip = std::make_shared<MovieClip>(define("t_skill", R"({"frames": 63})"));
    clip->addFrameScript(59, [&] { stage().removeChild(*clip); });
    stage().addChild(clip);
    std::vector<int> seen;
    Scope scope;
    scope.onFrame([&] {
        // The handler sees frame 59 because the playhead has moved there but its script hasn't yet
        // run. That script then removes the clip, and from the next tick the parent check ends the
        // polling.
        if (clip->parent() && clip->currentFrame() >= 35) seen.push_back(clip->currentFrame());
    });
    ticks(100);
    // Frames 35 to 59, both included, make 25. A gap or a repeat would change the count.
    ASSERT_EQ(seen.size(), 25u);
    EXPECT_EQ(seen.front(), 35);
    EXPECT_EQ(seen.back(), 59);
}

TEST_F(TimelineTest, GotoFromCodeRunsDestinationBeforeReturning) {
    auto clip = std::make_shared<MovieClip>(define("t_goto", R"({"frames": 10, "labels": {"open": 5}})"));
    Recorder rec;
    rec.watch(*clip, {1, 2, 3, 4, 5, 6});
    // The clip isn't on the stage and no tick runs, so the script that was logged can only have
    // been run by the goto itself.
    clip->gotoAndStop("open");
    EXPECT_EQ(rec.frames, (std::vector<int>{5}));  // 2-4 jumped over; frame 1 never reached a script phase
    clip->gotoAndStop(5);                          // the current frame: nothing
    EXPECT_EQ(rec.frames, (std::vector<int>{5}));
    EXPECT_EQ(clip->currentLabel(), "open");
    EXPECT_EQ(clip->frameLabel(), "open");
    clip->gotoAndStop(6);
    // currentLabel() gives the nearest label at or before the playhead, so it still says "open" on
    // frame 6. frameLabel() answers only for a label on that exact frame.
    EXPECT_EQ(clip->currentLabel(), "open");
    EXPECT_EQ(clip->frameLabel(), "");
}

TEST_F(TimelineTest, GotoInsideOwnScriptRunsDestinationAfterTheScriptReturns) {
    auto clip = std::make_shared<MovieClip>(define("t_inner", R"({"frames": 10})"));
    std::vector<std::string> log;
    clip->addFrameScript(2, [&] {
        log.push_back("2 begins");
        // The playhead moves, but frame 7's script waits until this one is done. It still runs
        // within the same tick, so no further tick is needed to see it.
        clip->gotoAndStop(7);
        log.push_back("2 ends");
    });
    clip->addFrameScript(7, [&] { log.push_back("7"); });
    stage().addChild(clip);
    ticks(1);  // frame 1's script phase
    ticks(1);  // enters 2
    EXPECT_EQ(log, (std::vector<std::string>{"2 begins", "2 ends", "7"}));
    EXPECT_EQ(clip->currentFrame(), 7);
}

TEST_F(TimelineTest, GotoOnAnotherClipFromAScriptRunsAtOnce) {
    auto a = std::make_shared<MovieClip>(define("t_a", R"({"frames": 3})"));
    auto b = std::make_shared<MovieClip>(define("t_b", R"({"frames": 3})"));
    std::vector<std::string> log;
    // Only a goto on the clip whose script is running has to wait. The other clip isn't in a
    // script, so its frame 3 runs in the middle of this one.
    a->addFrameScript(1, [&] { log.push_back("a1 begins"); b->gotoAndStop(3); log.push_back("a1 ends"); });
    b->addFrameScript(3, [&] { log.push_back("b3"); });
    // Stopping holds the playhead but doesn't cancel frame 1's script, which still runs on the
    // first tick.
    a->stop();
    stage().addChild(a);
    ticks(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1 begins", "b3", "a1 ends"}));
}

TEST_F(TimelineTest, PlayingClipWrapsAndRunsFrameOneAgain) {
    auto clip = std::make_shared<MovieClip>(define("t_wrap", R"({"frames": 3})"));
    Recorder rec;
    rec.watch(*clip, {1, 2, 3});
    stage().addChild(clip);
    // Tick 1 runs frame 1 without advancing, ticks 2 and 3 reach frames 2 and 3, and tick 4 wraps
    // to frame 1, so tick 7 is on frame 1 again.
    ticks(7);
    EXPECT_EQ(rec.frames, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

TEST_F(TimelineTest, NewClipDoesNotAdvanceBeforeItsFirstScript) {
    auto clip = std::make_shared<MovieClip>(define("t_new", R"({"frames": 5})"));
    // If the first tick advanced before running scripts, the clip would leave frame 1 with this
    // stop still not run.
    clip->addFrameScript(1, [&] { clip->stop(); });
    stage().addChild(clip);
    ticks(3);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(TimelineTest, ClipOffTheStageDoesNotAdvance) {
    auto clip = std::make_shared<MovieClip>(define("t_off", R"({"frames": 5})"));
    // Away from the stage the playhead stands still, but the clip's first script phase is used up.
    // That is why one tick on the stage is enough to bring it to frame 2.
    ticks(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    stage().addChild(clip);
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(TimelineTest, TimelineChildIsOneObjectThroughItsSpanAndGoneAfter) {
    define("t_kid", R"({"frames": 4})");
    // The span includes both ends, so the child exists on frames 3, 4, 5 and 6.
    auto clip = std::make_shared<MovieClip>(define("t_parent", R"({
        "frames": 10,
        "children": [{"name": "kid", "class": "t_kid", "frames": [3, 6], "x": 12}]})"));
    stage().addChild(clip);
    // Plain pointers, so that the test compares identity without keeping the child alive past its
    // span.
    std::vector<DisplayObject*> seen;
    for (int i = 0; i < 9; ++i) {
        ticks(1);
        seen.push_back(clip->getChildByName("kid").get());
    }
    // Frames 2..10 after ticks 1..9 (tick 1 runs frame 1's script only).
    EXPECT_EQ(seen[0], nullptr);  // frame 1
    EXPECT_EQ(seen[1], nullptr);  // frame 2
    // This has to stop the test on null, since the comparisons that follow would also hold between
    // null pointers.
    ASSERT_NE(seen[2], nullptr);  // frame 3
    EXPECT_EQ(seen[3], seen[2]);
    EXPECT_EQ(seen[4], seen[2]);
    EXPECT_EQ(seen[5], seen[2]);  // frame 6
    EXPECT_EQ(seen[6], nullptr);  // frame 7
    EXPECT_EQ(clip->numChildren(), 0u);
}

TEST_F(TimelineTest, NewTimelineChildRunsItsFirstScriptBeforeItsParentsScript) {
    // A local class can't use the function's ordinary local variables, so the scripts reach the
    // log through this static pointer.
    static std::vector<std::string>* log = nullptr;
    struct Kid : MovieClip {
        Kid() : MovieClip("t_order_kid") { addFrameScript(1, [] { log->push_back("kid 1"); }); }
    };
    std::vector<std::string> entries;
    log = &entries;
    define("t_order_kid", R"({"frames": 2})");
    // The factory makes the timeline create a Kid for this class name, which brings along the
    // script added in its constructor.
    ClipRegistry::add("t_order_kid", [] { return std::make_shared<Kid>(); });
    auto clip = std::make_shared<MovieClip>(define("t_order_parent", R"({
        "frames": 3, "children": [{"name": "kid", "class": "t_order_kid", "frames": [2, 3]}]})"));
    clip->addFrameScript(2, [&] { entries.push_back("parent 2"); });
    stage().addChild(clip);
    // The second tick enters frame 2, which creates the child. Its first script runs in that same
    // tick and before the parent's, so a parent script can rely on what the child's has set up.
    ticks(2);
    EXPECT_EQ(entries, (std::vector<std::string>{"kid 1", "parent 2"}));
    // The vector is about to go out of scope, and the static pointer would otherwise keep its
    // address.
    log = nullptr;
}

TEST_F(TimelineTest, KeyFramesMoveTimelineChildLinearly) {
    define("t_mover", R"({"frames": 1})");
    auto clip = std::make_shared<MovieClip>(define("t_motion", R"({
        "frames": 5,
        "children": [{"name": "m", "class": "t_mover", "keys": [{"frame": 1, "x": 0, "alpha": 0}, {"frame": 5, "x": 100, "alpha": 1}]}]})"));
    // Frame 3 is (3 - 1) / (5 - 1) = 0.5 of the way between the keys, giving x 50 and alpha 0.5.
    // The goto places the child at once, without a tick.
    clip->gotoAndStop(3);
    auto m = clip->getChildByName("m");
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->x, 50);
    EXPECT_DOUBLE_EQ(m->alpha, 0.5);
}

TEST_F(TimelineTest, MissingLabelChangesNothing) {
    auto clip = std::make_shared<MovieClip>(define("t_nolabel", R"({"frames": 4})"));
    clip->gotoAndStop(3);
    // An unknown label leaves the play state alone as well as the frame: the clip stays stopped
    // although the call asks it to play.
    clip->gotoAndPlay("nowhere");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

// A second runtime beside the first (as a test inside a running game makes one): each runs the
// first scripts of the clips made under it, and only those.
TEST_F(TimelineTest, EachRuntimeRunsTheScriptsOfItsOwnClips) {
    std::string def = define("t_two_runtimes", R"({"frames": 3})");
    Recorder inFirst, inSecond;
    auto first = std::make_shared<MovieClip>(def);
    inFirst.watch(*first, {1});
    // Declared outside the block so that this clip outlives the runtime it was made under.
    std::shared_ptr<MovieClip> second;
    {
        // While this runtime exists, newly made clips belong to it. The first clip stays with the
        // runtime it was made under.
        Runtime other;
        second = std::make_shared<MovieClip>(def);
        inSecond.watch(*second, {1});
        ticks(1);  // the first runtime's tick
        EXPECT_TRUE(inSecond.frames.empty());
        other.tick();
        EXPECT_EQ(inSecond.frames, (std::vector<int>{1}));
    }
    EXPECT_EQ(inFirst.frames, (std::vector<int>{1}));
    auto late = std::make_shared<MovieClip>(def);  // the other runtime is gone; clips still come to this one
    Recorder inLate;
    inLate.watch(*late, {1});
    // The late clip's script runs, so new clips have gone back to the first runtime. The second
    // clip isn't taken over by it, and its count stays at one.
    ticks(1);
    EXPECT_EQ(inLate.frames, (std::vector<int>{1}));
    EXPECT_EQ(inSecond.frames, (std::vector<int>{1}));
}

}  // namespace
}  // namespace tesk

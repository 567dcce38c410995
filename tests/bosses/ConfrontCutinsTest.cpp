// The clips around a confrontation game: the intro cut-in of each stage, the result clip's two
// branches and the captions that pick their picture by stage, played as the battle plays them.
#include <gtest/gtest.h>

#include <set>

#include "ConfrontFixture.h"
#include "bosses/ConfrontCaption.h"
#include "bosses/ConfrontCutin.h"
#include "bosses/mc_taikou_result.h"

namespace tesk::testing {
namespace {

// Both helpers put the clip in the scene and hand back a shared pointer, so a test can still read
// its frame and flag after the clip has removed itself from the scene.
class ConfrontCutinsTest : public ConfrontTest {
protected:
    // Made and placed as the battle does: its picture on the stage's frame, on top of the scene.
    std::shared_ptr<MovieClip> cutin(int stage) {
        Global::G_STORY_EPISODES = stage;
        auto clip = ClipRegistry::create(ConfrontCutin::classOfStage(stage));
        clip->x = 320;
        clip->y = 480;
        // The picture child has one frame for each stage. It is stopped there, and the test checks
        // that it stays put while the cut-in around it plays on.
        clip->child<MovieClip>("mc")->gotoAndStop(stage);
        scene->addChild(clip);
        return clip;
    }
    std::shared_ptr<mc_taikou_result> result(const char* branch) {
        auto clip = ClipRegistry::createAs<mc_taikou_result>("mc_taikou_result");
        clip->x = 320;
        clip->y = 480;
        scene->addChild(clip);
        clip->gotoAndPlay(branch);
        return clip;
    }
};

TEST_F(ConfrontCutinsTest, EachStagesCutinKeepsItsPictureShowsItsLineOnStagesOneAndFourAndLeavesOnFrame35) {
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        auto clip = cutin(stage);
        EXPECT_EQ(clip->className(), ConfrontCutin::classOfStage(stage));
        ticks(8);
        EXPECT_EQ(clip->child<MovieClip>("mc")->currentFrame(), stage);
        EXPECT_FALSE(clip->child<MovieClip>("mc")->isPlaying());
        EXPECT_EQ(clip->getChildByName("serif")->visible, stage == 1 || stage == 4);
        picture("cutin_stage" + std::to_string(stage));
        // Made between ticks, it runs frame 1 on the next tick and reaches frame 35 34 ticks later.
        EXPECT_EQ(ticksUntil([&] { return clip->parent() == nullptr; }), 35 - 8);
        EXPECT_EQ(clip->currentFrame(), ConfrontCutin::LastFrame);
        EXPECT_FALSE(clip->isPlaying());
    }
    // A stage number outside 1 to 5 still gets a class instead of an empty name.
    EXPECT_EQ(ConfrontCutin::classOfStage(7), std::string("mc_taikou_vaxo"));
}

TEST_F(ConfrontCutinsTest, ACutinStoppedForAPauseHoldsItsFrameAndRunsOnToItsEndAfterward) {
    auto clip = cutin(2);
    ticks(10);
    clip->stop();
    int held = clip->currentFrame();
    // Sixty ticks are far more than the 25 that were left from frame 10 to frame 35, so a cut-in
    // that ignored the stop would be gone by now.
    ticks(60);
    EXPECT_EQ(clip->currentFrame(), held);
    EXPECT_EQ(clip->parent(), scene.get());
    clip->play();
    EXPECT_EQ(ticksUntil([&] { return clip->parent() == nullptr; }), ConfrontCutin::LastFrame - held);
}

TEST_F(ConfrontCutinsTest, TheResultRaisesItsFlagOnTheFrameOfTheBlowAndLeavesAtTheEndOfItsBranch) {
    struct Case {
        const char* branch;
        int flagTick, endTick, cutinSounds;
    };
    // Ticks after the branch starts: the label's frame runs at once, each frame after takes a tick.
    const Case cases[] = {{"success", mc_taikou_result::SuccessImpact - 2, mc_taikou_result::SuccessEnd - 2, 1},
                          {"failed", mc_taikou_result::FailedImpact - 26, mc_taikou_result::FailedEnd - 26, 0}};
    // A branch's label frame is taken off to turn frames into ticks: 2 for success and 26 for
    // failed, so frame n of the success branch comes n - 2 ticks after the start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        // Clearing the records makes the sound count below belong to this branch alone.
        device.clearRecords();
        auto clip = result(c.branch);
        std::vector<int> flagged;
        int end = -1;
        for (int t = 1; t <= 60 && end < 0; ++t) {
            ticks(1);
            // Every tick with the flag up is noted, not just the first, so the comparison with a
            // single tick also proves that the flag drops again after one frame.
            if (clip->flag) flagged.push_back(t);
            if (!clip->parent()) end = t;
            if (t == 3 && std::string(c.branch) == "success") picture("result_success");
            if (t == 6 && std::string(c.branch) == "failed") picture("result_failed");
        }
        EXPECT_EQ(flagged, std::vector<int>{c.flagTick});
        EXPECT_EQ(end, c.endTick);
        EXPECT_EQ(count(effect(16)), c.cutinSounds);
    }
}

// No branch is chosen here, so after 20 ticks the clip must still be on frame 1 and in the scene,
// with its flag down. The battle can therefore add it first and pick the outcome later.
TEST_F(ConfrontCutinsTest, ResultRestsOnItsFirstFrameUntilABranchIsPlayed) {
    auto clip = ClipRegistry::createAs<mc_taikou_result>("mc_taikou_result");
    scene->addChild(clip);
    ticks(20);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->flag);
    EXPECT_EQ(clip->parent(), scene.get());
}

TEST_F(ConfrontCutinsTest, CaptionsPickTheirPictureByStage) {
    using Pick = std::pair<int, bool>;  // frame a tick after its first frame, shown
    struct Case {
        const char* caption;
        Pick byStage[5];
    };
    // Stages may share a picture: in the first row stages 3 and 5 both show frame 1. For the
    // animated mc_taikou_anim4_536 the number is a passing frame: stage 4 reads 5 here, though its
    // loop also shows frame 4.
    const Case cases[] = {
        {"mc_taikou_anim_1_535", {{2, true}, {3, true}, {1, true}, {4, true}, {1, true}}},
        {"mc_taikou_anim2_537", {{2, true}, {3, true}, {1, true}, {4, true}, {1, true}}},
        {"mc_taikou_anim4_536", {{2, true}, {4, true}, {1, true}, {5, true}, {1, true}}},
        {"mc_taikou_skillname_1_518", {{2, true}, {1, false}, {1, false}, {3, true}, {1, false}}},
        {"mc_taikou_skillname_2_519", {{2, true}, {3, true}, {4, true}, {5, true}, {6, true}}},
    };
    for (const Case& c : cases)
        for (int stage = 1; stage <= 5; ++stage) {
            SCOPED_TRACE(std::string(c.caption) + " stage " + std::to_string(stage));
            // The caption learns its stage from this global alone, so it has to be set before the
            // clip runs its first frame.
            Global::G_STORY_EPISODES = stage;
            auto clip = ClipRegistry::create(c.caption);
            scene->addChild(clip);
            // The first tick runs frame 1, where the clip starts; the second shows where it went
            // from there.
            ticks(2);
            EXPECT_EQ(clip->currentFrame(), c.byStage[stage - 1].first);
            EXPECT_EQ(clip->visible, c.byStage[stage - 1].second);
            scene->removeChild(*clip);
        }
}

TEST_F(ConfrontCutinsTest, TheAnimatedCaptionLoopsBackToItsStagesFrame) {
    Global::G_STORY_EPISODES = 4;
    auto clip = ClipRegistry::create("mc_taikou_anim4_536");
    scene->addChild(clip);
    std::set<int> seen;
    // Thirty ticks must cover a full pass. Seeing the last frame proves the clip reached its end,
    // and never seeing 2 or 3 proves that it doesn't run through the other stages' frames on its
    // way round.
    for (int i = 0; i < 30; ++i) {
        ticks(1);
        seen.insert(clip->currentFrame());
    }
    EXPECT_FALSE(seen.count(2)) << "it never shows stage 1's still frame";
    EXPECT_FALSE(seen.count(3));
    EXPECT_TRUE(seen.count(4));
    EXPECT_TRUE(seen.count(clip->totalFrames()));
    // The same class made afresh for stage 1 must not animate: after 30 ticks it is still on frame
    // 2, so looping depends on the stage and not on the clip.
    Global::G_STORY_EPISODES = 1;
    auto still = ClipRegistry::create("mc_taikou_anim4_536");
    scene->addChild(still);
    ticks(30);
    EXPECT_EQ(still->currentFrame(), 2) << "stage 1 rests on frame 2";
}

}  // namespace
}  // namespace tesk::testing

// The talk cut-ins: where each waits for a tap, by episode, its sounds, its removal, and how it
// stands through a pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "HudTest.h"
#include "core/tables/SoundParam.h"
#include "hud/BossTalkCutin.h"
#include "hud/FinishTalkCutin.h"
#include "hud/mc_cutin_pelk_object.h"
#include "platform/ClipRegistry.h"

namespace tesk::testing {
namespace {

// Starts a cut-in on a chosen frame, ticks it forward, taps it wherever it stands still, and
// compares the waits, sounds and last frame with those of its episode. The removed flag, set by
// the Removed event, ends playThrough(). Neither that flag nor the device's sound records reset
// themselves, so the tests that loop over cases clear both before each show().
class CutinsTest : public HudTest {
protected:
    // Holding the clip here keeps it alive once the scene drops it, so its last frame can still be
    // read after the removal.
    std::shared_ptr<MovieClip> cutin;
    bool removed = false;
    Listener onRemoved = Listener([this](Event&) { removed = true; });

    void show(const std::string& name, int episode, int fromFrame) {
        Global::G_STORY_EPISODES = episode;
        cutin = ClipRegistry::create(name);
        // A failed ASSERT leaves only show(), not the test that called it.
        ASSERT_TRUE(cutin);
        scene->addChild(cutin);
        cutin->addEventListener(events::Removed, onRemoved);
        cutin->gotoAndPlay(fromFrame);
    }
    // Plays the cut-in to its end, tapping whenever it waits; the frames it waited on.
    std::vector<int> playThrough() {
        std::vector<int> waits;
        for (int i = 0; i < 400 && !removed; ++i) {
            ticks(1);
            // The removed check comes first, as a clip that has ended may stand still without
            // waiting for a tap. If a tap did not set the clip going, the same frame would be
            // listed again and the comparison would fail.
            if (removed || cutin->isPlaying()) continue;
            waits.push_back(cutin->currentFrame());
            ticks(10);
            EXPECT_EQ(cutin->currentFrame(), waits.back()) << "waits for the tap";
            tap(*cutin);
        }
        return waits;
    }
    int count(int slot) {
        auto p = played();
        return int(std::count(p.begin(), p.end(), effect(slot)));
    }
};

TEST_F(CutinsTest, BossTalkWaitsWhereItsEpisodeTalks) {
    struct Case {
        const char* clip;
        int episode;
        std::vector<int> waits;
        int secondSound;
    };
    const Case cases[] = {
        {"mc_cutin_object", 1, {47, 54}, 1},   {"mc_cutin_object_2", 2, {22, 47}, 0},
        {"mc_cutin_object_4", 4, {22, 47}, 0}, {"mc_cutin_object_5", 5, {47, 54}, 1},
        {"mc_cutin_pelk_object", 3, {17, 85}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.clip);
        removed = false;
        device.clearRecords();
        show(c.clip, c.episode, 2);
        EXPECT_EQ(playThrough(), c.waits);
        EXPECT_TRUE(removed);
        EXPECT_EQ(cutin->currentFrame(), c.episode == 3 ? 131 : 95);
        EXPECT_EQ(count(SoundParam::SOUND_SE_NUM_CUTIN_SE_2), c.secondSound);
    }
}

TEST_F(CutinsTest, BossTalkOfEpisodeFiveSkipsTheFirstExchange) {
    show("mc_cutin_object_5", 5, 2);
    // Frame 43 is 41 frames on from 2, more than 30 ticks of plain play can cover, so only a jump
    // gets there in time.
    ASSERT_TRUE(tickUntil([&] { return cutin->currentFrame() >= 43; }, 30));
    EXPECT_EQ(cutin->currentFrame(), 43);
}

TEST_F(CutinsTest, TheEpisodeThreeTapJumpsFromSeventeenToSixtyOne) {
    show("mc_cutin_pelk_object", 3, 2);
    ASSERT_TRUE(tickUntil([&] { return !cutin->isPlaying(); }, 30));
    EXPECT_EQ(cutin->currentFrame(), 17);
    tap(*cutin);
    ticks(1);
    EXPECT_EQ(cutin->currentFrame(), 62);  // on 61 with the tap, one frame on in the same tick
}

TEST_F(CutinsTest, FinishTalkWaitsAndClosesByEpisode) {
    struct Case {
        const char* clip;
        int episode;
        std::vector<int> waits;
        bool playsTheLongClose;
    };
    const Case cases[] = {
        {"mc_finish_cutin_object", 1, {40, 53}, true},   {"mc_finish_cutin_object2", 2, {19, 40}, false},
        {"mc_finish_cutin_object3", 3, {19, 40}, false}, {"mc_finish_cutin_object4", 4, {19, 40}, false},
        {"mc_finish_cutin_object5", 5, {40, 53}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.clip);
        removed = false;
        device.clearRecords();
        show(c.clip, c.episode, 1);
        std::set<int> frames;
        // A named object, so that the same handler can be taken off again. It refers to frames,
        // which lives for one pass of the loop, and so must be removed before the pass ends.
        Callback watch([&] { frames.insert(cutin->currentFrame()); });
        rt->addFrameHandler(watch);
        EXPECT_EQ(playThrough(), c.waits);
        rt->removeFrameHandler(watch);
        EXPECT_TRUE(removed);
        EXPECT_EQ(cutin->currentFrame(), 100);
        // Frame 70 is passed only in the long close and frame 16 only in the first exchange.
        // Episodes 1 and 5 have the first and skip the second; 2, 3 and 4 do the reverse.
        EXPECT_EQ(frames.count(70) == 1, c.playsTheLongClose);
        EXPECT_EQ(frames.count(16) == 1, !c.playsTheLongClose) << "the first exchange";
        EXPECT_EQ(count(SoundParam::SOUND_SE_NUM_CUTIN_SE_1), 1);
        EXPECT_EQ(count(SoundParam::SOUND_SE_NUM_CUTIN_SE_2), 1);
    }
}

// The battle stops a cut-in on a pause and plays it on the resume, except where it waits.
TEST_F(CutinsTest, APauseLeavesAWaitWaitingAndLetsPlayGoOnFromWhereItStood) {
    // Plays the battle's part. On resume it leaves the clip stopped if it stands on a stop frame,
    // because play() there would carry the talk on without a tap.
    auto owner = [&](bool pause) {
        const auto& stops = BossTalkCutin::StopFrames;
        bool waiting = std::find(std::begin(stops), std::end(stops), cutin->currentFrame()) != std::end(stops);
        if (pause) cutin->stop();
        else if (!waiting) cutin->play();
    };
    show("mc_cutin_object", 1, 2);
    ASSERT_TRUE(tickUntil([&] { return cutin->currentFrame() == 47; }, 60));
    owner(true);
    ticks(300);
    owner(false);
    ticks(5);
    EXPECT_EQ(cutin->currentFrame(), 47);
    tap(*cutin);
    ticks(3);
    // Four frames on after three ticks: the tap itself accounts for one. Frame 51 is no stop
    // frame, so the next resume does play on.
    EXPECT_EQ(cutin->currentFrame(), 51);
    owner(true);
    ticks(300);
    EXPECT_EQ(cutin->currentFrame(), 51);
    owner(false);
    ticks(1);
    EXPECT_EQ(cutin->currentFrame(), 52);
}

}  // namespace
}  // namespace tesk::testing

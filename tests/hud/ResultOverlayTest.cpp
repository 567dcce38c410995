// The stage result: the score carried on, the count of the bonus into the score, the skip, the
// pause, the next button.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HudTest.h"
#include "core/tables/SoundParam.h"
#include "hud/mc_result_object.h"

namespace tesk::testing {
namespace {

// Runs the stage result overlay frame by frame and reads the digits of its two panels back as
// numbers. A test calls open() to put the overlay on the scene and start it, often skipIntro() to
// reach the count at once, then countToTheEnd() to gather what the panels show on each frame. The
// total goes to Global::G_MIN_SCORE when the overlay is constructed, so the display catches up
// with a value already settled. Sounds are checked through records that pile up until cleared.
constexpr int S = 1000;

class ResultOverlayTest : public HudTest {
protected:
    std::shared_ptr<mc_result_object> result;
    bool removed = false;
    Listener onRemoved = Listener([this](Event&) { removed = true; });

    void open(int score, double bonus) {
        result = std::make_shared<mc_result_object>(score, bonus);
        result->y = 100;
        scene->addChild(result);
        result->addEventListener(events::Removed, onRemoved);
        result->AnimeStart();
    }
    // The seven digits of a panel's display, as a number.
    long long shown(const char* panel) {
        auto digits = result->child<Container>(panel)->child<Container>("score");
        long long value = 0, place = 1;
        for (const char* name : {"one", "two", "three", "four", "five", "six", "seven"}) {
            // Frame 1 of a digit stands for 0, hence the minus one: "two" on frame 9 adds 8 x 10 =
            // 80.
            value += (digits->child<MovieClip>(name)->currentFrame() - 1) * place;
            place *= 10;
        }
        return value;
    }
    std::pair<long long, long long> pair() { return {shown("bonus_mc"), shown("score_mc")}; }
    // The count has already moved its first 80 points on return: a bonus of 200 on a score of 1000
    // then stands at 120 and 1080.
    void skipIntro() {
        ticks(1);
        tap(*result);
        ticks(1);
    }
    // Ticks until the count has ended, the pairs shown on each frame after the first one given.
    std::vector<std::pair<long long, long long>> countToTheEnd() {
        std::vector<std::pair<long long, long long>> seen{pair()};
        // counting() still holds on the frame that brings the bonus to zero and drops a tick
        // later, so the final pair is gathered twice. The limit of 400 ticks keeps a count that
        // fails to end from hanging the test.
        for (int i = 0; i < 400 && result->counting(); ++i) {
            ticks(1);
            seen.push_back(pair());
        }
        return seen;
    }
    int count(const std::string& sound) {
        int n = 0;
        for (auto& s : played()) n += s == sound;
        return n;
    }
};

TEST_F(ResultOverlayTest, TheScoreCarriedOnIsSetAtOnceAndNeverNegative) {
    struct Case {
        int score;
        double bonus;
        int carried;
    };
    // Fractions are cut (150.7 adds 150), 100 - 500 is raised to 0, NaN adds nothing, and a sum
    // past the int range is held at its maximum.
    const Case cases[] = {{1235, 200, 1435}, {1000, 150.7, 1150}, {100, -500, 0},
                          {500, std::nan(""), 500}, {2'000'000'000, 1e12, std::numeric_limits<int>::max()}};
    for (auto& c : cases) {
        mc_result_object r(c.score, c.bonus);
        EXPECT_EQ(Global::G_MIN_SCORE, c.carried) << c.score << " + " << c.bonus;
    }
}

TEST_F(ResultOverlayTest, ABonusIsCountedEightyPointsAFrameAndEndsWithTheJingle) {
    struct Case {
        double bonus;
        std::vector<std::pair<long long, long long>> frames;
    };
    const Case cases[] = {
        {200, {{120, S + 80}, {40, S + 160}, {0, S + 200}, {0, S + 200}}},
        {160, {{80, S + 80}, {0, S + 160}, {0, S + 160}}},
        {0, {{0, S}}},
        {150.5, {{70, S + 80}, {0, S + 150}, {0, S + 150}}},  // the half point is not carried, so not counted
    };
    for (auto& c : cases) {
        open(S, c.bonus);
        skipIntro();
        EXPECT_EQ(countToTheEnd(), c.frames) << c.bonus;
        EXPECT_EQ(count("ji_0"), 1) << c.bonus;
        EXPECT_EQ(shown("score_mc"), Global::G_MIN_SCORE);
        // The old overlay and its sounds must go before the next case, or count("ji_0") would
        // include the earlier jingle.
        scene->removeChild(*result);
        device.clearRecords();
    }
}

TEST_F(ResultOverlayTest, APressDuringTheCountEndsItWithTheTotal) {
    open(S, 8000);
    skipIntro();
    // One step from skipIntro() and three more have moved 320 points, so 7680 are left for the tap
    // to settle at once.
    ticks(3);
    ASSERT_TRUE(result->counting());
    tap(*result);
    ticks(1);
    EXPECT_FALSE(result->counting());
    EXPECT_EQ(pair(), (std::pair<long long, long long>{0, S + 8000}));
}

TEST_F(ResultOverlayTest, APauseFreezesTheCountAndSilencesItsLoop) {
    const std::string loop = effect(SoundParam::SOUND_SE_NUM_RESULT_SCORE);
    open(S, 2000);
    skipIntro();
    ticks(2);
    EXPECT_EQ(count(loop), 1);
    auto before = pair();
    Global::G_PAUSE_FLAG = true;
    ticks(300);
    EXPECT_EQ(pair(), before);
    bool stopped = false;
    for (auto& r : device.records()) stopped |= r.kind == SoundRecord::Kind::Stop && r.sound == loop;
    EXPECT_TRUE(stopped);

    Global::G_PAUSE_FLAG = false;
    ticks(1);
    // The pause stopped the loop, so it has to be started a second time. Before the pause 240
    // points were counted; the pair then goes on from 1760 and 1240 to 1680 and 1320.
    EXPECT_EQ(count(loop), 2);
    EXPECT_EQ(pair(), (std::pair<long long, long long>{before.first - 80, before.second + 80}));
}

TEST_F(ResultOverlayTest, TheIntroPlaysItsSoundsAndStopsOnTheStopper) {
    const std::string se = effect(SoundParam::SOUND_SE_NUM_RESULT_SE);
    open(S, 400);
    Global::G_PAUSE_FLAG = true;  // the overlay's timeline runs on through a pause; only its count waits
    ticks(30);
    EXPECT_EQ(result->currentFrame(), 30);
    Global::G_PAUSE_FLAG = false;
    ASSERT_TRUE(tickUntil([&] { return result->currentFrame() == 57; }, 100));
    EXPECT_EQ(pair(), (std::pair<long long, long long>{400, S}));  // drawn once frame 56 has passed
    ASSERT_TRUE(tickUntil([&] { return result->currentFrame() == mc_result_object::StopperFrame; }, 100));
    EXPECT_EQ(count(se), 3);
    EXPECT_FALSE(result->counting());
    EXPECT_FALSE(result->getChildByName("next_btn")->visible);
    // Reaching the stopper does not start the count yet; the tick after it does, and moves the
    // first 80 points too.
    ticks(1);
    EXPECT_TRUE(result->counting());
    EXPECT_EQ(pair(), (std::pair<long long, long long>{320, S + 80}));
    ticks(10);
    EXPECT_EQ(result->currentFrame(), mc_result_object::StopperFrame);
}

TEST_F(ResultOverlayTest, TheNextButtonLeadsToTheOverlaysRemoval) {
    open(S, 80);
    skipIntro();
    countToTheEnd();
    auto next = result->child<MovieClip>("next_btn");
    EXPECT_TRUE(next->visible);
    ticks(20);
    EXPECT_EQ(next->currentFrame(), 15);
    tap(*next);
    ASSERT_TRUE(tickUntil([&] { return removed; }, 30));
    EXPECT_EQ(result->currentFrame(), mc_result_object::LastFrame);
    EXPECT_EQ(Global::G_MIN_SCORE, S + 80);
}

TEST_F(ResultOverlayTest, AScoreOfEightDigitsShowsTheCap) {
    open(12'345'678, 100);
    skipIntro();
    countToTheEnd();
    // The total, 12,345,778, needs eight digits where the panel has seven, so it shows seven
    // nines, not the lower digits.
    EXPECT_EQ(shown("score_mc"), 9'999'999);
}

}  // namespace
}  // namespace tesk::testing

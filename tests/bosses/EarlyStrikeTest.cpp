// The early-strike confrontation as the battle drives it: made with the scene, inserted just above
// the hero and polled. Presses go where the game's read-only view says a projectile can be struck.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ConfrontFixture.h"
#include "bosses/mc_confront_early.h"
#include "core/tables/OtherParam.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"

namespace tesk::testing {
namespace {

// A test sets the table with tune before it calls make, because the new game already holds its
// projectiles when make returns. The helpers then play it through strikePoint and the projectile
// list, so a press lands where the game itself says it counts.
class EarlyStrikeTest : public ConfrontTest {
protected:
    // Held here as well as by the scene, so a test can still read the game after removing it from
    // the scene.
    std::shared_ptr<mc_confront_early> game;

    void SetUp() override {
        ConfrontTest::SetUp();
        // Set after the base SetUp, which puts the episode at 1.
        Global::G_STORY_EPISODES = 3;
    }
    // Damage and count for each difficulty, in the table's order.
    void tune(int count, int damage = 200) {
        // Writes the same damage and count into all three rows of three words, so the chosen
        // difficulty changes only the third word, the kill limit, which stays as the table has it.
        for (int d = 0; d < 3; ++d) {
            OtherParam::STAGE3_CONFRONT_EARLY_ARR.set(d * 3, damage);
            OtherParam::STAGE3_CONFRONT_EARLY_ARR.set(d * 3 + 1, count);
        }
    }
    void make() {
        game = std::make_shared<mc_confront_early>(*scene);
        // The index after the hero's puts the game directly above him and below whatever the scene
        // already draws over him.
        scene->addChildAt(game, static_cast<std::size_t>(scene->getChildIndex(*hero) + 1));
    }
    // Ticks until the first projectile within the slow radius makes them all crawl.
    void toCrawl() {
        // ASSERT_GE leaves only this helper when it fails; the calling test still runs on, with
        // the failure recorded.
        ASSERT_GE(ticksUntil([&] {
                      for (auto& p : game->projectiles())
                          if (p.slowed) return true;
                      return false;
                  }, 30),
                  0);
    }
    void strike(const mc_confront_early::Projectile& p) { tapAt(game->strikePoint(p)); }
    int inPlay() const {
        int n = 0;
        for (auto& p : game->projectiles()) n += p.inPlay;
        return n;
    }
    int cutMarks() const {
        int n = 0;
        // Looks at the game's direct children only; the cast passes over those that are no movie
        // clips, such as the frame bitmap.
        for (auto& c : game->children())
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(c)) n += clip->className() == "mc_combo_slash";
        return n;
    }
};

TEST_F(EarlyStrikeTest, EveryProjectileStruckInTimeWins) {
    tune(6);
    make();
    EXPECT_EQ(game->count(), 6);
    toCrawl();
    picture("early_crawl");
    while (inPlay() > 0) {
        for (auto& p : game->projectiles())
            if (p.inPlay) {
                // One strike a tick, then the search starts again from the first projectile,
                // because the strike has just changed what is in play.
                strike(p);
                break;
            }
        ticks(1);
    }
    ticks(1);
    EXPECT_TRUE(game->m_bFinish);
    EXPECT_TRUE(game->m_bCorrect);
    EXPECT_EQ(game->kills(), 6);
    // The three slots are summed, so the test holds however the six sounds are spread over them.
    EXPECT_EQ(count(effect(4)) + count(effect(5)) + count(effect(6)), 6) << "one slash sound a strike";
    EXPECT_FALSE(game->getChildByName("navi")->visible);
    EXPECT_EQ(game->parent(), scene.get()) << "the game never leaves by itself";
    EXPECT_EQ(traced("confront"), std::vector<std::string>{"early won"});
}

TEST_F(EarlyStrikeTest, AtTheTimeOutTheRestRushInAndStrikeTheHero) {
    tune(7);
    make();
    toCrawl();
    strike(game->projectiles()[0]);
    ticks(1);
    EXPECT_EQ(inPlay(), 6);
    // Five seconds of 100 ms ticks, at most three frames past the fiftieth.
    int toMiss = ticksUntil([&] { return game->missed(); }, 200);
    // The frame number is checked rather than toMiss, which leaves out the ticks spent before the
    // wait began. At three frames to 100 ms, fifty clock ticks make 150 frames.
    EXPECT_GE(rt->frame(), 150);
    EXPECT_LE(rt->frame(), 155);
    ASSERT_GT(toMiss, 0);
    EXPECT_EQ(game->tenthsLeft(), 0);
    // A press after the time-out does nothing, though the projectiles still show.
    strike(game->projectiles()[1]);
    EXPECT_EQ(inPlay(), 6);
    // Starting from zero marks means the two counted after the rush can only come from the
    // arrivals.
    ASSERT_EQ(cutMarks(), 0) << "the strike's cut mark is long gone";
    ASSERT_LE(ticksUntil([&] { return game->m_bFinish; }, 10), 5) << "the rush arrives within a few frames";
    EXPECT_FALSE(game->m_bCorrect);
    // One struck by the press and six that arrived make 7.
    EXPECT_EQ(game->kills(), 7) << "arrivals count as kills";
    EXPECT_EQ(hero->currentLabel(), "damage");
    EXPECT_EQ(cutMarks(), 2) << "cut marks at the 1st and 4th of six arrivals";
    EXPECT_EQ(traced("confront"), std::vector<std::string>{"early lost"});
}

TEST_F(EarlyStrikeTest, GetDamageShrinksWithTheCountAndNeverGoesBelowZero) {
    struct Case {
        const char* difficulty;
        int damage, count, expected;
    };
    const Case cases[] = {
        {"Easy", 200, 6, 67},     // int(200 x (1 - 6/9) + 0.5)
        {"Easy", 200, 8, 22},     // int(22.72)
        {"Easy", 200, 9, 0},      // the kill limit reached
        {"Easy", 200, 12, 0},     // past it: negative, so 0
        {"Normal", 250, 9, 89},   // int(250 x 5/14 + 0.5)
        {"Hard", 300, 12, 111},   // int(300 x 7/19 + 0.5)
        {"Other", 200, 6, 67},    // any other text counts as Easy
        {"Easy", 200, 0, 200},    // nothing to strike: won at once, the damage would be whole
    };
    // Nothing is struck here, so all the projectiles arrive and kills equals the count that
    // GetDamage works from.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.count));
        Global::G_DIFFICULTY_STRING = c.difficulty;
        tune(c.count, c.damage);
        make();
        // 400 ticks outlast the 150 frames of the clock and the short rush after it.
        ASSERT_GE(ticksUntil([&] { return game->m_bFinish; }, 400), 0);
        EXPECT_EQ(game->m_bCorrect, c.count == 0);
        EXPECT_EQ(game->kills(), c.count);
        // The added 0.5 rounds to the nearest whole: for Hard, 300 x 7/19 is 110.53, which becomes
        // 111.03 and is cut to 111, where plain truncation would give 110.
        EXPECT_EQ(game->GetDamage(), c.expected);
        // Takes the finished game off before the next case puts a new one on the same scene.
        scene->removeChild(*game);
    }
}

TEST_F(EarlyStrikeTest, MoreThanTwentyProjectilesAreTwentyAndTheGameStillEnds) {
    tune(25);
    make();
    EXPECT_EQ(game->count(), 20);
    std::set<int> slots;
    for (auto& p : game->projectiles()) slots.insert(p.slot);
    // A set drops duplicates, so 20 entries from 20 projectiles means 20 different slots.
    EXPECT_EQ(slots.size(), 20u) << "no two share a slot";
    EXPECT_GE(ticksUntil([&] { return game->m_bFinish; }, 400), 0);
    EXPECT_EQ(game->kills(), 20);
}

TEST_F(EarlyStrikeTest, TheFirstProjectileNeverComesFromTheLeftmostArea) {
    tune(1);
    for (int seed = 1; seed <= 40; ++seed) {
        // Seeded before make, because the slot is drawn while the game is being made: it is read
        // below without a tick in between.
        rt->random().seed(std::uint64_t(seed));
        make();
        // Slots 0 to 4 are the leftmost area. Forty seeds try many draws, since a single one could
        // miss it by luck.
        EXPECT_GE(game->projectiles()[0].slot, 5) << "seed " << seed;
        scene->removeChild(*game);
    }
}

TEST_F(EarlyStrikeTest, APressInReachOfTwoStrikesOnlyTheLowerIndex) {
    tune(2);
    make();
    toCrawl();
    // Copies, so both strike points come from the same moment and the tap cannot alter them.
    auto a = game->projectiles()[0], b = game->projectiles()[1];
    Point pa = game->strikePoint(a), pb = game->strikePoint(b);
    Point mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
    // The midpoint is equally far from both, so one distance check covers the two. A draw that
    // sets them too far apart cannot show which index wins, so the test is skipped.
    if (std::hypot(pa.x - mid.x, pa.y - mid.y) > mc_confront_early::Reach) GTEST_SKIP() << "this draw set them apart";
    tapAt(mid);
    EXPECT_FALSE(game->projectiles()[0].inPlay);
    EXPECT_TRUE(game->projectiles()[1].inPlay);
}

TEST_F(EarlyStrikeTest, TheProjectilesAreDrawnIntoTheFrameBitmapWhereTheyCanBeStruck) {
    tune(4);
    make();
    toCrawl();
    ticks(1);
    const BitmapData& frame = *game->frameBitmap();
    for (auto& p : game->projectiles()) {
        Point s = game->strikePoint(p);
        bool drawn = false;
        // Samples every second pixel of a 25 x 25 square around the strike point. The shift by 24
        // keeps only the alpha byte, so any pixel that is not fully transparent counts as drawn.
        for (int dy = -12; dy <= 12 && !drawn; dy += 2)
            for (int dx = -12; dx <= 12 && !drawn; dx += 2)
                drawn = frame.getPixel32(int(s.x) + dx, int(s.y) + dy) >> 24;
        EXPECT_TRUE(drawn) << "slot " << p.slot;
    }
    // The frame bitmap lies just under the time panel, when the art has one.
    auto panel = game->getChildByName("nokori");
    for (auto& c : game->children()) {
        auto bitmap = std::dynamic_pointer_cast<Bitmap>(c);
        if (bitmap && panel) {
            EXPECT_EQ(game->getChildIndex(*bitmap) + 1, game->getChildIndex(*panel));
        }
    }
}

TEST_F(EarlyStrikeTest, TheDigitsCountDownTheWholeSeconds) {
    tune(3);
    make();
    auto one = game->child<MovieClip>("one");
    auto ten = game->child<MovieClip>("ten");
    // Frames count from 1 and the digit 0 is on frame 1, hence the minus one. The list starts with
    // the digit shown before any tick and grows only on a change, so a skipped or repeated digit
    // would show in it.
    std::vector<int> shown{one->currentFrame() - 1};
    for (int i = 0; i < 160; ++i) {
        ticks(1);
        if (one->currentFrame() - 1 != shown.back()) shown.push_back(one->currentFrame() - 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(ten->visible);
}

TEST_F(EarlyStrikeTest, APauseStopsTheClockAndFreezesTheProjectiles) {
    tune(3);
    make();
    toCrawl();
    ticks(20);
    int tenths = game->tenthsLeft();
    // A copy of the list, kept to compare the anchors with after the pause.
    auto before = game->projectiles();
    Global::G_PAUSE_FLAG = true;
    ticks(1);
    int paused = game->tenthsLeft();
    EXPECT_LE(tenths - paused, 1) << "a tick of the clock may still come before the step stops it";
    strike(game->projectiles()[0]);
    // 300 ticks are about ten seconds, twice the whole game, so a clock still running would have
    // ended it.
    ticks(300);
    EXPECT_EQ(game->tenthsLeft(), paused);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(game->projectiles()[i].inPlay) << "presses are ignored";
        // The small tolerance leaves room for the crawl of a tick that comes before the pause
        // takes hold.
        EXPECT_LT(std::hypot(game->projectiles()[i].anchor.x - before[i].anchor.x,
                             game->projectiles()[i].anchor.y - before[i].anchor.y),
                  0.11);
    }
    EXPECT_FALSE(game->m_bFinish);
    Global::G_PAUSE_FLAG = false;
    // Four ticks hold one full 100 ms period of three frames but not two, so exactly one tenth
    // goes.
    ticks(4);
    EXPECT_EQ(game->tenthsLeft(), paused - 1) << "the clock begins a full period again";
}

TEST_F(EarlyStrikeTest, AGameTakenOffTheSceneStopsForGood) {
    tune(5);
    make();
    ticks(3);
    scene->removeChild(*game);
    int tenths = game->tenthsLeft();
    ticks(200);
    EXPECT_EQ(game->tenthsLeft(), tenths);
    EXPECT_FALSE(game->m_bFinish);
    // Counts the timers of the whole runtime, so one left running by the removed game would show
    // here.
    EXPECT_EQ(rt->runningTimerCount(), 0u);
}

}  // namespace
}  // namespace tesk::testing

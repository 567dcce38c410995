// The hero clip's poses and flag, the pooled effects' replay, and the kinds of pattern rows the
// battle skips because they could never leave play.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "battle/EnemyPattern.h"
#include "battle/PooledEffect.h"
#include "battle/TechniqueClip.h"
#include "battle/mc_tesk_object.h"
#include "platform/ClipRegistry.h"

namespace tesk::testing {
namespace {

// Steps battle clips frame by frame on a fresh runtime and reads back their label, frame,
// visibility or parent. The first four tests put a clip on the stage and let it run past its
// expected end, so a clip that failed to stop or hide there would show a different state. The last
// two need no ticks: they hand rows to EnemyPattern and check which ones it rejects and how it
// reads the text.
class BattleClipsTest : public RuntimeTest {};

TEST_F(BattleClipsTest, TheHeroReturnsToStandAfterEachCutAndRaisesItsFlagAtTheEndOfTheWindUp) {
    auto hero = std::make_shared<mc_tesk_object>();
    stage().addChild(hero);
    ticks(1);
    for (const char* pose : {"attack1", "attack2", "attack3", "damage"}) {
        hero->gotoAndPlay(pose);
        // Longer than the four poses take, so the hero must be back on stand and stopped by now.
        ticks(20);
        EXPECT_EQ(hero->currentLabel(), "stand") << pose;
        EXPECT_FALSE(hero->isPlaying()) << pose;
    }
    hero->gotoAndPlay("skill");
    int raisedAfter = 0;
    // Ends at the first tick that finds the flag up; if 60 ticks do not raise it, raisedAfter
    // stays 0 and the check fails.
    for (int f = 1; f <= 60 && !raisedAfter; ++f) {
        ticks(1);
        if (hero->flag) raisedAfter = f;
    }
    EXPECT_EQ(raisedAfter, 36);
    hero->gotoAndPlay("down");
    ticks(60);
    EXPECT_EQ(hero->currentLabel(), "lose");
    EXPECT_FALSE(hero->isPlaying());
    ticks(5);
    EXPECT_EQ(hero->currentLabel(), "lose");
}

TEST_F(BattleClipsTest, APooledEffectHidesAtItsEndAndARerunStartsAgain) {
    auto doka = ClipRegistry::createAs<PooledEffect>("mc_effect_doka");
    ASSERT_NE(doka, nullptr);
    stage().addChild(doka);
    ticks(1);
    EXPECT_EQ(doka->currentFrame(), 1);
    doka->replay();
    // replay starts on frame 2, so ten ticks lead to 2 + 10 = 12.
    ticks(10);
    EXPECT_EQ(doka->currentFrame(), 12);
    doka->replay();
    EXPECT_EQ(doka->currentFrame(), 2) << "a replay while it runs starts it again";
    // From frame 2 to the end on 26 takes 24 ticks, so 30 run past it.
    ticks(30);
    EXPECT_FALSE(doka->visible);
    EXPECT_EQ(doka->currentFrame(), 26);
    doka->replay();
    EXPECT_TRUE(doka->visible);
    EXPECT_EQ(doka->currentFrame(), 2);
}

TEST_F(BattleClipsTest, EachSlashPatternHidesAtItsOwnEnd) {
    auto slash = ClipRegistry::createAs<PooledEffect>("mc_normal_slash");
    stage().addChild(slash);
    const std::pair<const char*, int> ends[] = {{"slash_ptn1", 8}, {"slash_ptn2", 15}, {"slash_ptn3", 23}};
    for (auto& [label, end] : ends) {
        slash->replay(label);
        ticks(30);
        EXPECT_FALSE(slash->visible) << label;
        EXPECT_EQ(slash->currentFrame(), end) << label;
    }
}

TEST_F(BattleClipsTest, TechniquesOneAndTwoRemoveThemselvesAndTheWhirlwindStays) {
    auto host = std::make_shared<Sprite>();
    stage().addChild(host);
    for (int level = 1; level <= 3; ++level) {
        auto clip = std::make_shared<TechniqueClip>(TechniqueClip::classOfLevel(level), level);
        host->addChild(clip);
        ticks(70);
        if (level < 3) {
            // The local pointer keeps the clip alive after its removal, so its last frame can
            // still be read.
            EXPECT_EQ(clip->parent(), nullptr) << level;
            EXPECT_EQ(clip->currentFrame(), TechniqueClip::REMOVES_AT) << level;
        } else {
            EXPECT_EQ(clip->parent(), host.get());
            EXPECT_EQ(clip->currentFrame(), TechniqueClip::WHIRLWIND_LAST);
        }
    }
}

TEST_F(BattleClipsTest, RowsThatCouldNeverLeavePlayAreNamed) {
    struct Case {
        int kind, entry;
        double speed, share;
        bool skipped;
    } cases[] = {
        {9, 0, 10, 3, true},   {-1, 0, 10, 3, true}, {0, 3, 10, -1, true}, {0, 5, 10, 3, true},
        {8, 17, 10, 3, true},  {0, 16, 10, 3, false}, {0, 11, 0, 3, false}, {5, 4, 20, 3, true},
        {5, 9, 20, 3, false},  {4, 3, 20, 0, true},  {4, 8, 20, 0, false}, {1, 3, 0, 3, true},
        {2, 3, -4, 3, true},   {2, 3, 8, 3, false},  {3, 8, 0, 3, false},
    };
    // An empty fault means the row can be played. The cases {2, 3, -4, 3} and {2, 3, 8, 3} differ
    // in speed alone: the first is skipped, the second is not.
    for (const auto& c : cases) {
        EnemyPattern::Row row;
        row.kind = c.kind;
        row.entry = c.entry;
        row.speed = c.speed;
        row.share = c.share;
        EXPECT_EQ(!EnemyPattern::fault(row).empty(), c.skipped) << "kind " << c.kind << " entry " << c.entry
                                                               << " speed " << c.speed << " share " << c.share;
    }
}

TEST_F(BattleClipsTest, ThePatternIsReadFromItsTextColumns) {
    EnemyData data;
    for (const char* row : {"0,3,10,30,5", "9,0,10,0,5", "1,4,8,45,7"}) data.addRow(row);
    EXPECT_EQ(data.rows, 3);
    auto p = EnemyPattern::read(data, "test pattern");
    ASSERT_EQ(p.rows.size(), 3u);
    // The first column is the kind, the fourth the frame and the fifth the share. The skipped
    // second row keeps its place, so index 2 is still the third text row.
    EXPECT_EQ(p.rows[0].frame, 30);
    EXPECT_EQ(p.rows[2].share, 7);
    EXPECT_EQ(p.rows[2].kindText, "1");
    EXPECT_FALSE(p.rows[0].skipped);
    EXPECT_TRUE(p.rows[1].skipped);
}

}  // namespace
}  // namespace tesk::testing

// The swipe and what it cuts: arming past 60 px, the stroke's half-second, one member a frame, a
// member that survives, the hero's pose, the slash mark by distance, and the multi-kill window.
#include <gmock/gmock.h>

#include <algorithm>

#include "BattleFixture.h"
#include "battle/PooledEffect.h"
#include "core/tables/ScoreParam.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

// Drives the pointer by exact distances and frame counts and reads the defeats, poses, marks and
// score that follow. A stroke runs from press to lift: it arms once the finger has moved far
// enough, loses its blade with a cut and arms again farther on. The tests lean on where a post
// comes to stand, for example at 320, 300 for entry 8 and speed 30, and bring the finger within
// about 10 px of it. Traces pile up within a test, so the ones that enter several stages compare
// with a count taken first or leave each battle through its title frame.
class StrokeTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // With no combo bonus, the score differences below consist of cuts and multi-kill bonuses
        // alone.
        ScoreParam::G_COMBO_PLUS = 0;
    }
    std::vector<std::string> defeats() const { return traced("defeat"); }
    // Presses at `from`, then moves through `points`, one a frame, without lifting.
    void drag(Point from, const std::vector<Point>& points) {
        std::vector<Point> all{from};
        all.insert(all.end(), points.begin(), points.end());
        swipe(all, false);
    }
    // Releases at the pointer's present place, so that lifting adds no movement that could arm the
    // blade or cut.
    void lift() { rt->input().release(rt->input().pointer().x, rt->input().pointer().y); }
};

TEST_F(StrokeTest, TheBladeArmsOnlyPast60PxFromThePress) {
    enterStage({{0, 2, 20, 100, 100}});
    startWave();
    // From 320 to 380 is exactly 60 px and must not arm. The next move, to 380.1, makes it 60.1
    // and does.
    drag({320, 700}, {{380, 700}});
    EXPECT_FALSE(battle()->strokeArmed()) << "exactly 60 px";
    rt->input().move(380.1, 700);
    ticks(1);
    EXPECT_TRUE(battle()->strokeArmed());
    EXPECT_TRUE(battle()->bladeReady());
    EXPECT_EQ(battle()->blade()->x, 380.1) << "the blade stands at the finger";
    lift();
    EXPECT_FALSE(battle()->strokeArmed());
}

TEST_F(StrokeTest, AStrokeEndsHalfASecondAfterItArmedAndCutsNothingUntilTheFingerLifts) {
    enterStage({{0, 8, 30, 1, 100}});
    startWave();
    ticks(3);
    auto post = member(0);
    // Arms 80 px from the press but 200 px below the post, so the blade meets nothing while its
    // time runs out.
    drag({500, 500}, {{420, 500}});
    ASSERT_TRUE(battle()->bladeReady());
    // Counts the frames the blade lasts. At 30 frames a second five 100 ms ticks are 15 frames,
    // and as they run from the press, the count after arming comes out somewhat lower.
    int ready = 0;
    for (; ready < 20 && battle()->bladeReady(); ++ready) ticks(1);
    EXPECT_GE(ready, 11);
    EXPECT_LE(ready, 15) << "the fifth 100 ms tick after the press ends it";
    // More than 200 px from the last point and right on the post, so the ended stroke is the sole
    // reason why nothing is cut.
    rt->input().move(320, 300);
    ticks(2);
    EXPECT_TRUE(defeats().empty()) << "a stroke that has ended cuts nothing";
    lift();
    swipe({{320, 390}, {320, 310}, {320, 300}});
    EXPECT_THAT(defeats(), ElementsAre("0 t_post"));
    EXPECT_TRUE(post->exiting);
}

TEST_F(StrokeTest, AFrameCutsOneMemberAndTheNextNeedsAnother60Px) {
    // Two posts on the same spot: rows 0 and 1.
    enterStage({{0, 8, 30, 1, 50}, {0, 8, 30, 0, 50}});
    startWave();
    ticks(3);
    drag({320, 390}, {{320, 310}});
    EXPECT_THAT(defeats(), ElementsAre("0 t_post")) << "the first member's handler takes the blade";
    EXPECT_FALSE(battle()->bladeReady());
    // This point is 100 px from the press at y 390 but 20 px from the cut at y 310. The blade
    // stays down because distance is measured afresh from the cut.
    rt->input().move(320, 290);
    ticks(1);
    EXPECT_EQ(defeats().size(), 1u) << "20 px from the cut: not armed again";
    rt->input().move(320, 220);
    ticks(1);
    EXPECT_TRUE(battle()->bladeReady()) << "90 px from the cut: armed again";
    rt->input().move(320, 300);
    ticks(1);
    EXPECT_THAT(defeats(), ElementsAre("0 t_post", "1 t_post"));
    lift();
}

TEST_F(StrokeTest, OneStrokeCutsThreeInARowAndEarnsTheThreeKillBonus) {
    enterStage({{0, 7, 30, 1, 30}, {0, 9, 30, 0, 30}, {0, 11, 30, 0, 40}});
    startWave();
    ticks(3);
    int before = numbers().m_score_num;
    // The posts stand at x 280, 360 and 440, so the 80 px between neighbours leave room for the 60
    // px the blade needs to arm again. The whole drag lasts few enough frames to keep the kills in
    // one chain.
    drag({200, 300}, {{270, 300}, {300, 300}, {340, 300}, {370, 300}, {410, 300}, {450, 300}});
    lift();
    EXPECT_THAT(defeats(), ElementsAre("0 t_post", "1 t_post", "2 t_post"));
    // Read straight after the lift, while the window is still open, so it holds the kills' own
    // points. What arrives in the next 8 frames is the bonus.
    int cuts = numbers().m_score_num - before;
    ticks(8);
    EXPECT_EQ(numbers().m_score_num - before - cuts, static_cast<int>(ScoreParam::G_TRIPLE_SLASH))
        << "added once the window has closed";
    EXPECT_EQ(numbers().m_combo_num, 3);
}

TEST_F(StrokeTest, TwoCutsChainWithinSevenFramesOfOneStrokeOnly) {
    struct Case {
        const char* what;
        int framesBetween;
        bool lifted;
        bool chains;
    } cases[] = {
        {"5 frames apart", 5, false, true},
        {"8 frames apart", 8, false, false},
        {"two strokes", 2, true, false},
    };
    int episode = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage({{0, 2, 30, 1, 50}, {0, 12, 30, 0, 50}}, episode++);
        startWave();
        ticks(3);
        // Earlier cases have left their defeats in the trace, so this case counts from here.
        std::size_t base = defeats().size();
        int before = numbers().m_score_num;
        drag({80, 390}, {{80, 310}});
        ASSERT_EQ(defeats().size(), base + 1);
        if (c.lifted) {
            lift();
            ticks(c.framesBetween - 1);
            drag({480, 390}, {{480, 310}});
        } else {
            // The move below takes one frame itself, so waiting one less gives the stated gap: 4 +
            // 1 = 5 chains, 7 + 1 = 8 falls outside the seven frames.
            ticks(c.framesBetween - 1);  // the finger held still
            // A jump of 400 px arms the blade and cuts the second post within the same frame.
            rt->input().move(480, 300);
            ticks(1);
        }
        ASSERT_EQ(defeats().size(), base + 2);
        lift();
        int cuts = numbers().m_score_num - before;
        ticks(10);
        // The bonus as the stage's slash score file gave it.
        EXPECT_EQ(numbers().m_score_num - before - cuts, c.chains ? static_cast<int>(ScoreParam::G_DOUBLE_SLASH) : 0);
        // Leaves the battle before the next case enters its own stage on the same root.
        root->mc_Story->gotoAndStop(mc_main_object::BACK_TO_TITLE);
    }
}

TEST_F(StrokeTest, AMemberThatSurvivesRecoilsAndEndsTheStroke) {
    enterStage({{8, 8, 30, 1, 50}, {0, 8, 20, 0, 50}});
    startWave();
    ticks(3);
    auto tough = std::dynamic_pointer_cast<TestMember>(battle()->members()[0]);
    drag({320, 390}, {{320, 310}});
    EXPECT_EQ(tough->recoils, 1);
    EXPECT_EQ(hero()->currentLabel(), "attack1") << "a cut that does not kill poses too";
    // Another 70 px reach the post behind: the stroke is over, nothing is cut.
    rt->input().move(320, 240);
    ticks(1);
    rt->input().move(320, 200);
    ticks(1);
    EXPECT_TRUE(defeats().empty());
    lift();
    // The member has 25 life and a cut takes 10: 15 after the first cut above, 5 after the next,
    // and the last one defeats it. Its recoil is waited out before each new stroke.
    for (int cut = 0; cut < 2; ++cut) {
        ticks(TestMember::RecoilFrames + 1);
        swipe({{320, 390}, {320, 310}, {320, 300}});
    }
    EXPECT_THAT(defeats(), ElementsAre("0 t_tough")) << "the third cut of 10 takes its 25";
}

TEST_F(StrokeTest, TheHerosPoseFollowsWhereTheCutMemberStands) {
    struct Case {
        int entry, speed;
        // The cases sit on the borders. At x 320, y 290 gives attack3 but y 300 gives attack1.
        // Lower down, at y 400, the right side (x 360) gives attack2 and the left (x 280) attack1.
        const char* pose;
    } cases[] = {{8, 29, "attack3"}, {8, 30, "attack1"}, {9, 40, "attack2"}, {7, 40, "attack1"}};
    int episode = 1;
    for (const auto& c : cases) {
        enterStage({{0, c.entry, c.speed, 1, 100}}, episode++);
        startWave();
        ticks(3);
        Point at{member(0)->x, member(0)->y};
        // The second point is 85 px from the press, enough to arm, and 5 px short of the member.
        swipe({{at.x, at.y + 90}, {at.x, at.y + 5}, {at.x, at.y}});
        EXPECT_EQ(hero()->currentLabel(), c.pose) << "member at " << at.x << ", " << at.y;
        root->mc_Story->gotoAndStop(mc_main_object::BACK_TO_TITLE);
    }
}

TEST_F(StrokeTest, TheSlashMarkIsChosenByTheDistanceFromTheHero) {
    struct Case {
        double y;
        const char* label;
        double scale;
    } cases[] = {{200, "slash_ptn1", 1.0}, {200.1, "slash_ptn2", 0.9}, {99.9, "slash_ptn1", 0.7}, {300, "slash_ptn3", 1.0}};
    int episode = 1;
    for (const auto& c : cases) {
        enterStage({{0, 8, 50, 1, 100}}, episode++);
        startWave();
        ticks(3);
        // Moved by hand, because the borders are tested to a tenth of a pixel.
        member(0)->y = c.y;
        swipe({{320, c.y + 90}, {320, c.y + 5}});
        auto mark = host()->child<PooledEffect>("m_mEnemySlash0");
        ASSERT_NE(mark, nullptr) << c.y;
        EXPECT_EQ(mark->currentLabel(), c.label) << c.y;
        EXPECT_DOUBLE_EQ(mark->scaleX, c.scale) << c.y;
        EXPECT_EQ(host()->getChildIndex(*mark), host()->getChildIndex(*member(0)) + 1) << "just above the member";
        root->mc_Story->gotoAndStop(mc_main_object::BACK_TO_TITLE);
    }
}

}  // namespace
}  // namespace tesk::testing

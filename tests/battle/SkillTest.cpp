// Special skills: a level reached on the gauge, the button, the technique that freezes play and
// cuts from its frame 35, the whirlwind that lets play run for four seconds, and the spent gauge.
#include <gmock/gmock.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/PooledEffect.h"
#include "battle/TechniqueClip.h"
#include "hud/mc_skill_bar.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

// Fills the skill gauge through the HUD, presses the skill button and follows the technique frame
// by frame to its end. The tests read what it leaves behind: the traced defeats, the recoils, the
// pause flag, the skill level and the gauge. A stage must have been entered and its wave started
// for a few frames before the button is pressed. Since the technique is gone from the battle once
// it ends, a test that wants to look at its clip afterwards takes hold of it first.
class SkillTest : public BattleFixture {
protected:
    // Fills the gauge `levels` times, as cutting would, then presses the skill button.
    void useSkill(int levels) {
        for (int i = 0; i < levels; ++i) battle()->hud()->SkillBrnChk(272);
        ASSERT_EQ(Global::G_SKILL_LEVEL, levels);
        tap(*battle()->hud()->m_mSkilBar->button()->getChildByName("mc_btn"));
        ASSERT_NE(battle()->technique(), nullptr);
    }
    // Takes the clip before waiting, since technique() is null afterwards, and returns it so that
    // a caller can still examine it. The limit keeps a technique that never ends from hanging the
    // run. Reaching it is not reported here, so the caller's own checks have to notice.
    std::shared_ptr<TechniqueClip> untilTechniqueEnds(int limit = 300) {
        auto clip = battle()->technique();
        for (int i = 0; i < limit && battle()->technique(); ++i) ticks(1);
        return clip;
    }
};

TEST_F(SkillTest, ALevelReachedShowsItsBannerAndTheButtonSetsOffItsTechnique) {
    enterStage({{0, 2, 20, 1, 100}});
    startWave();
    ticks(2);  // the wave allows techniques from its first frame
    battle()->hud()->SkillBrnChk(272);
    std::shared_ptr<PooledEffect> banner;
    // The banner is looked up by class name among the host's children. The static cast relies on
    // that name belonging to a PooledEffect, and the last match wins.
    for (auto& c : host()->children())
        if (auto* clip = dynamic_cast<MovieClip*>(c.get()); clip && clip->className() == "mc_skill_info_anim_1")
            banner = std::static_pointer_cast<PooledEffect>(c);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->child<MovieClip>("skill")->currentFrame(), 1);
    ticks(40);
    EXPECT_FALSE(banner->visible) << "it hides on its frame 35";

    tap(*battle()->hud()->m_mSkilBar->button()->getChildByName("mc_btn"));
    auto clip = battle()->technique();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->className(), "mc_default_cutin_anim");
    EXPECT_TRUE(Global::G_PAUSE_FLAG);
    // One fill gave level 1, but while the technique runs the level reads 3. It drops to 0 at the
    // end, so the level cannot tell which technique is running.
    EXPECT_EQ(Global::G_SKILL_LEVEL, 3) << "held at 3 while it runs";
    EXPECT_FALSE(hero()->visible);
    EXPECT_TRUE(host()->getChildByName("black_alpha_max")->visible);
    EXPECT_EQ(clip->y, hero()->y - 102);
    EXPECT_THAT(traced("skill"), ElementsAre("1"));
    untilTechniqueEnds();
    EXPECT_FALSE(Global::G_PAUSE_FLAG);
    EXPECT_EQ(Global::G_SKILL_LEVEL, 0);
    EXPECT_EQ(numbers().m_skill_num, 0);
    EXPECT_TRUE(hero()->visible);
    EXPECT_FALSE(host()->getChildByName("black_alpha_max")->visible);
}

TEST_F(SkillTest, LevelOneReachesUnder500PxFromTheHero) {
    enterStage({{0, 2, 20, 1, 50}, {0, 12, 20, 0, 50}});
    startWave();
    ticks(3);
    member(0)->x = 320;
    member(0)->y = 101;  // 499 px above the hero
    // The hero stands at 320, 600, so y 200 is 400 px above him. The sideways part is the root of
    // 251001 - 160000, about 301.7, which puts the member near x 18.3 and 501 px away.
    member(1)->x = 320 - std::sqrt(501.0 * 501.0 - 400.0 * 400.0);
    member(1)->y = 200;  // 501 px away
    useSkill(1);
    untilTechniqueEnds();
    EXPECT_THAT(traced("defeat"), ElementsAre("0 t_post"));
    // Still flagged as open to a hit, so the technique passed it over rather than cutting it
    // without a defeat.
    EXPECT_TRUE(member(1)->m_bHitFlag);
}

TEST_F(SkillTest, LevelTwoCutsAgainUntilAToughMemberFalls) {
    enterStage({{8, 2, 20, 1, 100}});
    startWave();
    ticks(3);
    auto tough = member(0);
    useSkill(2);
    EXPECT_EQ(battle()->technique()->className(), "mc_quarn");
    // These 34 frames stop just short of the first cut. The zero recoils below would fail if the
    // cuts began with the button press.
    for (int i = 0; i < 34; ++i) ticks(1);
    EXPECT_EQ(tough->recoils, 0) << "no cut before frame 35";
    untilTechniqueEnds();
    // Three cuts in all: the first two leave the tough member standing and recoiling, the third
    // defeats it.
    EXPECT_EQ(tough->recoils, 2);
    EXPECT_THAT(traced("defeat"), ElementsAre("0 t_tough"));
    EXPECT_EQ(Global::G_SKILL_LEVEL, 0) << "the whole gauge is spent";
    EXPECT_EQ(numbers().m_iSkillRateNum, 0) << "a technique's cuts give no skill points";
}

TEST_F(SkillTest, TheWhirlwindLetsPlayRunAndCutsWhatComes) {
    // Row 1's delay of 30 stands still while the technique holds the pause flag, so its post
    // arrives well after the release and not together with the first cut.
    enterStage({{0, 2, 20, 1, 50}, {0, 12, 20, 30, 50}});
    startWave();
    ticks(3);
    useSkill(3);
    auto clip = battle()->technique();
    EXPECT_EQ(clip->className(), "mc_zephan");
    ticks(40);
    EXPECT_FALSE(Global::G_PAUSE_FLAG) << "released at its frame 35";
    EXPECT_THAT(traced("defeat"), ElementsAre("0 t_post"));
    ticks(40);
    // The clip rests on its last whirlwind frame while the technique is still in force, so
    // reaching that frame does not mean it has ended.
    EXPECT_EQ(clip->currentFrame(), TechniqueClip::WHIRLWIND_LAST);
    EXPECT_THAT(traced("defeat"), ElementsAre("0 t_post", "1 t_post")) << "a row spawned meanwhile is cut";
    EXPECT_NE(battle()->technique(), nullptr);
    untilTechniqueEnds();
    EXPECT_EQ(clip->parent(), nullptr);
    // Row 0's post falls as play is released, so its trace marks the start of the four seconds.
    // The present frame must be read before any further tick, as the tolerance is just 2.
    long long released = frameOf("defeat", "0 t_post");
    EXPECT_NEAR(static_cast<double>(rt->frame() - released), 120, 2) << "four ticks of 30 frames";
    EXPECT_EQ(Global::G_SKILL_LEVEL, 0);
}

}  // namespace
}  // namespace tesk::testing

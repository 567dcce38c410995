// The ready banner and the stage number it shows.
#include <gtest/gtest.h>

#include "HudTest.h"
#include "core/tables/SoundParam.h"
#include "hud/mc_ready_fight.h"

namespace tesk::testing {
namespace {

class ReadyBannerTest : public HudTest {};

TEST_F(ReadyBannerTest, ItSoundsOnFrame53AndRaisesItsFlagWhereItStopsOn67) {
    auto banner = std::make_shared<mc_ready_fight>();
    scene->addChild(banner);
    ticks(1);
    EXPECT_FALSE(banner->flag);
    ASSERT_TRUE(tickUntil([&] { return banner->currentFrame() == 53; }));
    EXPECT_EQ(played(), std::vector<std::string>{effect(SoundParam::SOUND_SE_NUM_START)});
    EXPECT_FALSE(banner->flag);
    ASSERT_TRUE(tickUntil([&] { return banner->flag; }));
    EXPECT_EQ(banner->currentFrame(), mc_ready_fight::LastFrame);
    ticks(10);
    EXPECT_EQ(banner->currentFrame(), mc_ready_fight::LastFrame);
    EXPECT_EQ(played().size(), 1u);
}

// The battle stops the banner on a pause and plays it on the resume; it goes on from where it was.
TEST_F(ReadyBannerTest, StoppedForAPauseItGoesOnFromWhereItStood) {
    auto banner = std::make_shared<mc_ready_fight>();
    banner->stop();
    scene->addChild(banner);
    banner->play();
    ticks(20);
    int at = banner->currentFrame();
    banner->stop();
    ticks(300);
    EXPECT_EQ(banner->currentFrame(), at);
    EXPECT_FALSE(banner->flag);
    banner->play();
    long long resumed = rt->frame();
    ASSERT_TRUE(tickUntil([&] { return banner->flag; }));
    EXPECT_EQ(rt->frame() - resumed, mc_ready_fight::LastFrame - at);
}

}  // namespace
}  // namespace tesk::testing

// Start-up: the labels from the boot to the title, the saves it makes and the logos.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "core/events/NetworkEvents.h"
#include "online/CompanionFixture.h"
#include "platform/render/Renderer.h"
#include "platform/services/DialogLayer.h"

#include <set>

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

class RootBootTest : public RootFixture {};

TEST_F(RootBootTest, FirstRunCreatesBothSavesAndPassesTheTermsScreenToTheTitle) {
    int comp = 0;
    stage().addEventListener(NetworkEvents::COMP, Listener([&](Event&) { ++comp; }));
    bootToTitle();
    EXPECT_THAT(labels(), ElementsAre("invoke", "auth", "logo", "policy", "init", "title"));
    EXPECT_EQ(comp, 1);
    EXPECT_THAT(traced("prompt"), ElementsAre("terms"));
    EXPECT_THAT(traced("answer"), ElementsAre("terms policy"));
    // Both files made at boot, then the score save with the terms accepted.
    EXPECT_THAT(traced("save"), ElementsAre("SaveScore.bin", "TrophySaveData.bin", "SaveScore.bin"));
    EXPECT_EQ(Global::G_POLICY_BTN_REGIST, 0);
    EXPECT_EQ(Global::G_MODE_STATE, Global::G_TITLE_MODE);
    ASSERT_NE(root->mc_Title, nullptr);
    EXPECT_EQ(root->mc_Title->parent(), root.get());
    EXPECT_TRUE(root->visible);
    ASSERT_EQ(native->calls().size(), 1u);
    EXPECT_EQ(native->calls()[0].name, "funcFocus");
    EXPECT_EQ(std::get<int>(native->calls()[0].args.at(0)), 9);
}

// While the start-up exchange runs, the spinner's message is the only one: nothing of the root's
// own stands in its row.
// The spinner covers the start-up exchange only when there is a server to talk to.
class StartUpSpinnerTest : public CompanionFixture {};

TEST_F(StartUpSpinnerTest, NothingStandsUnderTheStartUpSpinner) {
    start();
    std::shared_ptr<Container> spinner;
    for (int i = 0; i < 10 && !spinner; ++i) {
        ticks(1);
        spinner = DialogLayer::of(*rt)->child<Container>("spinner");
    }
    ASSERT_EQ(root->currentLabel(), RootScene::AUTH);
    ASSERT_TRUE(spinner && spinner->getChildByName("message"));
    Rect row = spinner->getChildByName("message")->getBounds();
    spinner->visible = false;
    Renderer renderer(640, 960);
    renderer.draw(stage());
    std::set<std::uint32_t> colours;
    for (int y = int(row.y); y < int(row.bottom()); ++y)
        for (int x = 0; x < 640; ++x) colours.insert(renderer.frame().getPixel32(x, y));
    EXPECT_EQ(colours.size(), 1u);
}

TEST_F(RootBootTest, SecondStartWithTheTermsAcceptedGoesFromTheLogoToInit) {
    bootToTitle();
    restart();
    ASSERT_TRUE(runUntil(RootScene::TITLE));
    auto all = labels();
    std::vector<std::string> second(all.begin() + 6, all.end());
    EXPECT_THAT(second, ElementsAre("invoke", "auth", "logo", "init", "title"));
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(count("funcFocus"), 1) << "no second terms screen";
}

TEST_F(RootBootTest, TermsAnswersOtherThanPolicyLeaveTheRootOnTheTermsScreen) {
    native->queueAnswer("funcFocus", "cancel");
    start();
    ASSERT_TRUE(runUntil(RootScene::POLICY));
    ticks(30);
    EXPECT_EQ(root->currentLabel(), RootScene::POLICY);
    EXPECT_EQ(Global::G_POLICY_BTN_REGIST, 1);
    // An activation there asks again; the acceptance then moves on.
    native->queueAnswer("funcFocus", "policy");
    rt->input().focus(true);
    EXPECT_TRUE(runUntil(RootScene::TITLE, 5));
    EXPECT_EQ(count("funcFocus"), 2);
}

// Clicks on the logos, each made after the tick `offset` ticks past the one that entered "logo":
// the root leaves for the terms screen `leaves` ticks past that one.
struct LogoCase {
    std::vector<int> clicks;
    int leaves;
};

class LogoSkipTest : public RootFixture, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoSkipTest, TheRootLeavesOnTheRightTick) {
    start();
    ASSERT_TRUE(runUntil(RootScene::LOGO));
    long long entered = frameOf("root", "logo");
    for (int click : GetParam().clicks) {
        while (rt->frame() < entered + click) ticks(1);
        tap(320, 480);
    }
    ASSERT_TRUE(runUntil(RootScene::POLICY, 300));
    EXPECT_EQ(frameOf("root", "policy") - entered, GetParam().leaves);
}

INSTANTIATE_TEST_SUITE_P(Clicks, LogoSkipTest,
                         ::testing::Values(LogoCase{{}, 240},          // eight seconds
                                           LogoCase{{10, 30}, 31},     // one click on each logo
                                           LogoCase{{10}, 131},        // the second logo runs out
                                           LogoCase{{150}, 151},       // one click on the second logo only
                                           LogoCase{{10, 11}, 12}));     // the second logo skipped on its first frame

}  // namespace
}  // namespace tesk::testing

// The training scene: each game chosen on the title plays, ends and starts again after a new
// wind-up and cut-in; the pause menu pauses it and leads back to the title; its plates fit the
// screen as the combo games expect.
#include <gmock/gmock.h>

#include <functional>

#include "RootFixture.h"
#include "combo/ComboBase.h"
#include "core/tables/UiParam.h"
#include "shell/mc_treaning_object.h"

namespace tesk::testing {
namespace {

class TrainingSceneTest : public RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        bootToTitle();
    }
    bool tickUntil(const std::function<bool()>& done, int limit = 90) {
        for (int i = 0; i < limit && !done(); ++i) ticks(1);
        return done();
    }
    std::shared_ptr<mc_treaning_object> scene() const { return root->child<mc_treaning_object>("treaning"); }
    std::shared_ptr<ComboBase> game() const {
        auto s = scene();
        if (!s) return nullptr;
        for (auto& child : s->children())
            if (auto g = std::dynamic_pointer_cast<ComboBase>(child)) return g;
        return nullptr;
    }
    // Waits for the title cut-in to stop on its last frame and touches it away.
    bool touchCutinAway() {
        for (int i = 0; i < 300; ++i) {
            auto s = scene();
            if (s && s->ComboCutin && s->ComboCutin->currentFrame() == 33) {
                tap(*s->ComboCutin);
                ticks(1);
                return game() != nullptr;
            }
            ticks(1);
        }
        return false;
    }
};

TEST_F(TrainingSceneTest, EachGamePlaysEndsAndStartsAgainAfterANewWindUpAndCutin) {
    struct Case {
        const char* button;
        int kind;
        const char* game;
    } cases[] = {{"combo_1", 1, "rengeki"}, {"combo_2", 2, "iai"}, {"combo_3", 3, "shingan"}};
    for (const auto& c : cases) {
        chooseOnTitle("treaning_btn", c.button);
        ASSERT_EQ(root->currentLabel(), RootScene::TREANING);
        ASSERT_NE(scene(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return scene()->currentFrame() == 2; })) << "the tables never loaded";
        EXPECT_TRUE(Global::G_MENU_PUSH_FLAG) << "the menu button is locked from the wind-up";
        ASSERT_TRUE(touchCutinAway()) << c.game;
        EXPECT_FALSE(Global::G_MENU_PUSH_FLAG);
        EXPECT_EQ(game()->kindName(), c.game);
        auto first = game();
        // Left alone, the game runs out of time and ends; a new round follows.
        for (int i = 0; i < 1500 && first->parent(); ++i) ticks(1);
        ASSERT_EQ(first->parent(), nullptr) << c.game << " never ended";
        EXPECT_EQ(scene()->currentLabel(), "start");
        ASSERT_TRUE(touchCutinAway()) << c.game << " did not start again";
        EXPECT_NE(game(), first);
        EXPECT_EQ(game()->ScoreGetter(), 0);
        EXPECT_THAT(traced("combo_end"), ::testing::Contains(::testing::StartsWith(c.game)));

        // The pause menu: the game freezes, and back to the title leaves training through "init".
        std::size_t before = labels().size();
        auto menu = scene()->getChildByName("menu");
        tap(*menu);
        ticks(1);
        EXPECT_TRUE(Global::G_PAUSE_FLAG);
        ASSERT_NE(root->m_mMenu, nullptr);
        ASSERT_NE(root->m_mMenu->parent(), nullptr);
        auto running = game();
        tap(*root->m_mMenu->getChildByName("Btn_4"));
        ticks(2);
        EXPECT_EQ(running->parent(), nullptr) << c.game;
        auto all = labels();
        std::vector<std::string> since(all.begin() + static_cast<long>(before), all.end());
        EXPECT_THAT(since, ::testing::ElementsAre(RootScene::INIT, RootScene::TITLE));
        EXPECT_EQ(scene(), nullptr);
        EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
        ticks(40);
    }
}

TEST_F(TrainingSceneTest, ThePlatesAndTheBandsFitTheScreen) {
    struct Case {
        double rx, ry, base, top;
    } cases[] = {{640, 960, 884, 0}, {480, 800, 960 + 160.0 / 3 - 72, -160.0 / 3}};
    for (const auto& c : cases) {
        auto fit = mc_treaning_object::fitFor(c.rx, c.ry, false);
        EXPECT_NEAR(fit.base, c.base, 1e-9) << c.rx << "x" << c.ry;
        EXPECT_NEAR(fit.top, c.top, 1e-9) << c.rx << "x" << c.ry;
    }
    Global::G_RESOLUTION_X = 640;
    Global::G_RESOLUTION_Y = 960;
    chooseOnTitle("treaning_btn", "combo_2");
    ticks(3);
    EXPECT_EQ(UiParam::UI_BASE_Y, 884);
    EXPECT_EQ(UiParam::UI_TOP_BASE_Y, 0);
    EXPECT_DOUBLE_EQ(scene()->getChildByName("up_bg")->y, -10.5);
    EXPECT_DOUBLE_EQ(scene()->getChildByName("score")->y, 20.5);
    EXPECT_DOUBLE_EQ(scene()->getChildByName("menu")->y, -1.5);
}

}  // namespace
}  // namespace tesk::testing

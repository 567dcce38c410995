// The HUD facade: what it puts on the scene and in which order, the boss plate, the background
// and the teardown.
#include <gtest/gtest.h>

#include "HudTest.h"
#include "hud/GameUiBase.h"
#include "shell/menu/mc_menu_object.h"

namespace tesk::testing {
namespace {

class GameUiBaseTest : public HudTest {};

TEST_F(GameUiBaseTest, PiecesGoOnTopOfTheSceneInBuildOrderWithTheMenuButtonLast) {
    // The fixture's scene already has children, so the HUD's pieces are looked up from this offset
    // and not from index 0.
    std::size_t before = scene->numChildren();
    GameUiBase ui(*scene);
    std::vector<const DisplayObject*> expected{ui.plates()->bottomPlate().get(), ui.plates()->topPlate().get(),
                                               ui.lifeBar()->frame().bitmap().get(), ui.lifeBar()->underBar().bitmap().get(),
                                               ui.lifeBar()->bar().bitmap().get(), ui.m_mSkilBar->frame().bitmap().get(),
                                               ui.m_mSkilBar->fill().bitmap().get(), ui.m_mSkilBar->sweep().bitmap().get(),
                                               ui.m_mSkilBar->button().get()};
    // The numeral cells follow the gauges, score before percentage, and the menu button closes the
    // list. A piece added to the HUD needs its place here too, because both the count and the
    // order are compared.
    for (auto& cell : ui.score()->cells().cells()) expected.push_back(cell.bitmap().get());
    for (auto& cell : ui.percent()->cells().cells()) expected.push_back(cell.bitmap().get());
    expected.push_back(ui.menuButton().get());
    ASSERT_EQ(scene->numChildren(), before + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(scene->getChildAt(before + i).get(), expected[i]) << i;
    EXPECT_EQ(scene->getChildByName("bg_ui"), ui.plates()->topPlate());
}

TEST_F(GameUiBaseTest, TheBackgroundOfTheEpisodeSitsJustAboveTheCloud) {
    std::vector<std::uint32_t> middles;
    for (int episode = 1; episode <= 5; ++episode) {
        // The episode is set before the facade is built and the background drawn, so each turn
        // shows its own picture.
        Global::G_STORY_EPISODES = episode;
        GameUiBase ui(*scene);
        ui.BackGraoundDraw(*scene);
        auto bg = scene->getChildByName("bg_image");
        ASSERT_TRUE(bg);
        EXPECT_EQ(indexOf(*bg), indexOf(*cloud) + 1);
        EXPECT_DOUBLE_EQ(bg->x, -49);
        EXPECT_DOUBLE_EQ(bg->y, -58);
        EXPECT_DOUBLE_EQ(bg->scaleX, 1.02);
        EXPECT_DOUBLE_EQ(bg->scaleY, 1.02);
        auto& pixels = *std::static_pointer_cast<Bitmap>(bg)->bitmapData;
        EXPECT_EQ(pixels.width(), 720);
        EXPECT_EQ(pixels.height(), 1040);
        middles.push_back(pixels.getPixel32(360, 100));  // the sky tells the episodes apart
        // Each turn tears its HUD down, so the next lookup of "bg_image" can only find the new
        // background.
        ui.UiDelete();
        EXPECT_FALSE(scene->getChildByName("bg_image"));
    }
    // Each episode's sample is compared with the one before it: 2 with 1, 3 with 2, and so on up
    // to 5.
    for (std::size_t i = 1; i < middles.size(); ++i) EXPECT_NE(middles[i], middles[i - 1]);
}

TEST_F(GameUiBaseTest, TheBossPlateIsDrawnInPlaceAndStaysOneBitmap) {
    GameUiBase ui(*scene);
    auto plate = ui.plates()->topPlate();
    // A deep copy is needed because the plate is redrawn in its own bitmap; a kept pointer would
    // show the new pixels and the comparison would find no change.
    auto wave = plate->bitmapData->clone();
    double x = plate->x, y = plate->y;
    std::size_t children = scene->numChildren();

    ui.UpUiChange();
    auto boss = plate->bitmapData->clone();
    // The second call must give the same picture as the first, so changing to the boss plate twice
    // does no harm.
    ui.UpUiChange();
    EXPECT_EQ(scene->getChildByName("bg_ui"), plate);
    EXPECT_EQ(scene->numChildren(), children);
    EXPECT_EQ(plate->x, x);
    EXPECT_EQ(plate->y, y);
    // Stops at the first differing pixel. The loops run over the size of a, so b must be at least
    // as large.
    auto differs = [](const BitmapData& a, const BitmapData& b) {
        for (int py = 0; py < a.height(); ++py)
            for (int px = 0; px < a.width(); ++px)
                if (a.getPixel32(px, py) != b.getPixel32(px, py)) return true;
        return false;
    };
    EXPECT_TRUE(differs(*wave, *boss));
    EXPECT_FALSE(differs(*boss, *plate->bitmapData));
}

TEST_F(GameUiBaseTest, AfterUiDeleteNothingOfTheHudIsLeft) {
    // This copies the list of children, so the comparison after the teardown checks both which
    // nodes are left and their order.
    std::vector<std::shared_ptr<DisplayObject>> before(scene->children());
    GameUiBase ui(*scene);
    ui.BackGraoundDraw(*scene);
    Global::G_MAIN_STATE = Global::G_ENEMY_MODE;
    ui.SkillBrnChk(272);  // the button plays
    ui.LifeBarDraw(10);   // the pulse runs
    // A shared pointer of its own keeps the button alive for the checks made after UiDelete.
    auto button = ui.m_mSkilBar->button();
    // Counted while the button plays and the pulse runs, so the teardown has frame handlers to
    // take away.
    std::size_t handlers = rt->frameHandlerCount();

    ui.UiDelete();
    EXPECT_EQ(scene->children(), before);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_LT(rt->frameHandlerCount(), handlers);
    ui.UiDelete();  // a second teardown finds nothing to do
    // Drawing calls after the teardown only have to return; nothing is checked after them.
    ui.ScoreDraw(5);
    ui.UpUiChange();
}

TEST_F(GameUiBaseTest, TheMenuButtonOpensThePauseMenuFromTheBattle) {
    auto menu = std::make_shared<mc_menu_object>();
    root->m_mMenu = menu;
    GameUiBase ui(*scene);
    ticks(1);
    tap(*ui.menuButton());
    EXPECT_TRUE(Global::G_MENU_OPEN_FLAG);
    // The menu hangs on the root, not on the battle scene that holds the button.
    EXPECT_EQ(menu->parent(), root.get());
}

}  // namespace
}  // namespace tesk::testing

// The combo games as the player sees them at 720 x 1280. With TESK_COMBO_SHOTS=DIR the pictures
// are also written there as PNG files, to look at.
#include <cstdlib>
#include <filesystem>

#include "RengekiFixture.h"
#include "combo/mc_combo_cutin.h"
#include "hud/GameUiBase.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {
namespace {

// Puts the battle's surroundings around a rengeki game and renders the whole stage, so a test can
// compare single pixels or leave pictures to look at.
class ComboPicture : public Rengeki {
protected:
    Renderer renderer{720, 1280};
    std::unique_ptr<GameUiBase> ui;

    // The base goes first because it makes the host that the cloud and the interface are added to.
    void SetUp() override {
        Rengeki::SetUp();
        Global::G_RESOLUTION_X = 720;
        Global::G_RESOLUTION_Y = 1280;
        auto cloud = std::make_shared<Sprite>();
        cloud->name = "cloud";
        host->addChildAt(cloud, 0);
        ui = std::make_unique<GameUiBase>(*host);
        ui->BackGraoundDraw(*host);
        // The dimming layer as the battle scene has it.
        blackAlpha->addChild(std::make_shared<MovieClip>(define("combo_test_dim", R"({"art": [{"rect": [-400, -600, 1440, 2160], "fill": "#00000090"}]})")));
    }
    // The interface comes off while the host it was built on still stands.
    void TearDown() override {
        ui->UiDelete();
        Rengeki::TearDown();
    }
    // Writes a file only when the variable is set. The result refers to the renderer's own frame,
    // so read its pixels before drawing again.
    const BitmapData& draw(const std::string& name) {
        renderer.draw(stage());
        if (const char* shots = std::getenv("TESK_COMBO_SHOTS")) {
            std::filesystem::create_directories(shots);
            std::string error;
            EXPECT_TRUE(renderer.writePng(std::string(shots) + "/" + name + ".png", error)) << error;
        }
        return renderer.frame();
    }
    // The screen pixel of a stage point.
    std::uint32_t at(const BitmapData& f, Point p) const {
        // The stage is scaled and shifted to fit the screen. With a scale of 1.125 and no offset,
        // (320, 360) reads pixel (360, 405).
        const Fit& fit = renderer.stageFit();
        return f.getPixel32(int(fit.offsetX + p.x * fit.scale), int(fit.offsetY + p.y * fit.scale));
    }
};

TEST_F(ComboPicture, TheTitleCutInWaitsWithTheGamesNameAndItsInstructions) {
    Global::COMBO_NUM = Global::G_RENGEKI_MODE;
    auto cutin = std::make_shared<mc_combo_cutin>();
    host->addChildAt(cutin, host->getChildIndex(*hero) + 1);
    // The set-up leaves the dimming layer hidden, so the test shows it itself.
    blackAlpha->visible = true;
    tickUntil([&] { return cutin->currentFrame() == mc_combo_cutin::WaitFrame; }, 40);
    const BitmapData& f = draw("combo_cutin");
    // Only tells that the two heights differ; the name and the instructions are for the eye.
    EXPECT_NE(at(f, {320, 360}), at(f, {320, 900}));
}

TEST_F(ComboPicture, ARowOfArrowsSlidesPastTheCursorAboveTheHero) {
    begin(123456);
    ASSERT_TRUE(waitForNext(40));
    const BitmapData& f = draw("rengeki_row");
    EXPECT_NE(at(f, cursor()), at(f, {cursor().x, cursor().y + 120})) << "the arrow in the cursor shows";
    flickNext();
    ticks(2);
    // Drawn two frames after the flick, with no pixel check.
    draw("rengeki_flick");
}

TEST_F(ComboPicture, QueuedEnemiesComeAtTheHeroAndTheEndShowsTheBonus) {
    begin(123456);
    playRow(3);
    // Waits for an enemy to appear, then six frames more so that it is on its way in the picture.
    tickUntil([&] { return game->enemy(1)->visible; }, 100);
    ticks(6);
    draw("rengeki_enemies");
    playToTheEnd();
    draw("rengeki_don");
    tickUntil([&] { return game->getChildByName("zan")->visible; }, 60);
    // The extra frames let the end display develop before the pixel on the banner is compared with
    // one above it.
    ticks(8);
    const BitmapData& f = draw("rengeki_end");
    EXPECT_NE(at(f, {320, 470}), at(f, {320, 300})) << "the bonus banner";
}

}  // namespace
}  // namespace tesk::testing

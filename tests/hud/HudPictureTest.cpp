// The HUD as the player sees it at 720 x 1280: pictures drawn by the renderer. With
// TESK_HUD_SHOTS=DIR the pictures are also written there as PNG files, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "HudTest.h"
#include "hud/GameUiBase.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {
namespace {

class HudPictureTest : public HudTest {
protected:
    Renderer renderer{720, 1280, 1};

    const BitmapData& draw(const std::string& name) {
        renderer.draw(stage());
        if (const char* shots = std::getenv("TESK_HUD_SHOTS")) {
            std::filesystem::create_directories(shots);
            std::string error;
            EXPECT_TRUE(renderer.writePng(std::string(shots) + "/" + name + ".png", error)) << error;
        }
        return renderer.frame();
    }
    static bool rowIsBlack(const BitmapData& f, int y) {
        for (int x = 0; x < f.width(); ++x)
            if ((f.getPixel32(x, y) & 0xffffff) != 0) return false;
        return true;
    }
};

TEST_F(HudPictureTest, ThePlatesReachTheEdgesOfTheScreen) {
    for (int episode = 1; episode <= 5; ++episode) {
        Global::G_STORY_EPISODES = episode;
        GameUiBase ui(*scene);
        ui.BackGraoundDraw(*scene);
        ui.ScoreDraw(1234567);
        ui.PercentDraw(42);
        ui.LifeBarDraw(episode * 50);
        Global::G_MAIN_STATE = Global::G_ENEMY_MODE;
        ui.SkillBrnChk(episode < 3 ? episode * 90 : 272);
        if (episode == 5) ui.UpUiChange();
        ticks(2);
        const BitmapData& frame = draw("hud_stage" + std::to_string(episode));
        EXPECT_FALSE(rowIsBlack(frame, 0));
        EXPECT_FALSE(rowIsBlack(frame, frame.height() - 1));
        ui.UiDelete();
    }
}

}  // namespace
}  // namespace tesk::testing

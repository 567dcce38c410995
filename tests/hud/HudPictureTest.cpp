// The HUD as the player sees it at 720 x 1280: pictures drawn by the renderer. With
// TESK_HUD_SHOTS=DIR the pictures are also written there as PNG files, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "HudTest.h"
#include "hud/GameUiBase.h"
#include "hud/mc_combo_object.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_ready_fight.h"
#include "hud/mc_result_object.h"
#include "platform/ClipRegistry.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {
namespace {

class HudPictureTest : public HudTest {
protected:
    // The same size as the resolution that HudTest::SetUp writes to the globals, so layout and
    // picture agree.
    Renderer renderer{720, 1280};

    // Draws the whole stage and returns the renderer's own frame. A picture needed after a later
    // draw has to be copied, as the overlay test does with its plain HUD.
    const BitmapData& draw(const std::string& name) {
        renderer.draw(stage());
        if (const char* shots = std::getenv("TESK_HUD_SHOTS")) {
            std::filesystem::create_directories(shots);
            std::string error;
            EXPECT_TRUE(renderer.writePng(std::string(shots) + "/" + name + ".png", error)) << error;
        }
        return renderer.frame();
    }
    // Only the colour bytes count, not alpha, and one coloured pixel is enough to make the row not
    // black.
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
        // The values vary the picture per episode: life runs from 50 to 250, while the skill gauge
        // is 90, 180 and then the full 272, which levels up from episode 3 on. Episode 5 also
        // shows the boss plate.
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

// Where the formulas would leave a plate partly off the screen, the plates meet its top and bottom
// edges. (On 640 x 1136 the formulas fit and leave a band above and below the plates.)
TEST_F(HudPictureTest, OtherScreensKeepThePlatesOnTheEdges) {
    for (auto [w, h] : {std::pair{768, 1024}, {320, 480}, {1280, 720}, {1080, 1920}}) {
        // The resolution must be set before the facade is built, since the pieces are placed for
        // the screen size found in these globals.
        Global::G_RESOLUTION_X = w;
        Global::G_RESOLUTION_Y = h;
        // The fixture's renderer is fixed at 720 x 1280, so each size gets one of its own.
        Renderer screen(w, h);
        GameUiBase ui(*scene);
        ui.BackGraoundDraw(*scene);
        ticks(1);
        screen.draw(stage());
        if (const char* shots = std::getenv("TESK_HUD_SHOTS")) {
            std::string error;
            EXPECT_TRUE(screen.writePng(std::string(shots) + "/hud_" + std::to_string(w) + "x" + std::to_string(h) + ".png", error));
        }
        const BitmapData& f = screen.frame();
        // One pixel in the middle of the first and last row stands for the edge; any colour but
        // black will do.
        EXPECT_NE(f.getPixel32(w / 2, 0) & 0xffffff, 0u) << w << "x" << h;
        EXPECT_NE(f.getPixel32(w / 2, h - 1) & 0xffffff, 0u) << w << "x" << h;
        ui.UiDelete();
    }
}

// Each overlay on top of the HUD, at a moment where it shows what it is for; the overlay changes
// the picture where it stands.
TEST_F(HudPictureTest, OverlaysAndCutinsShowOverTheHud) {
    Global::G_STORY_EPISODES = 2;
    Global::G_MODE_STATE = Global::G_STORY_MODE;
    GameUiBase ui(*scene);
    ui.BackGraoundDraw(*scene);
    ui.ScoreDraw(52340);
    ticks(1);
    // Taken by value: shot() draws again through the same renderer and compares the new frame with
    // this one.
    BitmapData plain = draw("hud_plain");

    // Adds the clip, lets it run for the given frames, and requires the centre pixel of the 720 x
    // 1280 picture to differ from the plain HUD. The clip comes off again afterwards, so the
    // overlays do not pile up.
    auto shot = [&](const std::string& name, const std::shared_ptr<MovieClip>& clip, int frames) {
        scene->addChild(clip);
        ticks(frames);
        const BitmapData& f = draw(name);
        EXPECT_NE(f.getPixel32(360, 640), plain.getPixel32(360, 640)) << name;
        scene->removeChild(*clip);
    };
    shot("ready_banner", std::make_shared<mc_ready_fight>(), 30);
    shot("ready_fight", std::make_shared<mc_ready_fight>(), 60);

    auto combo = std::make_shared<mc_combo_object>();
    combo->x = 320;
    combo->y = 300;
    scene->addChild(combo);
    ticks(1);
    // The counter is posed by hand, with a label for the clip and a frame for each digit. Its
    // picture is drawn without a comparison, as it stands at y 300 and shot() samples y 640.
    combo->gotoAndPlay("start2");
    for (auto [place, digit] : {std::pair{"hund", 11}, {"ten", 2}, {"one", 6}})
        combo->child<MovieClip>("num")->child<MovieClip>(place)->gotoAndStop(digit);
    ticks(3);
    draw("combo_popup");
    scene->removeChild(*combo);

    auto result = std::make_shared<mc_result_object>(52340, 12000);
    result->y = 100;
    scene->addChild(result);
    result->AnimeStart();
    ticks(100);
    // The same result object serves two pictures: shot() takes it off the scene after the first
    // and adds it again for the second.
    shot("result_counting", result, 1);
    ticks(200);
    shot("result_done", result, 20);

    Global::G_CONTINUE_NUM = 2;
    shot("continue_prompt", std::make_shared<mc_gameover_object>(), 2);
    // The count is changed before the next overlay is built; 2 leads to the prompt and 0 straight
    // to the caption.
    Global::G_CONTINUE_NUM = 0;
    Global::G_GAMEOVER_STATE = Global::G_BOSS_MODE;
    shot("game_over", std::make_shared<mc_gameover_object>(), 30);

    for (auto [name, frame] : {std::pair{"mc_cutin_object_2", 22}, {"mc_cutin_pelk_object", 17}, {"mc_finish_cutin_object2", 19}}) {
        auto cutin = ClipRegistry::create(name);
        scene->addChild(cutin);
        // Playback starts from frame 2, and shot() adds one more tick, so the first cut-in is
        // drawn 22 + 1 = 23 ticks after the jump.
        cutin->gotoAndPlay(2);
        ticks(frame);
        shot(name, cutin, 1);
    }
}

}  // namespace
}  // namespace tesk::testing

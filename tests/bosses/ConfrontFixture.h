#pragma once
// A battle scene in miniature for the confrontation games and the finishing clips: on a quiet root
// with the recording sound device, the scene's cloud and the hero where the battle has them, the
// stage background and the HUD plates, so that a game finds "tesk", "bg_image" and "bg_ui" as it
// does in a battle. With TESK_CONFRONT_SHOTS=DIR, `picture` writes what the player
// sees at 720 x 1280 there as PNG files.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/mc_tesk_object.h"
#include "hud/GameUiBase.h"
#include "hud/HudTest.h"
#include "platform/ClipRegistry.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {

class ConfrontTest : public HudTest {
protected:
    std::shared_ptr<mc_tesk_object> hero;
    std::unique_ptr<GameUiBase> hud;

    void SetUp() override {
        HudTest::SetUp();
        Global::G_STAGE_WIDTH = 640;
        Global::G_DIFFICULTY_STRING = "Easy";
        Global::G_STORY_EPISODES = 1;
        rt->trace().keepInMemory(true);
        hero = ClipRegistry::createAs<mc_tesk_object>("mc_tesk_object");
        hero->name = "tesk";
        hero->x = 320;
        hero->y = 600;
        scene->addChild(hero);
        hud = std::make_unique<GameUiBase>(*scene);
        hud->BackGraoundDraw(*scene);
        ticks(1);
        device.clearRecords();
    }
    void TearDown() override {
        hud.reset();
        HudTest::TearDown();
    }

    DisplayObject& background() const { return *scene->getChildByName("bg_image"); }
    int count(const std::string& sound) const {
        int n = 0;
        for (auto& s : played()) n += s == sound;
        return n;
    }
    // Ticks until `done` holds, at most `limit` times; how many ticks that took, or -1.
    int ticksUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            ticks(1);
        }
        return done() ? limit : -1;
    }
    void tapAt(Point p) {
        press(p);
        release(p);
    }
    void picture(const std::string& name) {
        const char* shots = std::getenv("TESK_CONFRONT_SHOTS");
        if (!shots) return;
        Renderer renderer{720, 1280};
        renderer.draw(stage());
        std::filesystem::create_directories(shots);
        std::string error;
        EXPECT_TRUE(renderer.writePng(std::string(shots) + "/" + name + ".png", error)) << error;
    }
    std::vector<std::string> traced(const std::string& subject) const {
        std::vector<std::string> out;
        for (auto& l : rt->trace().lines()) {
            auto a = l.find(' '), b = l.find(' ', a + 1);
            if (a != std::string::npos && b != std::string::npos && l.substr(a + 1, b - a - 1) == subject)
                out.push_back(l.substr(b + 1));
        }
        return out;
    }
};

}  // namespace tesk::testing

// The hero's poses and the battle's effects as the player sees them at 720 x 1280. With
// TESK_BATTLE_SHOTS=DIR the pictures are also written there as PNG files, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "TestRuntime.h"
#include "battle/PooledEffect.h"
#include "battle/TechniqueClip.h"
#include "battle/mc_tesk_object.h"
#include "platform/ClipRegistry.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {
namespace {

// Puts clips on the stage, renders them without a window and judges the picture by how many
// different colours a rectangle holds, so a blank or missing clip fails while exact pixels stay
// free to change. Each test places its clips, calls draw, and samples the returned frame with
// colours, which needs the fit of that last draw to turn stage coordinates into pixels.
class BattlePictureTest : public RuntimeTest {
protected:
    Renderer renderer{720, 1280};

    // Renders the stage as it stands, without advancing a frame. The returned reference belongs to
    // the renderer, so read it before the next draw. A picture that cannot be written fails the
    // test with the renderer's message, but the colour checks still run.
    const BitmapData& draw(const std::string& name) {
        renderer.draw(stage());
        if (const char* shots = std::getenv("TESK_BATTLE_SHOTS")) {
            std::filesystem::create_directories(shots);
            std::string error;
            EXPECT_TRUE(renderer.writePng(std::string(shots) + "/" + name + ".png", error)) << error;
        }
        return renderer.frame();
    }
    // The colours drawn inside a stage rectangle.
    std::set<std::uint32_t> colours(const BitmapData& f, Rect r) {
        // A stage point maps to offset + coordinate x scale: at a scale of 1.125 and no side
        // offset, x = 320 reads pixel column 360.
        const Fit& fit = renderer.stageFit();
        std::set<std::uint32_t> seen;
        // Every second stage unit is sampled in both directions, so an 80 x 140 rectangle gives 40
        // x 70 = 2800 samples.
        for (double y = r.y; y < r.bottom(); y += 2)
            for (double x = r.x; x < r.right(); x += 2) {
                int px = static_cast<int>(fit.offsetX + x * fit.scale), py = static_cast<int>(fit.offsetY + y * fit.scale);
                // The mask drops alpha, so two pixels that differ in opacity alone count as one
                // colour.
                seen.insert(f.getPixel32(px, py) & 0xffffff);
            }
        return seen;
    }
};

TEST_F(BattlePictureTest, EachPoseOfTheHeroLooksItsOwn) {
    const std::pair<const char*, int> poses[] = {{"stand", 1},  {"start", 2},  {"attack1", 5}, {"attack2", 20},
                                                 {"attack3", 35}, {"damage", 51}, {"skill", 95},  {"guard", 99},
                                                 {"down", 110},  {"lose", 145}};
    std::vector<std::shared_ptr<mc_tesk_object>> heroes;
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        auto hero = std::make_shared<mc_tesk_object>();
        // Five heroes to a row, 120 apart; the eighth (i = 7) stands at x = 320, y = 600. The
        // whole-number division i / 5 picks the row.
        hero->x = 80 + 120 * static_cast<double>(i % 5);
        hero->y = 300 + 300 * static_cast<double>(i / 5);
        // Stopped on the frame, so the pose holds until it is drawn.
        hero->gotoAndStop(poses[i].second);
        stage().addChild(hero);
        heroes.push_back(hero);
    }
    const BitmapData& frame = draw("hero_poses");
    for (auto& hero : heroes) {
        // The rectangle is 80 wide against a spacing of 120, so a neighbour's place is not
        // sampled. Three colours mean at least two besides a plain background.
        auto seen = colours(frame, {hero->x - 40, hero->y - 60, 80, 140});
        EXPECT_GE(seen.size(), 3u) << "a figure, not a blank, at " << hero->currentLabel();
    }
    EXPECT_NE(colours(frame, {50, 220, 60, 160}), colours(frame, {290, 220, 60, 160})) << "stand and attack2 differ";
}

TEST_F(BattlePictureTest, EffectsAndTechniquesShowWhileTheyRun) {
    const std::pair<const char*, Point> effects[] = {{"mc_effect_doka", {160, 150}}, {"mc_effect_text", {480, 150}},
                                                    {"mc_text_effect_zuba", {160, 330}}, {"mc_text_effect_zubaba", {480, 330}},
                                                    {"mc_kearu_anim", {160, 520}},  {"mc_doru_anim", {480, 520}}};
    for (auto& [name, at] : effects) {
        auto e = ClipRegistry::createAs<PooledEffect>(name);
        e->x = at.x;
        e->y = at.y;
        stage().addChild(e);
        // Replayed once it is on the stage, where the ticks below can advance it.
        e->replay();
    }
    auto slash = ClipRegistry::createAs<PooledEffect>("mc_normal_slash");
    slash->x = 320;
    slash->y = 700;
    slash->rotation = -30;
    stage().addChild(slash);
    slash->replay("slash_ptn3");
    // A few frames in, the effects are drawn while they run and not on their opening frame.
    ticks(3);
    const BitmapData& frame = draw("effects");
    for (auto& [name, at] : effects) EXPECT_GE(colours(frame, {at.x - 40, at.y - 20, 80, 40}).size(), 2u) << name;
    for (int level = 1; level <= 3; ++level) {
        // Cleared for each level, so that colours left by the effects or the previous technique
        // cannot pass the check.
        stage().removeChildren();
        auto clip = std::make_shared<TechniqueClip>(TechniqueClip::classOfLevel(level), level);
        clip->x = 320;
        clip->y = 498;
        stage().addChild(clip);
        ticks(40);
        draw("technique" + std::to_string(level));
        // A strip 200 high across the stage around the clip's y of 498. A single colour would mean
        // that nothing is showing there.
        EXPECT_GE(colours(renderer.frame(), {0, 400, 640, 200}).size(), 2u) << level;
    }
}

}  // namespace
}  // namespace tesk::testing

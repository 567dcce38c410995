// The foes read apart without labels: each episode's soldier, the red one beside the normal one,
// the thrown weapons and the items, drawn at 720 x 1280. Set TESK_ENEMY_SHOTS=DIR to keep the
// picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "EnemyFixture.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {
namespace {

class EnemyArt : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        scene->removeChild(*hero);
        scene->removeChild(*target);
    }

    std::shared_ptr<EnemyBase> place(const std::string& cls, int kind, double x, double y,
                                     const std::string& label = "") {
        auto c = EnemyRegistry::create(cls, -1, 0, 0);
        c->RedSet(kind);
        if (!label.empty()) c->gotoAndStop(label);
        c->x = x;
        c->y = y;
        scene->addChild(c);
        return c;
    }

    std::string shot(Renderer& r, const std::string& name) {
        r.draw(stage());
        const char* out = std::getenv("TESK_ENEMY_SHOTS");
        if (!out) return "";
        std::string path = std::string(out) + "/" + name + ".png", error;
        EXPECT_TRUE(r.writePng(path, error)) << error;
        return path;
    }
};

TEST_F(EnemyArt, SoldiersOfEachEpisodeNormalAndRed) {
    const char* poses[] = {"normal", "attack", "defeat", "DuMove", "charge"};
    for (int ep = 1; ep <= 5; ++ep) {
        Global::G_STORY_EPISODES = ep;
        std::string cls = "mc_enemy_object" + std::to_string(ep);
        double y = 110 + (ep - 1) * 180;
        for (int p = 0; p < 5; ++p) place(cls, 0, 60 + p * 100, y, poses[p]);
        place(cls, 8, 570, y, "red");
        ticks(1);
    }
    Renderer r(720, 1280);
    shot(r, "soldiers");
}

}  // namespace
}  // namespace tesk::testing

// The bosses read apart without labels: each stage's boss has its own figure and each projectile its
// own shape. Set TESK_BOSS_SHOTS=DIR to keep each boss's poses, drawn at 720 x 1280, for a look.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "Silhouette.h"
#include "bosses/mc_orvane_object.h"
#include "bosses/mc_pelk_object.h"
#include "bosses/mc_wendrel_object.h"

namespace tesk::testing {
namespace {

// A parameter row long enough for every boss.
constexpr const char* AnyParams = "100,10,1,2,3,4,5,6,7,8";

class BossArt : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        scene->removeChild(*hero);
        scene->removeChild(*heroTarget);
    }

    // A clip made small enough for a silhouette, standing on its feet.
    static std::shared_ptr<Sprite> small(const std::string& cls, int frame = 1) {
        auto holder = std::make_shared<Sprite>();
        auto c = ClipRegistry::create(cls);
        c->gotoAndStop(frame);
        c->scaleX = c->scaleY = 0.6;
        c->y = 100;
        holder->addChild(c);
        return holder;
    }

    // The boss stopped on each of `frames`, in a grid of four columns, as small as the grid needs.
    template <class Boss>
    void poses(const std::vector<int>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            auto b = std::make_shared<Boss>(nullptr, data(AnyParams, {}));
            b->gotoAndStop(frames[i]);
            b->scaleX = b->scaleY = 0.36;
            b->x = 80 + static_cast<double>(i % 4) * 160;
            b->y = 220 + static_cast<double>(i / 4) * 230;
            scene->addChild(b);
        }
        ticks(1);
    }
};

TEST_F(BossArt, EachStagesBossHasItsOwnFigure) {
    std::vector<std::pair<std::string, Silhouette>> figures;
    for (const char* cls : {"mc_vaxo_figure", "mc_sorn_figure", "mc_pelk_figure", "mc_wendrel_figure", "mc_orvane_figure"})
        figures.emplace_back(cls, Silhouette(*small(cls)));
    expectApart(figures);
}

TEST_F(BossArt, ProjectilesHaveTheirOwnShapes) {
    std::vector<std::pair<std::string, Silhouette>> shapes;
    for (const char* cls : {"mc_pelk_slash", "mc_orvane_slash", "mc_boss_navi"})
        shapes.emplace_back(cls, Silhouette(*small(cls, 2)));
    expectApart(shapes);
}

TEST_F(BossArt, StageThreePoses) {
    // stand, run, escape; the stomp's window and blow; the leap, in the air and after; the strikes
    // from behind; the rain; the three knock-backs
    poses<mc_pelk_object>({1, 6, 19, 35, 45, 70, 85, 97, 125, 138, 160, 172, 230, 290, 310, 330});
    auto blade = ClipRegistry::create("mc_pelk_slash");
    blade->x = 560;
    blade->y = 900;
    scene->addChild(blade);
    keepShot(stage(), "TESK_BOSS_SHOTS", "stage3_poses");
}

TEST_F(BossArt, StageFourPoses) {
    // stand, run; the charge's window and bash; the sting's wind-up and thrust; the leaps from above
    // and their blows; the four knock-backs
    poses<mc_wendrel_object>({1, 6, 30, 42, 80, 104, 122, 141, 156, 174, 193, 201, 209, 218});
    keepShot(stage(), "TESK_BOSS_SHOTS", "stage4_poses");
}

TEST_F(BossArt, StageFivePoses) {
    // run, stand, escape; the leap's window, slam, flight and blow; the cleave; the strikes from behind;
    // the three knock-backs
    poses<mc_orvane_object>({1, 4, 19, 28, 33, 45, 65, 86, 92, 110, 115, 132, 140, 166, 177, 190});
    auto slash = ClipRegistry::create("mc_orvane_slash");
    slash->x = 560;
    slash->y = 900;
    slash->rotation = 120;
    scene->addChild(slash);
    keepShot(stage(), "TESK_BOSS_SHOTS", "stage5_poses");
}

// The boss at its attack point beside the hero, as a player sees a frame of each attack.
TEST_F(BossArt, AttacksBesideTheHero) {
    struct Shot {
        std::string cls;
        int frame;
        double y;
        std::string projectile;
    } shots[] = {{"mc_pelk_object", 40, 551, "mc_pelk_slash"}, {"mc_pelk_object", 240, 551, ""},
                 {"mc_wendrel_object", 86, 515, ""},           {"mc_wendrel_object", 141, 551, ""},
                 {"mc_orvane_object", 60, 551, "mc_orvane_slash"}, {"mc_orvane_object", 92, 551, ""}};
    for (const auto& s : shots) {
        scene->removeChildren();
        auto tesk = ClipRegistry::create("mc_tesk_object");
        tesk->x = 320;
        tesk->y = 600;
        tesk->gotoAndStop(1);
        scene->addChild(tesk);
        auto b = ClipRegistry::create(s.cls);
        b->x = 305;
        b->y = s.y;
        b->gotoAndStop(s.frame);
        scene->addChild(b);
        if (!s.projectile.empty()) {
            auto p = ClipRegistry::create(s.projectile);
            p->x = 446;
            p->y = 300;
            if (s.projectile == "mc_orvane_slash") p->rotation = 120;
            p->visible = true;
            scene->addChild(p);
        }
        ticks(1);
        keepShot(stage(), "TESK_BOSS_SHOTS", s.cls + "_frame" + std::to_string(s.frame));
    }
}

}  // namespace
}  // namespace tesk::testing

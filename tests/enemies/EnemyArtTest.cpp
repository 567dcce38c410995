// The foes read apart without labels: each episode's soldier, the red one beside the normal one,
// the thrown weapons, the special enemy and the items. Silhouettes are compared as drawn; set
// TESK_ENEMY_SHOTS=DIR to keep line-ups at 720 x 1280 for a look.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "Silhouette.h"
#include "enemies/mc_arrow_object.h"
#include "enemies/mc_axe_object.h"
#include "enemies/mc_barrel_object.h"

namespace tesk::testing {
namespace {

// Places clips by class name, without the battle's drive, and compares the outlines they draw; the
// same scene is then kept as a picture. The hero and target are taken off in SetUp so that they
// don't appear among the figures. The halves test puts them back because spawning looks up the
// hero's place in the scene.
class EnemyArt : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        scene->removeChild(*hero);
        scene->removeChild(*target);
    }

    // RedSet exists on EnemyBase alone, so other clips skip it. The label is applied after it and
    // so decides the pose shown; without a label the clip is left as it was created.
    std::shared_ptr<MovieClip> place(const std::string& cls, int kind, double x, double y, const std::string& label = "") {
        auto c = ClipRegistry::create(cls);
        if (auto e = std::dynamic_pointer_cast<EnemyBase>(c)) e->RedSet(kind);
        if (!label.empty()) c->gotoAndStop(label);
        c->x = x;
        c->y = y;
        scene->addChild(c);
        return c;
    }

    void shot(const std::string& name) { keepShot(stage(), "TESK_ENEMY_SHOTS", name); }
};

// One row per episode, 180 apart, from y 110 to 830. The normal pose and the red soldier are
// measured; the four other poses are there for the picture. Red must cover over 1.3 times as many
// pixels and also differ in outline, so a change of colour alone would not pass.
TEST_F(EnemyArt, EachEpisodesSoldierHasItsOwnFigureAndTheRedOneIsBigger) {
    const char* poses[] = {"normal", "attack", "defeat", "DuMove", "charge"};
    std::vector<std::pair<std::string, Silhouette>> figures;
    for (int ep = 1; ep <= 5; ++ep) {
        Global::G_STORY_EPISODES = ep;
        std::string cls = "mc_enemy_object" + std::to_string(ep);
        double y = 110 + (ep - 1) * 180;
        auto normal = place(cls, 0, 60, y, poses[0]);
        for (int p = 1; p < 5; ++p) place(cls, 0, 60 + p * 100, y, poses[p]);
        auto red = place(cls, 8, 570, y, "red");
        ticks(1);  // the red marking picks its episode's picture
        Silhouette n(*normal), r(*red);
        EXPECT_GT(r.count, n.count * 1.3) << cls << ": the red soldier stands out";
        EXPECT_GT(r.difference(n), 0.4) << cls;
        figures.emplace_back(cls, n);
    }
    expectApart(figures);
    shot("soldiers");
}

// The outlines are taken as each clip is placed, before the tick, which therefore matters only to
// the picture. The carrier's finish and delete poses are not compared.
TEST_F(EnemyArt, ThrownWeaponsTheMeatCarrierAndItemsEachHaveTheirShape) {
    std::vector<std::pair<std::string, Silhouette>> shapes;
    const char* thrown[] = {"mc_arrow_object", "mc_knife_object", "mc_axe_object", "mc_barrel_object"};
    for (int i = 0; i < 4; ++i) shapes.emplace_back(thrown[i], Silhouette(*place(thrown[i], 1, 90 + i * 150, 120, "normal")));
    shapes.emplace_back("mc_moffin_object", Silhouette(*place("mc_moffin_object", 4, 120, 300, "normal")));
    place("mc_moffin_object", 4, 320, 300, "finish");
    place("mc_moffin_object", 4, 520, 300, "delete");
    const char* items[] = {"mc_apple_object",   "mc_nashi_object", "mc_orange_object",
                           "mc_onigiri_object", "mc_meat_object",  "mc_coriv_object"};
    for (int i = 0; i < 6; ++i) shapes.emplace_back(items[i], Silhouette(*place(items[i], 0, 70 + i * 100, 480)));
    ticks(1);
    expectApart(shapes);
    shot("thrown_and_items");
}

// Each member is undriven and pinned to its normal frame so that the outline before the cut
// belongs to a known pose and place. That outline has to be taken first, since the cut hides the
// member.
TEST_F(EnemyArt, CutHalvesTogetherShowThePictureTheyWereCutFrom) {
    scene->addChild(hero);
    scene->addChild(target);
    struct Case {
        int kind, entry;
        double angle;
    } cases[] = {{3, 2, 90}, {3, 8, 0}, {3, 2, 45}, {1, 5, 180}, {1, 5, 90}, {5, 0, 30}};
    double x = 80;
    for (auto& c : cases) {
        auto m = spawnKind(c.kind, c.entry, 10);
        undrive(*m);
        m->x = x;
        m->y = 700;
        x += 100;
        m->gotoAndStop("normal");
        Silhouette whole(*m);
        ASSERT_TRUE(cut(*m, c.angle, 200, 100));
        // EnemyBase offers no halves(), so the kind chooses the cast: 3 barrel, 1 arrow, 5 axe.
        auto* halves = c.kind == 3 ? &std::dynamic_pointer_cast<mc_barrel_object>(m)->halves() : nullptr;
        if (c.kind == 1) halves = &std::dynamic_pointer_cast<mc_arrow_object>(m)->halves();
        if (c.kind == 5) halves = &std::dynamic_pointer_cast<mc_axe_object>(m)->halves();
        // The tenth allows for pixels along the seam. A whole of 1000 pixels may come out as 900
        // to 1100, whereas a lost half or one drawn in full twice would fall far outside.
        int covered = Silhouette(*halves->holderA()).count + Silhouette(*halves->holderB()).count;
        EXPECT_NEAR(covered, whole.count, whole.count * 0.1) << m->className() << " cut at " << c.angle;
    }
    ticks(6);
    shot("cut_halves");
}

}  // namespace
}  // namespace tesk::testing

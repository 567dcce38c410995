// The bosses of stages 3, 4 and 5 fought through the battle on their shipped Easy data by a scripted
// player who cuts the boss whenever it can be cut and every projectile it throws, until the battle
// tells the boss it has lost.
#include <gmock/gmock.h>

#include <optional>

#include "BattleFixture.h"

namespace tesk::testing {
namespace {

class BossFightTest : public BattleFixture, public ::testing::WithParamInterface<int> {
protected:
    // What the player would cut now: a projectile below the HUD's top band, else the body while its
    // window is open.
    std::optional<Point> target() const {
        auto b = boss();
        if (!b || !b->m_bHitFlag) return std::nullopt;
        if (b->m_bEffectAttack) {
            for (const auto& p : b->projectiles()) {
                if (!p->visible || p->currentFrame() != 1) continue;
                auto area = p->getChildByName("hitarea");
                Rect r = (area ? *area : static_cast<const DisplayObject&>(*p)).getBounds();
                Point c{r.x + r.width / 2, r.y + r.height / 2};
                if (c.y > 160 && c.y < 820 && c.x > 20 && c.x < 620) return c;
            }
            return std::nullopt;
        }
        if (!b->HitFrameChk()) return std::nullopt;
        auto body = b->getChildByName("boss");
        if (!body) return std::nullopt;
        Rect r = body->getBounds();
        return Point{r.x + r.width / 2, r.y + r.height / 2};
    }

    // One stroke at a time: pressed beside the target, moved onto where it is a frame later, lifted.
    void playFrame() {
        switch (stroke_) {
            case 0:
                if (auto t = target()) {
                    double side = t->x > 320 ? -90 : 90;
                    rt->input().press(t->x + side, t->y);
                    stroke_ = 1;
                }
                break;
            case 1:
                if (auto t = target())
                    rt->input().move(t->x, t->y);
                stroke_ = 2;
                break;
            default:
                rt->input().release(0, 0);
                stroke_ = 0;
        }
        ticks(1);
    }
    int stroke_ = 0;
};

TEST_P(BossFightTest, AScriptedPlayerBeatsTheBossOnEasy) {
    int stage = GetParam();
    enterStage({{1, 3, 0, 5, 100}}, stage);  // the wave's only row is skipped: the boss comes at once
    ASSERT_TRUE(untilState(Global::G_BOSS_MODE, 300));
    throughCutin();
    for (int i = 0; i < 30 * 60 * 4 && traced("boss_win").empty(); ++i) playFrame();
    ASSERT_EQ(traced("boss_win").size(), 1u) << "the boss still has " << boss()->GetBossLife();
    EXPECT_TRUE(traced("hurt").empty()) << "every attack and every projectile could be cut in time";
    auto phases = traced("boss");
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.back().back(), '3') << "its life took it through its three phases";
    ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 400)) << "the beaten boss finishes its move";
}

INSTANTIATE_TEST_SUITE_P(Stages, BossFightTest, ::testing::Values(3, 4, 5),
                         [](const auto& stage) { return "Stage" + std::to_string(stage.param); });

}  // namespace
}  // namespace tesk::testing

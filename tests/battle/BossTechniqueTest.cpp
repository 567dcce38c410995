// A technique set off while a boss's projectiles are out (stage 5's flying slashes, stage 3's falling
// blade): the battle asks the boss about them, and each one on the screen is destroyed as a cut and
// breaks where it stood.
#include <gmock/gmock.h>

#include <vector>

#include "BossStageFixture.h"
#include "bosses/BossBase.h"

namespace tesk::testing {
namespace {

struct Volley {
    int stage;
    std::vector<int> params;  // life, score, then the powers
    int motion;
    int onScreen;  // at least this many projectiles out on the screen when the technique is set off
};

class BossTechniqueTest : public BossStageFixture, public ::testing::WithParamInterface<Volley> {
protected:
    // Live and on the screen: what a technique can reach.
    std::vector<std::shared_ptr<MovieClip>> reachable() const {
        std::vector<std::shared_ptr<MovieClip>> out;
        for (const auto& p : boss()->projectiles())
            if (p->visible && p->currentFrame() == 1 && p->x <= 640 && p->y > 0) out.push_back(p);
        return out;
    }
};

TEST_P(BossTechniqueTest, ATechniqueDestroysEveryProjectileOnTheScreenEachAsACut) {
    const Volley& v = GetParam();
    writeBoss(v.stage, v.params, {{v.motion, 0, 1}});
    toBoss(v.stage);
    throughCutin();
    ASSERT_TRUE(until([&] { return boss()->m_bEffectAttack && static_cast<int>(reachable().size()) >= v.onScreen; }, 300));
    auto struck = reachable();
    int combo = numbers().m_combo_num;
    useTechnique(2);
    int expected = combo + static_cast<int>(struck.size());
    ASSERT_TRUE(until([&] { return numbers().m_combo_num == expected; }, 80))
        << "combo " << numbers().m_combo_num << " after " << combo;
    for (const auto& p : struck) EXPECT_NE(p->currentFrame(), 1) << "it breaks";
    EXPECT_TRUE(traced("hurt").empty()) << "nothing struck reaches the hero";
}

INSTANTIATE_TEST_SUITE_P(Stages, BossTechniqueTest,
                         ::testing::Values(Volley{3, {100, 10, 40, 40, 40, 40, 40, 40}, 7, 1},
                                           Volley{5, {100, 10, 40, 40, 40, 40, 40, 40, 40, 40}, 5, 1}),
                         [](const auto& v) { return "Stage" + std::to_string(v.param.stage); });

}  // namespace
}  // namespace tesk::testing

#pragma once
// The battle fixture with what boss-stage tests also reach for: the game-over overlay and a technique
// set off at a level.
#include <memory>

#include "BattleFixture.h"
#include "core/events/BtnEvents.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_skill_bar.h"

namespace tesk::testing {

class BossStageFixture : public BattleFixture {
protected:
    std::shared_ptr<mc_gameover_object> gameOver() const {
        for (auto& c : host()->children())
            if (auto g = std::dynamic_pointer_cast<mc_gameover_object>(c)) return g;
        return nullptr;
    }
    void useTechnique(int level) {
        Global::G_SKILL_LEVEL = level;
        BtnEvents push(BtnEvents::PUSH);
        battle()->hud()->m_mSkilBar->dispatchEvent(push);
    }
};

}  // namespace tesk::testing

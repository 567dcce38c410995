#pragma once
// A battle scene in miniature for the bosses: a quiet root with the sound player, a scene holding the
// hero and the hero target where the battle has them, and a driver that does each frame what the
// battle's per-frame handler on the boss does: freeze while paused, resume once, the pattern step,
// and the attack's landing on the hero target (each landing recorded with its power).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bosses/BossBase.h"
#include "core/CoreTest.h"
#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "platform/sound/NullSoundDevice.h"
#include "shell/RootScene.h"

namespace tesk::testing {

inline SoundLibrary bossSounds() {
    SoundLibrary lib;
    for (int slot = 0; slot < SoundParam::SLOT_COUNT; ++slot)
        if (SoundParam::hasSound(slot)) lib.add({"se_" + std::to_string(slot), "", 300.0});
    return lib;
}

class BossTest : public CoreTest {
protected:
    struct Hurt {
        long long frame;
        int power;
    };

    NullSoundDevice device{*rt, bossSounds()};
    std::shared_ptr<RootScene> root;
    std::shared_ptr<Sprite> scene;
    std::shared_ptr<MovieClip> hero;
    std::shared_ptr<MovieClip> heroTarget;
    std::shared_ptr<BossBase> boss;
    std::vector<Hurt> hurts;
    Scope driverScope;
    bool stopped = false;
    // The driver starts the boss's moves itself; playMove turns this off to start them one by one.
    bool stepping = true;

    void SetUp() override {
        CoreTest::SetUp();
        Global::G_STAGE_WIDTH = 640;
        Global::G_DIFFICULTY_STRING = "Easy";
        root = std::make_shared<RootScene>();
        for (auto& [label, frame] : root->definition().labels) {
            RootScene* r = root.get();
            root->addFrameScript(frame, [r] { r->stop(); });
        }
        root->m_sSoundControl = std::make_shared<SoundControl>();
        stage().addChild(root);
        scene = std::make_shared<Sprite>();
        root->addChild(scene);
        heroTarget = ClipRegistry::create("mc_hit_area");
        heroTarget->x = 320;
        heroTarget->y = 600;
        heroTarget->scaleX = 4;
        heroTarget->scaleY = 4.6667;
        heroTarget->visible = false;
        scene->addChild(heroTarget);
        hero = std::make_shared<MovieClip>(
            define("test_boss_hero", R"({"art": [{"rect": [-50, -90, 100, 170], "fill": "#2e5aa8"}]})"));
        hero->x = 320;
        hero->y = 600;
        scene->addChild(hero);
        ticks(1);
    }
    void TearDown() override {
        driverScope.clear();
        if (boss) boss->ObjDelete();
        CoreTest::TearDown();
    }

    static BossData data(const std::string& param, std::vector<std::string> pattern) {
        return {std::vector<std::string>{param, param, param}, std::move(pattern)};
    }

    // Makes the boss as the battle does: just above the hero, driven from the next frame on.
    template <class Boss>
    std::shared_ptr<Boss> make(const BossData& bossData) {
        auto b = std::make_shared<Boss>(hero, bossData);
        scene->addChildAt(b, static_cast<std::size_t>(scene->getChildIndex(*hero) + 1));
        boss = b;
        driverScope.onFrame(Callback([this] { drive(); }));
        return b;
    }

    void drive() {
        if (!boss || boss->m_bConfrontFlag) return;
        if (Global::G_PAUSE_FLAG) {
            boss->StopMotion();
            stopped = true;
            return;
        }
        if (stopped) {
            boss->ResumeMotion();
            stopped = false;
        }
        if (stepping) boss->BossMoveOpe();
        if (boss->m_bDamage) {
            auto area = boss->getChildByName("hitarea");
            if (area && area->hitTestObject(*heroTarget)) {
                hurts.push_back({rt->frame(), boss->GetDamage()});
                boss->GiveDamageStop();
            }
        }
    }

    // A slash through the body now, judged as the battle judges it: "full", "guard", "spent" (a guard
    // point taken outside the window) or "none" (not slashable).
    std::string slash() {
        if (!boss->m_bHitFlag) return "none";
        boss->BossDurabilitySub();
        if (!boss->HitFrameChk()) return "spent";
        if (boss->m_iDurability <= 0) {
            boss->BossDamageMotion();
            return "full";
        }
        boss->BossDamageMotion_Dura();
        return "guard";
    }

    // What one move showed, frame by frame, from the pattern step that starts it to its end.
    struct MoveRecord {
        long long start = 0, arrowFrame = -1, shownFrame = -1, end = -1;
        double arrowX = 0, arrowY = 0, arrowRotation = 0;
        std::string label;                          // the current label when the boss first showed
        int firstSlashable = 0, lastSlashable = 0;  // timeline frames the battle could cut
        std::vector<Hurt> hurts;
        double sideBefore = 0, sideAfter = 0;
        int depth = 0;  // against the hero while the move runs: -1 behind, 1 in front
    };
    // Waits for the boss to be ready, starts its next move and records it to the frame on which the
    // boss is ready again. From then on the driver no longer starts moves by itself.
    MoveRecord playMove(int limit = 600) {
        MoveRecord m;
        stepping = false;
        tickUntil([&] { return boss->m_bMoveFlag; }, limit);
        m.start = rt->frame();
        m.sideBefore = boss->sideX();
        std::size_t hurtsBefore = hurts.size();
        boss->BossMoveOpe();
        ticks(1);
        m.depth = depthAgainstHero() < 0 ? -1 : 1;
        for (int i = 0; i < limit && !boss->m_bMoveFlag; ++i) {
            if (m.arrowFrame < 0 && arrowShown()) {
                m.arrowFrame = rt->frame();
                m.arrowX = boss->navi()->x;
                m.arrowY = boss->navi()->y;
                m.arrowRotation = boss->navi()->rotation;
            }
            if (m.shownFrame < 0 && boss->visible) {
                m.shownFrame = rt->frame();
                m.label = boss->currentLabel();
            }
            if (boss->m_bHitFlag && boss->HitFrameChk()) {
                if (!m.firstSlashable) m.firstSlashable = boss->currentFrame();
                m.lastSlashable = boss->currentFrame();
            }
            ticks(1);
        }
        m.end = rt->frame();
        m.sideAfter = boss->sideX();
        m.hurts.assign(hurts.begin() + static_cast<std::ptrdiff_t>(hurtsBefore), hurts.end());
        return m;
    }

    // Ticks until `done` holds, at most `limit` times; whether it came to hold.
    bool tickUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) ticks(1);
        return done();
    }
    bool arrowShown() const { return boss->navi() && boss->navi()->parent() == root.get(); }
    int depthAgainstHero() const { return scene->getChildIndex(*boss) - scene->getChildIndex(*hero); }
    int played(int slot) const {
        int n = 0;
        for (const auto& r : device.records())
            if (r.kind == SoundRecord::Kind::Play && r.sound == "se_" + std::to_string(slot)) ++n;
        return n;
    }
};

}  // namespace tesk::testing

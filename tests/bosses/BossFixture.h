#pragma once
// A battle scene in miniature for the bosses: a quiet root with the sound player, a scene holding the
// hero and the hero target where the battle has them, and a driver that does each frame what the
// battle's per-frame handler on the boss does: freeze while paused, resume once, the pattern step,
// and the attack's landing on the hero target, by its attack box or by a projectile (each landing
// recorded with its power).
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
        heroTarget->name = "tesk_target";
        heroTarget->x = 320;
        heroTarget->y = 600;
        heroTarget->scaleX = 4;
        heroTarget->scaleY = 4.6667;
        heroTarget->visible = false;
        scene->addChild(heroTarget);
        hero = std::make_shared<MovieClip>(
            define("test_boss_hero", R"({"frames": 10, "labels": {"stand": 1, "skill": 5},
                                        "art": [{"rect": [-50, -90, 100, 170], "fill": "#2e5aa8"}]})"));
        hero->stop();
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

    // Makes the boss as the battle does: just above the hero, its projectiles above the hero too,
    // driven from the next frame on.
    template <class Boss>
    std::shared_ptr<Boss> make(const BossData& bossData) {
        auto b = std::make_shared<Boss>(hero, bossData);
        scene->addChildAt(b, static_cast<std::size_t>(scene->getChildIndex(*hero) + 1));
        b->EffectAdd(*scene, *hero);
        boss = b;
        driverScope.onFrame(Callback([this] { drive(); }));
        return b;
    }

    // A boss as after its talk cut-in: entered and started on its right side; the test starts its moves.
    template <class Boss>
    std::shared_ptr<Boss> fight(const char* params, std::vector<std::string> pattern) {
        auto b = make<Boss>(data(params, std::move(pattern)));
        b->InitMove();
        b->BackMove();
        stepping = false;
        return b;
    }
    // A pattern of one row that plays `motion` over and over.
    static std::vector<std::string> only(int motion, int delay) {
        return {std::to_string(motion) + "," + std::to_string(delay) + ",1"};
    }

    // The boss leaves the scene as the battle lets it go: undriven, its projectiles and itself removed,
    // its ObjDelete called.
    void dropBoss() {
        driverScope.clear();
        boss->EffectRemoveChild(*scene);
        scene->removeChild(*boss);
        boss->ObjDelete();
        boss.reset();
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
        if (cutEveryFrame && boss->m_bHitFlag && boss->m_bEffectAttack && boss->EffectDeleteDitection(*cutBox)) ++cuts;
        if (!boss->m_bDamage || techniquePlays) return;
        if (boss->m_bEffectAttack) {
            if (boss->EffectDitection(*heroTarget)) hurts.push_back({rt->frame(), boss->GetDamage()});
        } else if (auto area = boss->getChildByName("hitarea"); area && area->hitTestObject(*heroTarget)) {
            hurts.push_back({rt->frame(), boss->GetDamage()});
            boss->GiveDamageStop();
        }
    }

    // The blade the driver swings at projectiles on every frame while `cutEveryFrame` holds: a box of
    // the battle's size wherever the test puts it; the cuts it made.
    bool cutEveryFrame = false;
    std::shared_ptr<MovieClip> cutBox;
    int cuts = 0;
    // While a special technique plays the battle lets no attack hurt the hero.
    bool techniquePlays = false;
    std::shared_ptr<MovieClip> blade(double x, double y, double scale = 4) {
        auto b = ClipRegistry::create("mc_hit_area");
        b->x = x;
        b->y = y;
        b->scaleX = b->scaleY = scale;
        b->visible = false;
        scene->addChild(b);
        return b;
    }

    // A special technique's hits, as the battle makes them on a boss: each projectile it may destroy
    // (the first `projectiles`), else a full hit when the window is open; how many it destroyed.
    int technique(int projectiles) {
        int destroyed = 0;
        if (!boss->m_bHitFlag) return 0;
        if (boss->m_bEffectAttack) {
            for (int i = 0; i < projectiles; ++i) destroyed += boss->EffectSkillDeleteDitection(i);
        } else if (boss->HitFrameChk()) {
            boss->BossDamageMotion();
        }
        return destroyed;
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
        long long start = 0, arrowFrame = -1, shownFrame = -1, effectFrame = -1, end = -1;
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
            if (m.effectFrame < 0 && boss->m_bEffectAttack) m.effectFrame = rt->frame();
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

    // What a motion must show: its arrow (none for a pass), the label it plays, its window, the power
    // of each landing, the side it leaves the boss on, and its depth against the hero.
    struct ExpectedMove {
        int motion;
        bool arrow;
        double arrowY, arrowRotation;
        std::string label;
        int firstSlashable, lastSlashable;
        std::vector<int> hurtPowers;
        double sideAfter;
        int depth;
    };
    // The move from the boss's right side (x 600 for an arrow), `delay` frames after its pattern step.
    void expectMove(const MoveRecord& m, const ExpectedMove& c, int delay) {
        ASSERT_GE(m.end, 0);
        EXPECT_EQ(m.sideBefore, 640 + 500);
        EXPECT_EQ(m.arrowFrame >= 0, c.arrow);
        if (c.arrow) {
            EXPECT_EQ(m.arrowFrame - m.start, delay);
            EXPECT_EQ(m.arrowX, 600);
            EXPECT_EQ(m.arrowY, c.arrowY);
            EXPECT_NEAR(m.arrowRotation, c.arrowRotation, 1e-9);
            // The attack starts (the boss shows, or its projectiles go out) after the arrow's frames and six more.
            EXPECT_EQ((m.shownFrame >= 0 ? m.shownFrame : m.effectFrame) - m.arrowFrame, 24 + 6);
        }
        EXPECT_EQ(m.label, c.label);
        EXPECT_EQ(m.firstSlashable, c.firstSlashable);
        EXPECT_EQ(m.lastSlashable, c.lastSlashable);
        std::vector<int> powers;
        for (auto& h : m.hurts) powers.push_back(h.power);
        EXPECT_EQ(powers, c.hurtPowers);
        EXPECT_EQ(m.sideAfter, c.sideAfter);
        EXPECT_EQ(m.depth, c.depth);
        EXPECT_FALSE(boss->m_bDamage);
        EXPECT_FALSE(arrowShown());
    }

    // Each motion started afresh by `start` and played from its pattern step to its end.
    void expectEveryMove(const std::function<void(int)>& start, const std::vector<ExpectedMove>& cases, int delay) {
        for (const auto& c : cases) {
            SCOPED_TRACE("motion " + std::to_string(c.motion));
            start(c.motion);
            expectMove(playMove(), c, delay);
            EXPECT_FALSE(boss->m_bEffectAttack);
            dropBoss();
            hurts.clear();
        }
    }

    // What a cut attack ends in: its knock-back animation, and whether that switched the boss's side.
    struct ExpectedKnockBack {
        int motion;
        std::string damage;
        bool switchesSide;
        bool guarded = false;  // the first cut only spends its guard
    };
    // Each attack started afresh by `start`, cut in its window and followed to its end.
    void expectKnockBacks(const std::function<void(int)>& start, const std::vector<ExpectedKnockBack>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE("motion " + std::to_string(c.motion));
            start(c.motion);
            stepping = true;
            toWindow();
            double side = boss->sideX();
            if (c.guarded) {
                ASSERT_EQ(slash(), "guard");
                ticks(15);
            }
            ASSERT_EQ(slash(), "full");
            EXPECT_EQ(knockBack(), c.damage);
            EXPECT_EQ(boss->sideX(), c.switchesSide ? -side : side);
            EXPECT_TRUE(hurts.empty());
            dropBoss();
        }
    }
    // Ticks to the end of the move, noting the knock-back animation it played.
    std::string knockBack() {
        std::string seen;
        stepping = false;
        for (int i = 0; i < 200 && !boss->m_bMoveFlag; ++i) {
            ticks(1);
            if (boss->currentLabel().rfind("damage", 0) == 0) seen = boss->currentLabel();
        }
        EXPECT_TRUE(boss->m_bMoveFlag);
        return seen;
    }

    // Ticks to the first frame on which the battle could cut the boss.
    void toWindow() {
        ASSERT_TRUE(tickUntil([&] { return boss->m_bHitFlag && boss->HitFrameChk(); }));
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

#pragma once
// A battle scene in miniature that drives wave members the way the battle does: made by class
// name, placed, named and put below the hero; moved on every free frame and paused on the
// others; contact, lethal and non-lethal cuts; delete events counted with the member's
// m_bDamage as the wave-end check reads it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/events/GameEvents.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyRegistry.h"
#include "enemies/StringConvert.h"

namespace tesk::testing {

class EnemyFixture : public CoreTest {
protected:
    struct Member {
        std::shared_ptr<EnemyBase> clip;
        Callback drive;
        bool driven = false;
    };

    std::shared_ptr<Sprite> scene = std::make_shared<Sprite>();
    std::shared_ptr<MovieClip> hero, target;
    bool paused = false;
    bool contactChecks = true;
    int contacts = 0;
    int meatSignals = 0;  // steps after which a member asked for a meat item
    int itemsTaken = 0;
    // m_bDamage of the sender when each delete event arrived.
    std::vector<bool> deletes;
    Scope battle;

    void SetUp() override {
        CoreTest::SetUp();
        Global::G_DIFFICULTY_STRING = "Normal";
        define("t_enemy_hero", R"({ "art": [ { "rect": [-40, -80, 80, 160], "fill": "#ffffff" } ] })");
        define("t_enemy_target", R"({ "art": [ { "rect": [-60, -70, 120, 140], "fill": "#ff000040" } ] })");
        hero = std::make_shared<MovieClip>("t_enemy_hero");
        hero->name = "tesk";
        hero->x = 320;
        hero->y = 600;
        target = std::make_shared<MovieClip>("t_enemy_target");
        target->name = "tesk_target";
        target->x = 320;
        target->y = 600;
        scene->addChild(hero);
        scene->addChild(target);
        stage().addChild(scene);
        battle.listen(*scene, GameEvents::DELETE_EVENT, Listener([this](Event& e) {
                          auto* m = dynamic_cast<EnemyBase*>(e.target());
                          deletes.push_back(m && m->m_bDamage);
                      }));
    }
    void TearDown() override {
        battle.clear();
        CoreTest::TearDown();
    }

    // Spawns a member of a pattern row; the kind picks the class as the battle's table does.
    std::shared_ptr<EnemyBase> spawnKind(int kind, int entry, double speed, double percent = 10, int row = 0) {
        return spawn(StringConvert::EnemyNameConvert(kind), kind, entry, speed, percent, row);
    }
    std::shared_ptr<EnemyBase> spawn(const std::string& className, int kind, int entry, double speed,
                                     double percent = 10, int row = 0) {
        auto clip = EnemyRegistry::create(className, entry, speed, percent);
        if (!clip) return nullptr;
        clip->RedSet(kind);
        clip->PosSet(scene.get(), row);
        clip->name = std::to_string(kind) + "_" + std::to_string(row);
        scene->addChildAt(clip, static_cast<std::size_t>(scene->getChildIndex(*hero)));
        auto m = std::make_shared<Member>();
        m->clip = clip;
        std::weak_ptr<Member> weak = m;
        m->drive = Callback([this, weak] {
            if (auto mm = weak.lock()) step(*mm);
        });
        m->driven = true;
        battle.onFrame(m->drive);
        members_.push_back(m);
        return clip;
    }

    // An item as the battle makes one: just above the hero, its flight started, taken on contact.
    template <class Item>
    std::shared_ptr<Item> drop(double x, double y) {
        auto item = std::make_shared<Item>(x, y);
        scene->addChildAt(item, static_cast<std::size_t>(scene->getChildIndex(*hero) + 1));
        item->funcEnemyMove(*target);
        auto m = std::make_shared<Member>();
        m->clip = item;
        std::weak_ptr<Member> weak = m;
        m->drive = Callback([this, weak] {
            if (auto mm = weak.lock()) carry(*mm);
        });
        m->driven = true;
        battle.onFrame(m->drive);
        members_.push_back(m);
        return item;
    }
    bool cutItem(EnemyBase& item) {
        if (!item.m_bHitFlag) return false;
        undrive(item);
        item.TweenRemove();
        return true;
    }

    Member* find(const EnemyBase& clip) {
        for (auto& m : members_)
            if (m->clip.get() == &clip) return m.get();
        return nullptr;
    }
    void undrive(const EnemyBase& clip) {
        if (auto* m = find(clip)) {
            battle.offFrame(m->drive);
            m->driven = false;
        }
    }

    // The battle's blade hit: the hero's attack from the life, then the exit or the recoil.
    bool cut(EnemyBase& clip, double angle = 0, double lastX = 100, double prevX = 90) {
        if (!clip.m_bHitFlag) return false;
        if (clip.LifeChk(Global::G_TESK_ATTACK)) {
            undrive(clip);
            clip.TweenRemove();
            clip.SlashObjectPlay(angle, lastX, prevX);
            return true;
        }
        clip.DurabilityMove();
        return false;
    }

    // The end of the wave: everything still on the scene taken off.
    void clearScene() {
        for (auto& m : members_) {
            undrive(*m->clip);
            if (m->clip->parent() == scene.get()) {
                if (!m->clip->visible) m->clip->ObjDelete();
                scene->removeChild(*m->clip);
            }
        }
    }

    bool touching(const EnemyBase& clip) const { return clip.hitTestObject(*target); }
    Point at(const DisplayObject& d) const { return {d.x, d.y}; }
    // Seconds on the virtual clock, as whole frames.
    void seconds(double s) { ticks(static_cast<int>(s * 30 + 0.5)); }

private:
    void step(Member& m) {
        auto& c = *m.clip;
        if (paused) {
            c.StopMotion();
            return;
        }
        c.visible = true;
        c.funcEnemyMove(*target);
        if (c.m_bItemFlag) ++meatSignals;
        if (contactChecks && c.m_bHitFlag && c.m_bDamage && touching(c)) {
            ++contacts;
            undrive(c);
            c.TweenStop();
            c.EnemyAction();
        }
    }

    void carry(Member& m) {
        auto& c = *m.clip;
        if (paused) {
            c.StopMotion();
            return;
        }
        c.ResumeMotion();
        if (contactChecks && touching(c)) {
            ++itemsTaken;
            undrive(c);
            c.TweenStop();
            c.visible = false;
        }
    }

    std::vector<std::shared_ptr<Member>> members_;
};

}  // namespace tesk::testing

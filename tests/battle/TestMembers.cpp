/*
 * Plays an enemy whose every step a test can predict. Most overrides just set flags or count
 * calls, while two frame callbacks give a cut its length: DurabilityMove starts the recoil and
 * TweenRemove the exit, and each callback counts down and then unhooks itself. The registry builds
 * the members by name, so registerTestMembers has to run before a test asks for one.
 */
#include "TestMembers.h"

#include <cmath>
#include <memory>

#include "enemies/EnemyRegistry.h"
#include "platform/ClipDefinition.h"

namespace tesk::testing {

TestMember::TestMember(int entryNumber, double rowSpeed, double percent, int life, bool walking, int damage)
    : EnemyBase("t_member", percent, 100, damage), entry(entryNumber), speed(rowSpeed), walks(walking) {
    m_iLife = life;
    m_bHitFlag = m_bDamage = true;
    // With exitLeft_ at 10, nine calls return early and the tenth ends the flight. m_bDamage stays
    // set until then.
    exit_ = Callback([this] {
        if (--exitLeft_ > 0) return;
        scope_.offFrame(exit_);
        m_bDamage = false;
        visible = false;
        DispatchDelete();
    });
    recoil_ = Callback([this] {
        if (--recoilLeft_ > 0) return;
        scope_.offFrame(recoil_);
        m_bHitFlag = true;
    });
}

void TestMember::PosSet(DisplayObject*, int) {
    x = 40.0 * entry;
    y = 10.0 * speed;
}

void TestMember::funcEnemyMove(const DisplayObject& target) {
    ++moves;
    if (!walks) return;
    double dx = target.x - x, dy = target.y - y, d = std::hypot(dx, dy);
    // Snapping within one step prevents overshoot and a division by zero on the target. From
    // farther off, an offset of (30, 40) has length 50 and moves the member by (3, 4).
    if (d <= 5) {
        x = target.x;
        y = target.y;
        return;
    }
    x += dx / d * 5;
    y += dy / d * 5;
}

void TestMember::EnemyAction() { struck = true; }

void TestMember::TweenStop() {
    m_bHitFlag = m_bDamage = false;
    DispatchDelete();
}

void TestMember::StopMotion() { ++stops; }

void TestMember::DurabilityMove() {
    ++recoils;
    m_bHitFlag = false;
    recoilLeft_ = RecoilFrames;
    scope_.onFrame(recoil_);
}

void TestMember::TweenRemove() {
    m_bHitFlag = false;
    exiting = true;
    exitLeft_ = ExitFrames;
    scope_.onFrame(exit_);
}

void registerTestMembers() {
    // The static's initializer runs on the first call only, so any fixture may call this again.
    static const bool once = [] {
        ClipLibrary::global().addFromJson("t_member", R"({ "art": [ { "rect": [-20, -20, 40, 40], "fill": "#ff00ff" } ] })");
        auto add = [](const char* name, int life, bool walks, int damage) {
            EnemyRegistry::add(name, [life, walks, damage](int entry, double speed, double percent) {
                return std::static_pointer_cast<EnemyBase>(
                    std::make_shared<TestMember>(entry, speed, percent, life, walks, damage));
            });
        };
        add("t_post", 0, false, 100);
        add("t_tough", 25, false, 100);
        add("t_walker", 0, true, 100);
        add("t_killer", 0, true, 1000);
        return true;
    }();
    (void)once;
}

}  // namespace tesk::testing

/*
 * Holds the factories that build wave members by class name, filled by the registration statics
 * and read when a member is spawned.
 */
#include "enemies/EnemyRegistry.h"

#include <map>

namespace tesk {

namespace {
std::map<std::string, EnemyRegistry::Factory>& table() {
    // Built on first use, so a registration static in any file finds a live table.
    static std::map<std::string, EnemyRegistry::Factory> t;
    return t;
}
}  // namespace

bool EnemyRegistry::add(const std::string& className, Factory factory) {
    table()[className] = std::move(factory);
    return true;
}

std::shared_ptr<EnemyBase> EnemyRegistry::create(const std::string& className, int entry, double speed,
                                                 double percent) {
    auto it = table().find(className);
    return it == table().end() ? nullptr : it->second(entry, speed, percent);
}

}  // namespace tesk

#pragma once
// Wave members made by class name, as the kind table names them, with their pattern row's
// (entry number, speed, percent). Each class is also a clip class of the clip registry, so its
// definition is held against its contract and a plain instance can be made for pictures.
#include <functional>
#include <memory>
#include <string>

#include "enemies/EnemyBase.h"
#include "platform/ClipRegistry.h"

namespace tesk {

class EnemyRegistry {
public:
    using Factory = std::function<std::shared_ptr<EnemyBase>(int entry, double speed, double percent)>;

    static bool add(const std::string& className, Factory factory);
    // Null when no class bears the name.
    static std::shared_ptr<EnemyBase> create(const std::string& className, int entry, double speed, double percent);
};

// Registers a wave member class; the clip registry's plain instance has no entry (it is not placed).
#define TESK_REGISTER_ENEMY(Class, ...)                                                                    \
    static const bool tesk_registered_##Class =                                                            \
        ::tesk::EnemyRegistry::add(#Class,                                                                 \
                                   [](int entry, double speed, double percent) {                           \
                                       return std::static_pointer_cast<::tesk::EnemyBase>(                 \
                                           std::make_shared<Class>(entry, speed, percent));                \
                                   }) &&                                                                   \
        ::tesk::ClipRegistry::add(                                                                         \
            #Class, [] { return std::static_pointer_cast<::tesk::MovieClip>(std::make_shared<Class>(-1, 0, 0)); }, \
            ::tesk::ClipContract{__VA_ARGS__})

}  // namespace tesk

#pragma once
// What happens in a battle: hits, kills, healing, members leaving play, boss motion ends.
#include "core/events/GameEventType.h"

namespace tesk {

class GameEvents : public GameEventType<GameEvents, true> {
public:
    using GameEventType::GameEventType;
    static constexpr const char* SKILL_UP = "vusk_events";
    static constexpr const char* TESK_DAMAGE = "tesk_damage_events";
    static constexpr const char* ENEMY_DEFEATE = "enemy_defeate_events";
    static constexpr const char* BOSS_DAMEAGE = "boss_damage_events";
    static constexpr const char* LIFE_UP = "life_up_events";
    static constexpr const char* DELETE_EVENT = "enemy_delete_events";
    static constexpr const char* BOSS_FINISH_MOTION_EVENT = "boss_finish_motion_events";
    static constexpr const char* BOSS_ATK_FINISH_MOTION_EVENT = "boss_atk_finish_motion_events";
};

}  // namespace tesk

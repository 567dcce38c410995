/*
 * Maps a pattern row's kind to the class name that EnemyRegistry::create looks up.
 */
#include "enemies/StringConvert.h"

#include "core/Global.h"

namespace tesk {

std::string StringConvert::EnemyNameConvert(int kind) {
    switch (kind) {
        case 0:
        case 8:
            // In episode 3 this is "mc_enemy_object3"; a soldier class must be registered under
            // exactly that name.
            return "mc_enemy_object" + std::to_string(Global::G_STORY_EPISODES);
        case 1:
            return "mc_arrow_object";
        case 2:
            return "mc_knife_object";
        case 3:
        case 6:
        case 7:
            return "mc_barrel_object";
        case 4:
            return "mc_moffin_object";
        case 5:
            return "mc_axe_object";
        default:
            return "";
    }
}

}  // namespace tesk

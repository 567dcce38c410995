/*
 * Turns a kind number into the matching combo game by comparing it with the Global mode constants,
 * passing the starting score to its constructor.
 */
#include "combo/ComboGames.h"

#include "combo/mc_iai_object.h"
#include "combo/mc_rengeki_object.h"
#include "combo/mc_shingan_object.h"
#include "core/Global.h"

namespace tesk {

std::shared_ptr<ComboBase> makeComboGame(int kind, int score) {
    if (kind == Global::G_RENGEKI_MODE) return std::make_shared<mc_rengeki_object>(score);
    if (kind == Global::G_IAI_MODE) return std::make_shared<mc_iai_object>(score);
    if (kind == Global::G_SHINGAN_MODE) return std::make_shared<mc_shingan_object>(score);
    return nullptr;
}

}  // namespace tesk

/*
 * Gives each item its clip name, its start height and its life table, and registers all six as
 * clip classes. The movement comes entirely from PickupItem.
 */
#include "enemies/PickupItems.h"

#include "core/tables/OtherParam.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {
constexpr double Above = 150;

// A plain item for pictures and the contract check.
template <class Item>
bool registerItem(const char* className) {
    // The lambda builds the item only when the registry asks for one, so the parameter tables are
    // not read during static initialisation.
    return ClipRegistry::add(
        className, [] { return std::static_pointer_cast<MovieClip>(std::make_shared<Item>(0, 0)); },
        ClipContract{.minFrames = 1, .labels = {}, .children = {}, .minWidth = 30, .minHeight = 30});
}
}  // namespace

mc_apple_object::mc_apple_object(double dropX, double dropY)
    : PickupItem("mc_apple_object", dropX, dropY, Above, &OtherParam::FRUIT_PARAM_ARR) {}
mc_nashi_object::mc_nashi_object(double dropX, double dropY)
    : PickupItem("mc_nashi_object", dropX, dropY, Above, &OtherParam::FRUIT_PARAM_ARR) {}
mc_orange_object::mc_orange_object(double dropX, double dropY)
    : PickupItem("mc_orange_object", dropX, dropY, Above, &OtherParam::FRUIT_PARAM_ARR) {}
mc_onigiri_object::mc_onigiri_object(double dropX, double dropY)
    : PickupItem("mc_onigiri_object", dropX, dropY, Above, &OtherParam::ONIGIRI_PARAM_ARR) {}
// With no rise the meat appears exactly at the drop point.
mc_meat_object::mc_meat_object(double dropX, double dropY)
    : PickupItem("mc_meat_object", dropX, dropY, 0, &OtherParam::MEAT_PARAM_ARR) {}
// A null row skips LifeSumSet, so the life sum stays 0.
mc_coriv_object::mc_coriv_object(double dropX, double dropY) : PickupItem("mc_coriv_object", dropX, dropY, Above, nullptr) {}

// The chain stops at the first add that returns false, and the classes after it would then stay
// unregistered.
static const bool registered = registerItem<mc_apple_object>("mc_apple_object") &&
                               registerItem<mc_nashi_object>("mc_nashi_object") &&
                               registerItem<mc_orange_object>("mc_orange_object") &&
                               registerItem<mc_onigiri_object>("mc_onigiri_object") &&
                               registerItem<mc_meat_object>("mc_meat_object") &&
                               registerItem<mc_coriv_object>("mc_coriv_object");

}  // namespace tesk

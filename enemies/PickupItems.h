#pragma once
// The six pick-up items, made by the battle at the drop point (x, y). The three fruits and the
// rice ball start 150 px above it, the meat on it; the coin heals nothing (the battle adds its
// score).
#include "enemies/PickupItem.h"

namespace tesk {

class mc_apple_object : public PickupItem {
public:
    mc_apple_object(double dropX, double dropY);
};

class mc_nashi_object : public PickupItem {
public:
    mc_nashi_object(double dropX, double dropY);
};

class mc_orange_object : public PickupItem {
public:
    mc_orange_object(double dropX, double dropY);
};

class mc_onigiri_object : public PickupItem {
public:
    mc_onigiri_object(double dropX, double dropY);
};

class mc_meat_object : public PickupItem {
public:
    mc_meat_object(double dropX, double dropY);
};

class mc_coriv_object : public PickupItem {
public:
    mc_coriv_object(double dropX, double dropY);
};

}  // namespace tesk

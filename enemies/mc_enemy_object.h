#pragma once
// The five soldier classes, "mc_enemy_object" followed by the episode: one design (SoldierBase)
// with each class's own picture, frame layout, corner mirroring, red defeat and fly-off exits.
#include "enemies/SoldierBase.h"

namespace tesk {

class mc_enemy_object1 : public SoldierBase {
public:
    mc_enemy_object1(int entry, double speed, double percent);
};

class mc_enemy_object2 : public SoldierBase {
public:
    mc_enemy_object2(int entry, double speed, double percent);
};

class mc_enemy_object3 : public SoldierBase {
public:
    mc_enemy_object3(int entry, double speed, double percent);
};

class mc_enemy_object4 : public SoldierBase {
public:
    mc_enemy_object4(int entry, double speed, double percent);
};

class mc_enemy_object5 : public SoldierBase {
public:
    mc_enemy_object5(int entry, double speed, double percent);
};

}  // namespace tesk

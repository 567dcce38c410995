/*
 * Supplies the numbers that tell the five soldier classes apart; their behaviour lies in
 * SoldierBase. Each constructor hands over one look, and each registration states the frame layout
 * that this look counts on, so the two have to change together.
 */
#include "enemies/mc_enemy_object.h"

#include "enemies/EnemyRegistry.h"

namespace tesk {

namespace {

// Episode 1 flies off a shorter way and lets go of everything when it is gone.
const SoldierLook look1{0, {52, 58, 89}, {12, 19}, 12, true, -100, -80, 740, 720, true};
// The braced numbers are the last frames of animations. Here defeat runs from 19 to 51, defeat_red
// from 52 to 57 and DuMove_Finish from 70 to 88; attack ends on 11 and red_attack on 18, one frame
// before the next label.
const SoldierLook look2{1, {51, 57, 88}, {11, 18}, 11, false, -200, -160, 900, 840, false};
const SoldierLook look3{2, {51, 57, 88}, {11, 18}, 12, false, -200, -160, 900, 840, false};
// The second end frame is 82 because this class has its red defeat last: DuMove_Finish runs from
// 64 to 82 and defeat_red from 83 to 88.
const SoldierLook look4{3, {51, 82, 88}, {11, 18}, 12, true, -200, -160, 900, 840, false};
const SoldierLook look5{4, {51, 57, 88}, {11, 18}, 11, false, -200, -160, 900, 840, false};

// The poses stand on frames 1 to 5; each animation ends on a frame that stops (or stops and hides).
ClipContract soldierContract(int frames, int attack, int redAttack, int defeat, int defeatRed, int duMove,
                             int duMoveFinish) {
    ClipContract c;
    c.minFrames = frames;
    // Equal bounds pin a label to one exact frame.
    c.labels = {{"normal", 1, 1},       {"red", 2, 2},
                {"red_fall", 3, 3},     {"charge", 4, 4},
                {"charge_red", 5, 5},   {"attack", attack, attack},
                {"red_attack", redAttack, redAttack}, {"defeat", defeat, defeat},
                {"defeat_red", defeatRed, defeatRed}, {"DuMove", duMove, duMove},
                {"DuMove_Finish", duMoveFinish, duMoveFinish}};
    c.children = {{"red_mark", 2}};
    c.minWidth = 60;
    c.minHeight = 100;
    return c;
}

}  // namespace

mc_enemy_object1::mc_enemy_object1(int entry, double speed, double percent)
    : SoldierBase("mc_enemy_object1", look1, entry, speed, percent) {}
mc_enemy_object2::mc_enemy_object2(int entry, double speed, double percent)
    : SoldierBase("mc_enemy_object2", look2, entry, speed, percent) {}
mc_enemy_object3::mc_enemy_object3(int entry, double speed, double percent)
    : SoldierBase("mc_enemy_object3", look3, entry, speed, percent) {}
mc_enemy_object4::mc_enemy_object4(int entry, double speed, double percent)
    : SoldierBase("mc_enemy_object4", look4, entry, speed, percent) {}
mc_enemy_object5::mc_enemy_object5(int entry, double speed, double percent)
    : SoldierBase("mc_enemy_object5", look5, entry, speed, percent) {}

TESK_REGISTER_ENEMY(mc_enemy_object1, soldierContract(89, 6, 13, 20, 53, 59, 71));
TESK_REGISTER_ENEMY(mc_enemy_object2, soldierContract(88, 6, 12, 19, 52, 58, 70));
TESK_REGISTER_ENEMY(mc_enemy_object3, soldierContract(88, 6, 12, 19, 52, 58, 70));
// The arguments keep the parameter order, not the frame order: defeat_red at 83 is passed before
// DuMove at 52.
TESK_REGISTER_ENEMY(mc_enemy_object4, soldierContract(88, 6, 12, 19, 83, 52, 64));
TESK_REGISTER_ENEMY(mc_enemy_object5, soldierContract(88, 6, 12, 19, 52, 58, 70));

}  // namespace tesk

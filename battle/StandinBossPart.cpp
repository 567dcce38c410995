/*
 * Moves the boss state on to the finish unless the game is paused.
 */
#include "battle/StandinBossPart.h"

#include "core/Global.h"

namespace tesk {

void StandinBossPart::BossOpe(GameMain&) {
    if (Global::G_PAUSE_FLAG) return;
    Global::G_MAIN_STATE = Global::G_FINISH_MODE;
}

}  // namespace tesk

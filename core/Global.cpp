/*
 * Rewrites the shared fields from the same list that declares them, so reset() also drops what
 * init() stored and init() must run again before the stage is used.
 */
#include "core/Global.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

namespace tesk {

void Global::init(Stage& stage) {
    _stage = &stage;
    G_STAGE_WIDTH = stage.stageWidth();
}

int Global::difficultyIndex(const std::string& difficulty) {
    if (difficulty == G_DIFFICULTY_EASY) return 0;
    if (difficulty == G_DIFFICULTY_NORMAL) return 1;
    if (difficulty == G_DIFFICULTY_HARD) return 2;
    return -1;
}

void Global::reset() {
#define TESK_GLOBAL_RESET(type, name, value) name = value;
    TESK_GLOBAL_FIELDS(TESK_GLOBAL_RESET)
#undef TESK_GLOBAL_RESET
}

}  // namespace tesk

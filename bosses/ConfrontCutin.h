#pragma once
// The confrontation's intro cut-in, one class per stage (`mc_taikou_vaxo`, `mc_taikou_2` ..
// `mc_taikou_5`) with the same frame scripts: its picture child `mc` keeps the stage's frame that
// the battle sent it to, the line `serif` shows on stages 1 and 4 only, and on frame 35 the cut-in
// stops and takes itself off its parent, after which the battle starts the game.
#include "platform/MovieClip.h"

namespace tesk {

class ConfrontCutin : public MovieClip {
public:
    static constexpr int LastFrame = 35;
    // The intro cut-in of a stage (1 to 5; any other stage has stage 1's).
    static const char* classOfStage(int stage);

    explicit ConfrontCutin(const std::string& definition);
};

}  // namespace tesk

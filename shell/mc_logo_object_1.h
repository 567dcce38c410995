#pragma once
// The start-up logos: the game's, then the companion service's, four seconds each; a click skips
// to the end of the one showing. At the end it sends the root to the terms screen on a first run
// or while the terms are not accepted, else on to "init".
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class mc_logo_object_1 : public MovieClip {
public:
    static constexpr int FIRST_LOGO_END = 120, SECOND_LOGO = 121, SECOND_LOGO_END = 240, LAST = 241;
    mc_logo_object_1();

private:
    Scope scope_;
    OneShot skipLogo_, skipVrim_;
};

}  // namespace tesk

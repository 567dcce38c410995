#pragma once
// The closing talk of a story run: two lines, each waiting for a press; at its end it moves the
// story-end clip on to its next frame.
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class mc_cutin_end_object_34 : public MovieClip {
public:
    static constexpr int FIRST_WAIT = 13, SECOND_LINE = 19, SECOND_WAIT = 23, LAST = 95;
    mc_cutin_end_object_34();

private:
    Scope scope_;
    OneShot touch_, touch1_;
};

}  // namespace tesk

#pragma once
// Stands in for the training scene until it is built: it says so, and a tap leaves training the
// way the pause menu does, through the root's "init" back to a new title.
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class StandinTrainingScene : public MovieClip {
public:
    StandinTrainingScene();

private:
    Scope scope_;
};

}  // namespace tesk

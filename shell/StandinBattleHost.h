#pragma once
// Stands in for the battle scene host until the battle is built. Frame 1 says so and a tap sends
// it to frame 4; like the real host, frame 3 (stage cleared) sends the root to "loop", frame 4 to
// "title" and frame 5 to "continue", and each takes the host off the root.
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class StandinBattleHost : public MovieClip {
public:
    static constexpr int CLEARED = 3, BACK_TO_TITLE = 4, CONTINUE = 5;
    StandinBattleHost();

private:
    void leaveFor(const char* rootLabel);
    Scope scope_;
};

}  // namespace tesk

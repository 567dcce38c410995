#pragma once
// The title cut-in before every combo game: it locks the HUD menu button, names the game of
// `Global.COMBO_NUM`, shows its instructions above the bottom band and stops on frame 33 to wait for
// a press on itself, which takes it off its host and frees the menu button. The host starts the game
// when the cut-in leaves it. It plays on through a pause.
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class mc_combo_cutin : public MovieClip {
public:
    static constexpr int TitleFrame = 17;
    static constexpr int InfoHideFrame = 19;
    static constexpr int InfoShowFrame = 20;
    static constexpr int WaitFrame = 33;

    mc_combo_cutin();

private:
    Scope scope_;
    OneShot press_;
};

}  // namespace tesk

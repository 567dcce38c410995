#pragma once
// The HUD's menu button: a touch pauses play and opens the root's pause menu. It shows the cross
// `batu` and refuses touches while the menu is locked; frame 2 is its look while the menu is open.
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class mc_menu_btn : public MovieClip {
public:
    mc_menu_btn();
    ~mc_menu_btn() override;

private:
    void StateCheck();
    void onPress();

    Scope scope_;
    Listener press_;
    Callback stateCheck_;
};

}  // namespace tesk

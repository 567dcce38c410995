#pragma once
// Story mode: the choice of difficulty and the three story high scores.
#include "shell/title/TitleDialog.h"

namespace tesk {

class mc_story_dialog : public TitleDialog {
public:
    mc_story_dialog();

private:
    void onWait() override;
    void DialogLeave() override;
    // Every click inside the dialog, by the name of what was touched.
    void funcBtn(Event& event);

    Listener clickListener_;
};

}  // namespace tesk

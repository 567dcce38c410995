#pragma once
// Stands in for the title scene until it is built: three buttons that set what the title's
// story, endless and training dialogs set and send the root on.
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/TitleScreen.h"

namespace tesk {

class StandinTitle : public MovieClip, public TitleScreen {
public:
    StandinTitle();
    // It shows no adverts.
    void unhookAdmobeChangeEvent() override {}

private:
    void onClick(Event& e);
    Scope scope_;
};

}  // namespace tesk

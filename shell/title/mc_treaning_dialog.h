#pragma once
// Training: the choice of one of the three combo-chance games.
#include <array>

#include "shell/title/TitleDialog.h"

namespace tesk {

class mc_treaning_dialog : public TitleDialog {
public:
    mc_treaning_dialog();

private:
    void onWait() override;
    void DialogLeave() override;
    void ChooseGame(int button, int comboNum);

    std::array<Listener, 3> comboListeners_;
    Listener deleteListener_;
};

}  // namespace tesk

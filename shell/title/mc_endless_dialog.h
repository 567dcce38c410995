#pragma once
// Endless mode: the endless top three and the upload of the best endless score.
#include "shell/title/TitleDialog.h"

namespace tesk {

class mc_endless_dialog : public TitleDialog {
public:
    mc_endless_dialog();

private:
    void onWait() override;
    void DialogLeave() override;

    Listener startListener_, rankingListener_, deleteListener_;
};

}  // namespace tesk

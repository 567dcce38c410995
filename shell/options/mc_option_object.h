#pragma once
// The options dialog: the volume slider, the mute switch `sound_btn` and the terms button `policy`.
// Rest on frame 1, "open" plays to the waiting frame 6, "close" to frame 10, which removes it.
// Its opener saves the settings if it wants them kept (the dialog writes nothing).
#include <memory>

#include "shell/menu/DialogClip.h"
#include "shell/options/Slider.h"

namespace tesk {

class mc_option_object : public DialogClip {
public:
    static constexpr int WAIT_FRAME = 6;
    static constexpr int LAST_FRAME = 10;

    mc_option_object();
    ~mc_option_object() override;

    // Made on the waiting frame; dropped when the dialog closes.
    std::shared_ptr<Slider> slider;
    // The mixer's sound transform as the dialog last set it.
    struct SoundTransform {
        double volume = 1;
    } trans;

private:
    void onWait() override;
    void onRemoved() override { removeSlider(); }
    void onVolume(Event& e);
    void onSoundSwitch();
    void onPolicy();
    void onClose();
    void removeSlider();
    void showSwitch();
    void applyTrans();

    Listener volume_, soundDown_, policyUp_, closeClick_;
};

}  // namespace tesk

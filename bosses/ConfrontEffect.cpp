#include "bosses/ConfrontEffect.h"

#include <memory>

#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

bool add(const char* name, int lastFrame, ConfrontEffect::End end) {
    return ClipRegistry::add(
        name, [name, end] { return std::static_pointer_cast<MovieClip>(std::make_shared<ConfrontEffect>(name, end)); },
        {.minFrames = lastFrame, .labels = {}, .children = {}});
}

const bool registered[] = {
    add("mc_white_wave", 8, ConfrontEffect::End::Hide),
    add("mc_combo_slash", 7, ConfrontEffect::End::Transparent),
    add("mc_early_hibana", 14, ConfrontEffect::End::Hide),
    add("mc_early_hibana_02", 14, ConfrontEffect::End::Hide),
    add("mc_early_circle_548", 6, ConfrontEffect::End::Hide),
};

}  // namespace

ConfrontEffect::ConfrontEffect(const std::string& className, End end) : MovieClip(className) {
    addFrameScript(totalFrames(), [this, end] {
        stop();
        if (end == End::Hide) visible = false;
        else alpha = 0;
    });
}

void ConfrontEffect::replay() {
    visible = true;
    alpha = 1;
    // A goto to the frame it stands on runs nothing, so a replay on frame 1 starts from there by hand.
    if (currentFrame() == 1) {
        play();
        return;
    }
    gotoAndPlay(1);
}

}  // namespace tesk

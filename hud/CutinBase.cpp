/*
 * Turns frame scripts into waits: a stopped frame stores its follow-up and hooks the tap that runs
 * it.
 */
#include "hud/CutinBase.h"

#include "core/sound/SoundControl.h"
#include "shell/menu/RootSound.h"

namespace tesk {

CutinBase::CutinBase(const std::string& definition)
    : MovieClip(definition), tap_(scope_, events::Click, [this] {
          // Moved out of the field first, so the follow-up can set up a new wait without
          // overwriting itself while it runs.
          if (auto then = std::move(then_)) then();
      }) {}

void CutinBase::waitForTap(int frame, std::function<void()> then) {
    addFrameScript(frame, [this, then = std::move(then)] {
        stop();
        then_ = then;
        tap_.hook(*this);
    });
}

void CutinBase::removeOn(int frame) {
    addFrameScript(frame, [this] {
        stop();
        if (auto* holder = parent()) holder->removeChild(*this);
    });
}

void CutinBase::playSound(void (SoundControl::*effect)()) {
    if (auto* sound = soundOf(*this)) (sound->*effect)();
}

}  // namespace tesk

#pragma once
// A clip that plays by itself and stops on some of its frames to wait for a tap: a click anywhere
// on it lets it go on. A paused game stops it; its owner plays it again on the resume unless it
// stands on one of its waiting frames, where only the tap moves it on.
#include <functional>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class SoundControl;

class CutinBase : public MovieClip {
public:
    explicit CutinBase(const std::string& definition);

protected:
    // On `frame` the clip stops and waits; the tap that ends the wait runs `then`.
    void waitForTap(int frame, std::function<void()> then);
    // On `frame` the clip stops and takes itself off its parent: its owner goes on from there.
    void removeOn(int frame);
    void playSound(void (SoundControl::*effect)());

private:
    Scope scope_;
    std::function<void()> then_;
    OneShot tap_;
};

}  // namespace tesk

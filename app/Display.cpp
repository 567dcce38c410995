/*
 * Connects the runtime's draw callback to either a window or an offscreen renderer. A window is
 * presented on every draw, while the offscreen renderer draws only on frames the shot schedule
 * asks for. A screenshot that cannot be written sets the failure flag and asks the runtime to
 * exit.
 */
#include "app/Display.h"

#include <cstdio>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Screenshots.h"
#include "platform/sdl/SdlWindow.h"

namespace tesk {

Display::Display(const Options& opt, Runtime& rt)
    : outDir_(opt.outDir), rt_(rt), shots_{opt.shotAt, opt.shotEvery} {
    if (!opt.headless) window_ = std::make_unique<SdlWindow>(rt, opt.deviceWidth, opt.deviceHeight, "tesk");
    // Headless, the frame is drawn only when a screenshot is due.
    else if (shots_.any())
        offscreen_ = std::make_unique<Renderer>(opt.deviceWidth, opt.deviceHeight);
    if (window_ || offscreen_) rt.setRenderer([this] { draw(); });
}

// The callback captures this, so it is withdrawn before the members go; the runtime must outlive
// this object.
Display::~Display() { rt_.setRenderer(nullptr); }

void Display::draw() {
    bool due = shots_.due(rt_.frame());
    if (window_) window_->present();
    else if (due) offscreen_->draw(rt_.stage());
    if (!due) return;
    std::string error;
    if (!writeShot(window_ ? window_->renderer() : *offscreen_, outDir_, rt_.frame(), error)) {
        std::fprintf(stderr, "tesk: cannot write the screenshot %s\n", error.c_str());
        failed_ = true;
        rt_.requestExit();
    }
}

void Display::beforeTick() {
    if (window_) window_->pumpEvents();
}

void Display::afterTick() {
    if (window_) window_->waitForNextFrame();
}

}  // namespace tesk

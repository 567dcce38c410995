#pragma once
// Where the frames go: the window, or headless screenshots when some are asked for.
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/Runtime.h"
#include "platform/render/Screenshots.h"

namespace tesk {

class SdlWindow;
class Renderer;

class Display {
public:
    // Throws std::runtime_error when a window is wanted and none can be opened.
    Display(const Options& opt, Runtime& rt);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Before each tick: the window's waiting events.
    void beforeTick();
    // After each tick: in the window, the wait for the next 30th of a second.
    void afterTick();
    // A screenshot could not be written (the run was ended).
    bool failed() const { return failed_; }

private:
    void draw();
    std::string outDir_;
    Runtime& rt_;
    ShotSchedule shots_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Renderer> offscreen_;
    bool failed_ = false;
};

}  // namespace tesk

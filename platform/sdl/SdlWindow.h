#pragma once
// The desktop window: shows the device screen scaled to fit the window, and turns the mouse
// (touches arrive as mouse events), keys, focus and closing into the runtime's input. F11 toggles
// full screen.
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/render/Renderer.h"

namespace tesk {

class Runtime;

class SdlWindow {
public:
    // Opens a window of the device screen's size, shrunk to fit the desktop; throws
    // std::runtime_error saying why when there is no display.
    SdlWindow(Runtime& runtime, int deviceWidth, int deviceHeight, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every waiting window event: pointer, keys and focus are queued for the next tick;
    // a close request asks the runtime to exit.
    void pumpEvents();
    // Draws the stage and shows what changed (the whole frame again once the window lost it).
    void present();
    // Sleeps until the next 30th of a second is due (catching up at once when far behind).
    void waitForNextFrame();

    Renderer& renderer() { return renderer_; }
    // The stage point under a point of the window, in window coordinates.
    Point stagePoint(double windowX, double windowY) const;
    unsigned windowId() const;
    void setWindowSize(int width, int height);

private:
    void toggleFullScreen();
    struct Sdl;
    Runtime& rt_;
    Renderer renderer_;
    std::unique_ptr<Sdl> sdl_;
};

}  // namespace tesk

#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Runtime.h"
#include "platform/sdl/FullScreenSupport.h"

namespace tesk {

struct SdlWindow::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool fullScreen = false;
    // Full screen done by stretching the window over its display, where the desktop does not do it;
    // `windowed` is where it goes back to.
    bool stretched = false;
    SDL_Rect windowed{};
    bool showAgain = true;  // the window lost what it showed (first shown, exposed, resized)
    // SDL's software renderer draws into the window's own surface, which keeps its pixels from
    // one present to the next; a GL back buffer does not.
    bool keepsPicture = false;
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();

    ~Sdl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // the last user frees SDL's own state
    }
};

namespace {

[[noreturn]] void sdlFailed(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// The window size that shows the device screen whole on the desktop.
void fitToDesktop(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    double s = std::min({1.0, double(usable.w) / w, double(usable.h) / h});
    w = std::max(1, int(w * s));
    h = std::max(1, int(h * s));
}

// Whether the renderer draws through a GL that rasterises on the CPU (Mesa's llvmpipe and the
// like: a bare X server, a machine without its GPU driver). Showing each frame that way costs a
// dozen milliseconds of CPU over its threads, against about one for SDL's software renderer
// writing straight to the window.
bool drawsGlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned GlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    if (!name) return false;
    std::string gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
           gl.find("Software") != std::string::npos;
}

SDL_Renderer* cheapestRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || !drawsGlOnTheCpu(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own surface, not GL again
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlWindow::SdlWindow(Runtime& runtime, int deviceWidth, int deviceHeight, const std::string& title)
    : rt_(runtime), renderer_(deviceWidth, deviceHeight), sdl_(std::make_unique<Sdl>()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdlFailed("cannot open the window");
    int w = renderer_.width(), h = renderer_.height();
    fitToDesktop(w, h);
    sdl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl_->window) sdlFailed("cannot open the window");
    sdl_->renderer = cheapestRenderer(sdl_->window);
    if (!sdl_->renderer) sdlFailed("cannot draw in the window");
    SDL_RendererInfo info;
    sdl_->keepsPicture = SDL_GetRendererInfo(sdl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_->texture = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      renderer_.width(), renderer_.height());
    if (!sdl_->texture) sdlFailed("cannot draw in the window");
}

SdlWindow::~SdlWindow() = default;

unsigned SdlWindow::windowId() const { return SDL_GetWindowID(sdl_->window); }

void SdlWindow::setWindowSize(int width, int height) { SDL_SetWindowSize(sdl_->window, width, height); }

Point SdlWindow::stagePoint(double windowX, double windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(sdl_->window, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh);
    Point output{windowX * ow / std::max(1, ww), windowY * oh / std::max(1, wh)};
    Fit shown = Fit::showAll(renderer_.width(), renderer_.height(), ow, oh);
    return renderer_.stageFit().toContent(shown.toContent(output));
}

void SdlWindow::pumpEvents() {
    InputRouter& input = rt_.input();
    auto pointer = [&](InputAction::Kind kind, int x, int y) { input.queue(kind, stagePoint(x, y)); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            rt_.requestExit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) pointer(InputAction::Kind::Press, e.button.x, e.button.y);
            else if (e.button.button == SDL_BUTTON_X1) input.queue({InputAction::Kind::Back});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) pointer(InputAction::Kind::Release, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            pointer(InputAction::Kind::Move, e.motion.x, e.motion.y);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                input.queue({InputAction::Kind::Back});
            } else if (e.key.keysym.sym == SDLK_F11) {
                toggleFullScreen();
                sdl_->showAgain = true;
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.queue({InputAction::Kind::FocusOut});
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.queue({InputAction::Kind::FocusIn});
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE) rt_.requestExit();
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                sdl_->showAgain = true;
            break;
        default:
            break;
        }
    }
}

// The window's size in SDL always stays its real size on the screen, which the picture and the
// pointer mapping follow.
void SdlWindow::toggleFullScreen() {
    SDL_Window* w = sdl_->window;
    if (sdl_->stretched) {
        SDL_SetWindowSize(w, sdl_->windowed.w, sdl_->windowed.h);
        SDL_SetWindowPosition(w, sdl_->windowed.x, sdl_->windowed.y);
        sdl_->stretched = false;
    } else if (sdl_->fullScreen) {
        SDL_SetWindowFullscreen(w, 0);
    } else if (desktopDoesFullScreen(w)) {
        SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &display) != 0) return;
        SDL_GetWindowPosition(w, &sdl_->windowed.x, &sdl_->windowed.y);
        SDL_GetWindowSize(w, &sdl_->windowed.w, &sdl_->windowed.h);
        SDL_SetWindowPosition(w, display.x, display.y);
        SDL_SetWindowSize(w, display.w, display.h);
        sdl_->stretched = true;
    }
    sdl_->fullScreen = !sdl_->fullScreen;
}

void SdlWindow::present() {
    renderer_.draw(rt_.stage());
    const BitmapData& frame = renderer_.frame();
    // Only what changed goes to the texture; a frame like the last is not shown again.
    for (const PixelBox& b : renderer_.repainted().boxes()) {
        SDL_Rect changed{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        SDL_UpdateTexture(sdl_->texture, &changed, frame.pixels() + std::ptrdiff_t(b.y0) * frame.width() + b.x0,
                          frame.width() * 4);
    }
    if (renderer_.repainted().empty() && !sdl_->showAgain) return;
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh);
    Fit shown = Fit::showAll(frame.width(), frame.height(), ow, oh);
    SDL_Rect dst{int(std::lround(shown.offsetX)), int(std::lround(shown.offsetY)),
                 int(std::lround(frame.width() * shown.scale)), int(std::lround(frame.height() * shown.scale))};
    if (sdl_->keepsPicture && !sdl_->showAgain && dst.w == frame.width() && dst.h == frame.height()) {
        // Shown pixel for pixel on what the window still has: only the changed boxes are copied.
        for (const PixelBox& b : renderer_.repainted().boxes()) {
            SDL_Rect from{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}, to{dst.x + b.x0, dst.y + b.y0, from.w, from.h};
            SDL_RenderCopy(sdl_->renderer, sdl_->texture, &from, &to);
        }
    } else {
        SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl_->renderer);
        SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, &dst);
    }
    sdl_->showAgain = false;
    SDL_RenderPresent(sdl_->renderer);
}

void SdlWindow::waitForNextFrame() {
    using namespace std::chrono;
    auto now = steady_clock::now();
    sdl_->nextFrame += microseconds(1000000 / Runtime::FramesPerSecond);
    if (sdl_->nextFrame < now - milliseconds(250)) sdl_->nextFrame = now;  // far behind: do not rush to catch up
    std::this_thread::sleep_until(sdl_->nextFrame);
}

}  // namespace tesk

/*
 * Reads a window's real size and pixels from X, through the display connection and window id that
 * the constructor takes from SDL.
 */
#include "XWindowView.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace tesk {

XWindowView::XWindowView(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
}

std::pair<int, int> XWindowView::size() const {
    XWindowAttributes a{};
    XGetWindowAttributes(static_cast<Display*>(display_), window_, &a);
    return {a.width, a.height};
}

unsigned long XWindowView::pixel(int x, int y) const {
    auto* d = static_cast<Display*>(display_);
    XSync(d, False);
    XImage* image = XGetImage(d, window_, x, y, 1, 1, AllPlanes, ZPixmap);
    // All bits set cannot be mistaken for a colour, since a pixel that was read is masked to 24
    // bits below.
    if (!image) return ~0ul;
    unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return p;
}

}  // namespace tesk

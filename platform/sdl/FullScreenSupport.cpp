#include "platform/sdl/FullScreenSupport.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace tesk {

namespace {

int g_xErrors = 0;
int countXError(Display*, XErrorEvent*) {
    ++g_xErrors;
    return 0;
}

// The values of a window's property of 32-bit items (XIDs or atoms); empty when it has none.
std::vector<unsigned long> property(Display* d, Window w, Atom name, Atom type) {
    Atom gotType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, name, 0, 4096, False, type, &gotType, &format, &count, &after, &data) == Success &&
        gotType == type && format == 32 && data)
        out.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return out;
}

bool windowManagerDeclaresFullScreen(Display* d) {
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    Atom supported = XInternAtom(d, "_NET_SUPPORTED", True);
    Atom fullScreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullScreen == None) return false;
    Window root = DefaultRootWindow(d);
    auto wm = property(d, root, check, XA_WINDOW);
    if (wm.size() != 1) return false;
    // A window manager that has quit leaves its root property behind, naming a window that is gone
    // (an X error, counted here instead of ending the program) or no longer names itself.
    XSync(d, False);
    g_xErrors = 0;
    auto previous = XSetErrorHandler(countXError);
    auto self = property(d, wm[0], check, XA_WINDOW);
    XSync(d, False);
    XSetErrorHandler(previous);
    if (g_xErrors > 0 || self != wm) return false;
    auto atoms = property(d, root, supported, XA_ATOM);
    return std::find(atoms.begin(), atoms.end(), fullScreen) != atoms.end();
}

}  // namespace

bool desktopDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return windowManagerDeclaresFullScreen(info.info.x11.display);
}

}  // namespace tesk

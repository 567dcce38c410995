#pragma once
// Whether the desktop takes a window to full screen when asked. On X without a window manager
// (or with one that does not do it) the request changes nothing on the screen, yet SDL would
// take the window for the display's size: the picture would be drawn too large and cut off, and
// presses would land in the wrong place.
struct SDL_Window;

namespace tesk {

// True on X when a running window manager declares full-screen windows, and on desktops other
// than X, where the compositor always decides.
bool desktopDoesFullScreen(SDL_Window* window);

}  // namespace tesk

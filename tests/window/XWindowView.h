#pragma once
// What X itself shows of an SDL window: its real size and pixels, whatever SDL believes. Kept
// apart from the tests because X's headers define names such as None and Status as macros.
#include <utility>

struct SDL_Window;

namespace tesk {

class XWindowView {
public:
    explicit XWindowView(SDL_Window* window);
    bool valid() const { return display_ != nullptr; }
    std::pair<int, int> size() const;
    // 0xRRGGBB at a point of the window, once everything drawn so far has reached X.
    unsigned long pixel(int x, int y) const;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace tesk

// The desktop window on a virtual X display of its own: presses, keys, focus and closing.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "XWindowView.h"
#include "platform/Shape.h"
#include "platform/sdl/SdlWindow.h"

extern char** environ;

namespace tesk {
namespace {

// Xvfb on a free display number, which it picks and reports itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1600x1400x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

class WindowTest : public testing::RuntimeTest {
protected:
    static void SetUpTestSuite() {
        display_ = new VirtualDisplay;
        if (!display_->name().empty()) setenv("DISPLAY", display_->name().c_str(), 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver on the virtual display
        // SDL loads the GL driver and unloads it again; kept loaded, its once-only set-up stays reachable.
        for (const char* lib : {"libGLX_mesa.so.0", "libLLVM-15.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start"; }

    void push(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        window->pumpEvents();
        rt->tick();
    }
    void mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->windowId();
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    void key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->windowId();
        e.key.keysym.sym = code;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->windowId();
        e.window.event = what;
        push(e);
    }

    static VirtualDisplay* display_;
    std::unique_ptr<SdlWindow> window;
};

VirtualDisplay* WindowTest::display_ = nullptr;

TEST_F(WindowTest, APressArrivesAtTheStagePointUnderIt) {
    struct Case {
        int windowW, windowH;
        int x, y;              // in the window
        double stageX, stageY;
    };
    // 720 x 1280 shows the stage at 1.125 with bands of 100 above and below; 800 x 600 shows
    // the device screen at 0.46875 between side bands of 231.25, the stage inside it again.
    const Case cases[] = {
        {720, 1280, 360, 640, 320, 480},
        {720, 1280, 0, 100, 0, 0},
        {720, 1280, 90, 10, 80, -80},  // in the upper band
        {800, 600, 400, 300, 320, 480},
        {800, 600, 400, 0, 320, -88.888889},
        {800, 600, 568, 553, 638.577778, 959.762963},
    };
    double gotX = 0, gotY = 0;
    Listener onPress([&](Event& e) {
        auto& p = static_cast<PointerEvent&>(e);
        gotX = p.stageX;
        gotY = p.stageY;
    });
    stage().addEventListener(events::Press, onPress);
    window = std::make_unique<SdlWindow>(*rt, 720, 1280, "tesk test");
    for (auto& c : cases) {
        window->setWindowSize(c.windowW, c.windowH);
        window->present();
        mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y);
        mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.x, c.y);
        EXPECT_NEAR(gotX, c.stageX, 1e-5) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
        EXPECT_NEAR(gotY, c.stageY, 1e-5) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    }
}

TEST_F(WindowTest, TheWindowShowsTheStageFittedBetweenBands) {
    auto red = std::make_shared<Shape>();
    red->graphics.beginFill(0xff0000);
    red->graphics.drawRect(0, 0, 640, 960);
    stage().addChild(red);
    window = std::make_unique<SdlWindow>(*rt, 720, 1280, "tesk test");
    window->setWindowSize(800, 600);
    window->pumpEvents();
    window->present();
    SDL_Renderer* shown = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    ASSERT_NE(shown, nullptr);
    auto pixel = [&](int x, int y) {
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(shown, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0) << SDL_GetError();
        return p & 0xffffff;
    };
    EXPECT_EQ(pixel(400, 300), 0xff0000u);
    EXPECT_EQ(pixel(100, 300), 0u);  // beside the device screen
    EXPECT_EQ(pixel(400, 20), 0u);   // in the device screen's band above the stage
}

// Xvfb runs no window manager, so nothing answers a full-screen request: the window itself must
// cover the screen, and what X shows and where presses land follow its real size both ways.
TEST_F(WindowTest, FullScreenWithoutAWindowManagerShowsTheWholeStage) {
    auto red = std::make_shared<Shape>();
    red->graphics.beginFill(0xff0000);
    red->graphics.drawRect(0, 0, 640, 960);
    stage().addChild(red);
    Point pressed;
    Listener onPress([&](Event& e) {
        auto& p = static_cast<PointerEvent&>(e);
        pressed = {p.stageX, p.stageY};
    });
    stage().addEventListener(events::Press, onPress);
    window = std::make_unique<SdlWindow>(*rt, 720, 1280, "tesk test");
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->windowId());
    XWindowView x(sdlWindow);
    ASSERT_TRUE(x.valid());
    // Frames as the game runs them, until the window has its size on the screen; SDL must agree.
    auto settle = [&](std::pair<int, int> want) {
        for (int i = 0; i < 100 && x.size() != want; ++i) {
            SDL_Delay(10);
            window->pumpEvents();
            window->present();
        }
        window->pumpEvents();
        window->present();
        int w = 0, h = 0;
        SDL_GetWindowSize(sdlWindow, &w, &h);
        EXPECT_EQ(std::pair(w, h), x.size()) << "SDL's idea of the window";
        return x.size() == want;
    };
    auto pressAt = [&](int px, int py) {
        mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, px, py);
        mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, px, py);
        return pressed;
    };
    ASSERT_TRUE(settle({720, 1280}));

    key(SDLK_F11);
    ASSERT_TRUE(settle({1600, 1400})) << "the window covers the screen";
    // 1600 x 1400 shows the device screen at 1.09375 from x 406.25; the stage inside it at 1.125
    // from y 100 of the device screen, so from (406.25, 109.375) to (1193.75, 1290.625).
    EXPECT_EQ(x.pixel(410, 113), 0xff0000ul) << "the stage's top left corner";
    EXPECT_EQ(x.pixel(1190, 1287), 0xff0000ul) << "the stage's bottom right corner";
    EXPECT_EQ(x.pixel(400, 700), 0ul) << "beside the device screen";
    EXPECT_EQ(x.pixel(800, 105), 0ul) << "in the band above the stage";
    Point centre = pressAt(800, 700), corner = pressAt(1193, 1290);
    EXPECT_NEAR(centre.x, 320, 1e-6);
    EXPECT_NEAR(centre.y, 480, 1e-6);
    EXPECT_NEAR(corner.x, 639.3905, 1e-3);
    EXPECT_NEAR(corner.y, 959.4921, 1e-3);

    key(SDLK_F11);
    ASSERT_TRUE(settle({720, 1280})) << "a second F11 gives the window back its size";
    EXPECT_EQ(x.pixel(5, 105), 0xff0000ul);
    EXPECT_EQ(x.pixel(360, 95), 0ul);
    centre = pressAt(360, 640);
    EXPECT_NEAR(centre.x, 320, 1e-6);
    EXPECT_NEAR(centre.y, 480, 1e-6);
}

// Where the window keeps what it showed, a frame after the first copies only what changed: X
// must show each change where it is, and what did not change must stay as it was.
TEST_F(WindowTest, WhatChangedShowsWhereItIsAndTheRestStays) {
    auto red = std::make_shared<Shape>();
    red->graphics.beginFill(0xff0000);
    red->graphics.drawRect(0, 0, 640, 960);
    stage().addChild(red);
    auto blue = std::make_shared<Shape>();
    blue->graphics.beginFill(0x0000ff);
    blue->graphics.drawRect(0, 0, 40, 40);
    window = std::make_unique<SdlWindow>(*rt, 720, 1280, "tesk test");
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->windowId());
    XWindowView x(sdlWindow);
    ASSERT_TRUE(x.valid());
    // 800 x 1280 shows the device screen pixel for pixel from x 40, the stage at 1.125 from y 100.
    window->setWindowSize(800, 1280);
    for (int i = 0; i < 100 && x.size() != std::pair(800, 1280); ++i) {
        SDL_Delay(10);
        window->pumpEvents();
        window->present();
    }
    ASSERT_EQ(x.size(), std::pair(800, 1280));
    window->pumpEvents();
    window->present();
    auto at = [&](double stageX, double stageY) { return x.pixel(int(40 + stageX * 1.125), int(100 + stageY * 1.125)); };
    ASSERT_EQ(at(120, 120), 0xff0000ul);

    struct Step {
        const char* what;
        bool shown;
        double x, y;
    };
    const Step steps[] = {{"appears", true, 100, 100}, {"moves", true, 400, 500}, {"moves again", true, 380, 520},
                          {"goes", false, 380, 520}};
    Point before{-1, -1};
    for (const Step& step : steps) {
        if (step.shown && !blue->parent()) stage().addChild(blue);
        if (!step.shown) stage().removeChild(*blue);
        blue->x = step.x;
        blue->y = step.y;
        window->present();
        EXPECT_EQ(at(step.x + 20, step.y + 20), step.shown ? 0xfful : 0xff0000ul) << step.what;
        EXPECT_EQ(at(step.x + 2, step.y + 2), step.shown ? 0xfful : 0xff0000ul) << step.what << ": its corner";
        if (before.x >= 0 && std::abs(before.x - step.x) > 40) {
            EXPECT_EQ(at(before.x + 20, before.y + 20), 0xff0000ul) << step.what << ": where it was";
        }
        EXPECT_EQ(at(600, 900), 0xff0000ul) << step.what << ": far from it";
        EXPECT_EQ(x.pixel(20, 640), 0ul) << step.what << ": beside the device screen";
        before = {step.x, step.y};
    }
}

TEST_F(WindowTest, BackKeysFocusAndClosing) {
    window = std::make_unique<SdlWindow>(*rt, 360, 640, "tesk test");
    for (int i = 0; i < 5; ++i) {  // the display's own first focus events come and go
        SDL_Delay(20);
        window->pumpEvents();
        rt->tick();
    }
    int backs = 0, deactivations = 0, activations = 0;
    Listener onKey([&](Event&) { ++backs; });
    Listener onOut([&](Event&) { ++deactivations; });
    Listener onIn([&](Event&) { ++activations; });
    stage().addEventListener(events::KeyDown, onKey);
    rt->app().addEventListener(events::Deactivate, onOut);
    rt->app().addEventListener(events::Activate, onIn);
    key(SDLK_ESCAPE);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10);
    EXPECT_EQ(backs, 2);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(rt->exitRequested());
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(rt->exitRequested());
}

}  // namespace
}  // namespace tesk

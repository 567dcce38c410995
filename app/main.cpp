// tesk: starts the runtime and the game, in a window or headless.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/ClipDefinition.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/headless/InputScript.h"
#include "platform/sound/NullSoundDevice.h"
#include "platform/sound/SdlSoundDevice.h"
#include "platform/render/BitmapLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshots.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/DesktopNativeExtension.h"
#include "platform/services/ServiceAccess.h"
#include "shell/RootScene.h"

using namespace tesk;

int main(int argc, char** argv) {
    Options opt;
    InputScript input;
    try {
        opt = parseOptions(argc, argv);
        if (!opt.inputFile.empty()) input = InputScript::load(opt.inputFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tesk: %s\n%s", e.what(), UsageText);
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText, stdout);
        return 0;
    }
    for (auto& err : ClipLibrary::global().loadFolder(shippedFolder("assets/clips")))
        std::fprintf(stderr, "tesk: %s\n", err.c_str());
    for (auto& err : BitmapLibrary::global().loadFolder(shippedFolder("assets/bitmaps")))
        std::fprintf(stderr, "tesk: %s\n", err.c_str());

    services::install(std::make_shared<PackageFiles>(opt.packageDir.empty() ? PackageFiles::defaultFolder()
                                                                            : opt.packageDir));
    services::install(std::make_shared<PrivateStorage>(opt.saveDir.empty() ? PrivateStorage::defaultFolder()
                                                                           : opt.saveDir));

    Runtime rt;
    rt.random().seed(opt.seed);
    if (!opt.traceFile.empty() && !rt.trace().open(opt.traceFile)) {
        std::fprintf(stderr, "tesk: cannot write the trace file %s\n", opt.traceFile.c_str());
        return 2;
    }
    rt.input().onBackDefault = [&rt] { rt.requestExit(); };

    // The services game code reaches through platform/services/ServiceAccess.h; let go before the runtime.
    struct ServicesUninstall {
        ~ServicesUninstall() { services::uninstallAll(); }
    } servicesUninstall;
    std::shared_ptr<UrlOpener> opener;
    if (opt.headless) opener = std::make_shared<RecordingUrlOpener>();
    else opener = std::make_shared<SystemUrlOpener>();
    services::install(opener);
    services::install(std::make_shared<HttpClient>(rt));
    services::install(std::shared_ptr<NativeExtension>(
        std::make_shared<DesktopNativeExtension>(services::privateStorage(), *opener)));
    auto device = std::make_shared<DeviceFacts>();
    device->osName = systemOsName();
    device->screenWidth = opt.deviceWidth;
    device->screenHeight = opt.deviceHeight;
    services::install(device);
    auto lifecycle = std::make_shared<AppLifecycle>(rt);
    services::install(lifecycle);
    lifecycle->started();

    // Sound: the mixer in a window, the recording null device headless or without an audio device.
    SoundLibrary sounds;
    for (auto& err : sounds.loadFolder(shippedFolder("assets/sounds"))) std::fprintf(stderr, "tesk: %s\n", err.c_str());
    std::unique_ptr<SoundDevice> sound;
    if (!opt.headless) {
        try {
            sound = std::make_unique<SdlSoundDevice>(rt, sounds);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tesk: %s; playing without sound\n", e.what());
        }
    }
    if (!sound) sound = std::make_unique<NullSoundDevice>(rt, std::move(sounds));

    // The game: the root scene boots on the first tick and owns every screen after that.
    auto root = std::make_shared<RootScene>();
    rt.stage().addChild(root);

    std::unique_ptr<SdlWindow> window;
    if (!opt.headless) {
        try {
            window = std::make_unique<SdlWindow>(rt, opt.deviceWidth, opt.deviceHeight, "tesk");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tesk: %s (try --headless)\n", e.what());
            return 1;
        }
    }
    // Headless, the frame is drawn only when a screenshot is due.
    ShotSchedule shots{opt.shotAt, opt.shotEvery};
    std::unique_ptr<Renderer> offscreen;
    if (!window && shots.any()) offscreen = std::make_unique<Renderer>(opt.deviceWidth, opt.deviceHeight);
    Renderer* renderer = window ? &window->renderer() : offscreen.get();
    bool shotFailed = false;
    if (renderer) {
        rt.setRenderer([&] {
            bool due = shots.due(rt.frame());
            if (window) window->present();
            else if (due) renderer->draw(rt.stage());
            std::string error;
            if (due && !writeShot(*renderer, opt.outDir, rt.frame(), error)) {
                std::fprintf(stderr, "tesk: cannot write the screenshot %s\n", error.c_str());
                shotFailed = true;
                rt.requestExit();
            }
        });
    }

    // In the window the game runs until it is closed, unless told otherwise.
    long long frames = opt.frames.value_or(window ? -1 : 30 * 60);
    while ((frames < 0 || rt.frame() < frames) && !rt.exitRequested()) {
        if (window) window->pumpEvents();
        input.queueFrame(rt.frame() + 1, rt.input());
        rt.tick();
        if (window) window->waitForNextFrame();
    }
    return shotFailed ? 1 : 0;
}

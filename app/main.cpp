// tesk: starts the runtime and the game, in a window or headless.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/Display.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/FolderOptions.h"
#include "app/Options.h"
#include "app/RequiredClips.h"
#include "app/Services.h"
#include "app/Sound.h"
#include "platform/ClipDefinition.h"
#include "platform/Paths.h"
#include "platform/Printable.h"
#include "platform/Runtime.h"
#include "platform/headless/InputScript.h"
#include "platform/render/BitmapLibrary.h"
#include "shell/RootScene.h"

using namespace tesk;

int main(int argc, char** argv) {
    Options opt;
    try {
        opt = parseOptions(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tesk: %s\n%s", e.what(), UsageText);
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText, stdout);
        return 0;
    }
    InputScript input;
    try {
        checkFolderOptions(opt);
        if (!opt.inputFile.empty()) input = InputScript::load(opt.inputFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tesk: %s\n", e.what());
        return 2;
    }
    for (auto& err : ClipLibrary::global().loadFolder(shippedFolder("assets/clips")))
        std::fprintf(stderr, "tesk: %s\n", err.c_str());
    for (auto& err : BitmapLibrary::global().loadFolder(shippedFolder("assets/bitmaps")))
        std::fprintf(stderr, "tesk: %s\n", err.c_str());
    if (auto problems = requiredClipProblems(); !problems.empty()) {
        for (auto& p : problems) std::fprintf(stderr, "tesk: cannot start: %s\n", p.c_str());
        return 1;
    }
    installFileServices(opt);

    Runtime rt;
    rt.random().seed(opt.seed);
    if (!opt.traceFile.empty() && !rt.trace().open(opt.traceFile)) {
        std::fprintf(stderr, "tesk: cannot write the trace file %s\n", printable(opt.traceFile).c_str());
        return 2;
    }
    rt.input().onBackDefault = [&rt] { rt.requestExit(); };
    InstalledServices services(opt, rt);
    auto sound = makeSoundDevice(rt, opt.headless);

    // The game: the root scene boots on the first tick and owns every screen after that.
    auto root = std::make_shared<RootScene>();
    rt.stage().addChild(root);

    std::unique_ptr<Display> display;
    try {
        display = std::make_unique<Display>(opt, rt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tesk: %s (try --headless)\n", e.what());
        return 1;
    }

    std::unique_ptr<AutoplayBot> bot;
    if (opt.autoplay) bot = std::make_unique<AutoplayBot>(rt, *opt.autoplay);
    // Headless, a bot's run without --frames ends when it has played its mode; given frames to fill,
    // it plays its mode again.
    auto botDone = [&] { return bot && bot->done() && opt.headless && !opt.frames; };

    // In the window the game runs until it is closed, unless told otherwise.
    long long frames = opt.runFrames();
    while ((frames < 0 || rt.frame() < frames) && !rt.exitRequested() && !rt.trace().failed() && !botDone()) {
        display->beforeTick();
        if (bot && bot->done() && opt.frames) bot = std::make_unique<AutoplayBot>(rt, *opt.autoplay);
        if (bot) bot->step();
        input.queueFrame(rt.frame() + 1, rt.input());
        rt.tick();
        display->afterTick();
    }
    // A trace or a screenshot that is missing lines or frames is not a run that went well.
    if (rt.trace().failed())
        std::fprintf(stderr, "tesk: cannot write the trace file %s; the run was ended\n",
                     printable(opt.traceFile).c_str());
    return display->failed() || rt.trace().failed() ? 1 : 0;
}

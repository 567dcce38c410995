/*
 * Registers one class under five clip names, so that a stage number picks a name and the registry
 * builds the clip from it. The frame scripts look up their children when they run, not at
 * construction, and pass over one that is not there.
 */
#include "bosses/ConfrontCutin.h"

#include <memory>

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

constexpr const char* Names[] = {"mc_taikou_vaxo", "mc_taikou_2", "mc_taikou_3", "mc_taikou_4", "mc_taikou_5"};

bool registerAs(const char* name) {
    return ClipRegistry::add(
        name, [name] { return std::static_pointer_cast<MovieClip>(std::make_shared<ConfrontCutin>(name)); },
        {.minFrames = ConfrontCutin::LastFrame, .labels = {}, .children = {{"mc", 1}, {"serif", 4}, {"serif", 6}}});
}

const bool registered[] = {registerAs(Names[0]), registerAs(Names[1]), registerAs(Names[2]), registerAs(Names[3]),
                           registerAs(Names[4])};

}  // namespace

const char* ConfrontCutin::classOfStage(int stage) { return Names[stage >= 1 && stage <= 5 ? stage - 1 : 0]; }

ConfrontCutin::ConfrontCutin(const std::string& definition) : MovieClip(definition) {
    addFrameScript(1, [this] {
        if (auto picture = child<MovieClip>("mc")) picture->stop();
    });
    // The contract asks for `serif` on both frames 4 and 6, so the same script runs on each. The
    // stage is read at that moment: 4 shows the line, 3 hides it.
    auto showLine = [this] {
        int stage = Global::G_STORY_EPISODES;
        if (auto line = getChildByName("serif")) line->visible = stage == 1 || stage == 4;
    };
    addFrameScript(4, showLine);
    addFrameScript(6, showLine);
    addFrameScript(LastFrame, [this] {
        stop();
        if (auto* holder = parent()) holder->removeChild(*this);
    });
}

}  // namespace tesk

/*
 * Registers the battle's replayable effects by class name and gives each its behaviour through
 * frame scripts. A Kind lists the frames that stop and hide the clip, whether it waits on frame 1,
 * and an optional sound for frame 2. The registry's factory copies the Kind into every clip it
 * makes; replay then shows the clip and sends it to its starting frame, and the scripts do the
 * rest.
 */
#include "battle/PooledEffect.h"

#include <algorithm>
#include <memory>

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {
bool add(const std::string& name, PooledEffect::Kind kind, ClipContract contract) {
    // The clip must reach its last hide frame, or that script could not run. hideFrames must not
    // be empty, since the largest element is dereferenced.
    contract.minFrames = std::max(contract.minFrames, *std::max_element(kind.hideFrames.begin(), kind.hideFrames.end()));
    return ClipRegistry::add(
        name, [name, kind] { return std::static_pointer_cast<MovieClip>(std::make_shared<PooledEffect>(name, kind)); },
        std::move(contract));
}

const bool registered = [] {
    // Each pattern ends on its own hide frame: slash_ptn2 starts on 9 and hides on 15, before
    // slash_ptn3 on 16.
    add("mc_normal_slash", {{8, 15, 23}},
        {.labels = {{"slash_ptn1", 2, 2}, {"slash_ptn2", 9, 9}, {"slash_ptn3", 16, 16}}, .children = {}});
    add("mc_effect_doka", {{26}}, {});
    add("mc_effect_text", {{26}, true, [](SoundControl& s) { s.Don_Se_Play(); }}, {});
    add("mc_text_effect_zuba", {{14}}, {});
    add("mc_text_effect_zubaba", {{16}}, {});
    add("mc_kearu_anim", {{18}}, {});
    add("mc_doru_anim", {{20}}, {});
    // The level banner is made stopped and played on from wherever it stands.
    add("mc_skill_info_anim_1", {{35}, false}, {.labels = {}, .children = {{"skill", 1}}});
    registerStillClip("mc_skill_info_level", {.minFrames = 3, .labels = {}, .children = {}});
    return true;
}();
}  // namespace

PooledEffect::PooledEffect(const std::string& className, const Kind& kind) : MovieClip(className) {
    if (kind.waitsOnFirst) addFrameScript(1, [this] { stop(); });
    for (int last : kind.hideFrames)
        addFrameScript(last, [this] {
            stop();
            visible = false;
        });
    if (kind.sound)
        addFrameScript(2, [this, sound = kind.sound] {
            // Looked up when the frame plays, not at construction; without a sound control the
            // effect runs silently.
            if (auto* s = soundOf(*this)) sound(*s);
        });
}

void PooledEffect::replay() {
    visible = true;
    // A goto to the frame it stands on would run nothing, so a replay on frame 2 restarts by hand.
    if (currentFrame() == 2) gotoAndStop(1);
    gotoAndPlay(2);
}

void PooledEffect::replay(const std::string& label) {
    visible = true;
    // Stepping to frame 1 first makes the goto a real change of frame, as in replay().
    if (frameLabel() == label) gotoAndStop(1);
    gotoAndPlay(label);
}

}  // namespace tesk

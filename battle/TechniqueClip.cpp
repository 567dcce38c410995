/*
 * Registers one clip class per technique level and attaches its sounds and its ending as frame
 * scripts. The level passed by the factory picks both the sound and the way the clip ends.
 */
#include "battle/TechniqueClip.h"

#include <memory>

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"

namespace tesk {

namespace {
constexpr const char* Classes[] = {"mc_default_cutin_anim", "mc_quarn", "mc_zephan"};

const bool registered = [] {
    for (int level = 1; level <= 3; ++level) {
        std::string name = Classes[level - 1];
        // The clip must be long enough for its last script: 63 frames for level 3, 59 for the
        // others.
        ClipRegistry::add(
            name,
            [name, level] { return std::static_pointer_cast<MovieClip>(std::make_shared<TechniqueClip>(name, level)); },
            {.minFrames = level == 3 ? TechniqueClip::WHIRLWIND_LAST : TechniqueClip::REMOVES_AT, .labels = {}, .children = {}});
    }
    return true;
}();
}  // namespace

// The range check guards the array: level 1 reads index 0, level 3 index 2, and 0 or 4 gives an
// empty name.
std::string TechniqueClip::classOfLevel(int level) { return level >= 1 && level <= 3 ? Classes[level - 1] : ""; }

TechniqueClip::TechniqueClip(const std::string& className, int level) : MovieClip(className), level_(level) {
    addFrameScript(CUTIN_SE, [this] {
        if (auto* s = soundOf(*this)) s->Tesk_Cutin_Se_Play();
    });
    addFrameScript(HITS_FROM, [this] {
        auto* s = soundOf(*this);
        // With no sound control the technique plays on silently.
        if (!s) return;
        if (level_ == 1) s->Vusk_Se_Play();
        else if (level_ == 2) s->Quarn_Se_Play();
        else s->Zephan_Se_Play();
    });
    if (level_ == 3) {
        addFrameScript(WHIRLWIND_LAST, [this] { stop(); });
    } else {
        addFrameScript(REMOVES_AT, [this] {
            stop();
            // A clip without a parent just stays stopped on this frame.
            if (auto* p = parent()) p->removeChild(*this);
        });
    }
}

}  // namespace tesk

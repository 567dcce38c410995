/*
 * Plays a sound on each listed frame and, on the last one, moves the parent clip's timeline on.
 * The parent has to be standing still meanwhile, since nothing here holds it back.
 */
#include "bosses/FinishButtonIntro.h"

#include <memory>

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"

namespace tesk {

namespace {

// Has to equal FinishTechnique::StrokeFrame, whose script starts the stroke game.
constexpr int StrokeFrame = 22;

bool add(const char* name, std::vector<int> soundFrames, int lastFrame) {
    return ClipRegistry::add(
        name,
        [name, soundFrames, lastFrame] {
            return std::static_pointer_cast<MovieClip>(std::make_shared<FinishButtonIntro>(name, soundFrames, lastFrame));
        },
        {.minFrames = lastFrame, .labels = {}, .children = {}});
}

// The sounds come four frames apart, one for each button: five buttons add a fifth on frame 17.
const bool registered[] = {add("mc_finish_btn_above_573", {1, 5, 9, 13}, 24),
                           add("mc_finish_btn_above2_598", {1, 5, 9, 13}, 28),
                           add("mc_finish_btn_above4_644", {1, 5, 9, 13, 17}, 28)};

}  // namespace

FinishButtonIntro::FinishButtonIntro(const std::string& definition, const std::vector<int>& soundFrames, int lastFrame)
    : MovieClip(definition) {
    for (int f : soundFrames)
        addFrameScript(f, [this] {
            if (auto* sound = soundOf(*this)) sound->Cutin_Se_1_Play();
        });
    addFrameScript(lastFrame, [this] {
        stop();
        // A parent that is no MovieClip has no timeline to send on, and is left alone.
        if (auto* technique = dynamic_cast<MovieClip*>(parent())) technique->gotoAndPlay(StrokeFrame);
    });
}

}  // namespace tesk

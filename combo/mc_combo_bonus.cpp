/*
 * Builds the bonus banner of the combo games and registers the contracts of its parts. The
 * constructor sets the caption and the digits once, so a banner shows one bonus for life; two
 * frame scripts then give the sound and end the showing.
 */
#include "combo/mc_combo_bonus.h"

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {

const char* const Places[] = {"one", "two", "three", "four", "five"};

// Made with its bonus by the games, never by name; the entries carry the contracts.
const bool registered = [] {
    ClipRegistry::add("mc_combo_bonus", [] { return std::shared_ptr<MovieClip>(); },
                      {mc_combo_bonus::LastFrame, {}, {{"base", 1}, {"base", mc_combo_bonus::LastFrame}}});
    ClipContract::Child children[] = {{"txt", 1}, {"one", 1}, {"two", 1}, {"three", 1}, {"four", 1}, {"five", 1}};
    registerStillClip("mc_combo_bonus_base", {1, {}, {std::begin(children), std::end(children)}});
    registerStillClip("mc_combo_bonus_txt", {3, {{"rengeki", 1, 1}, {"iai", 2, 2}, {"shingan", 3, 3}}, {}});
    return true;
}();

}  // namespace

mc_combo_bonus::mc_combo_bonus(int bonus, const std::string& kind) : MovieClip("mc_combo_bonus") {
    if (auto base = child<Container>("base")) {
        if (auto txt = base->child<MovieClip>("txt")) txt->gotoAndStop(kind);
        int rest = bonus < 0 ? 0 : bonus;
        // Digits are taken from the units up, digit d standing on frame d + 1. A bonus of 12500
        // gives 0, 0, 5, 2, 1 for "one" to "five"; 500 gives 0, 0, 5, 0 with "five" hidden. A
        // negative bonus shows as zeros.
        for (int place = 0; place < 5; ++place, rest /= 10)
            if (auto digit = base->child<MovieClip>(Places[place])) {
                digit->gotoAndStop(rest % 10 + 1);
                if (place == 4) digit->visible = bonus >= 10000;
            }
    }
    addFrameScript(SoundFrame, [this] {
        if (!parent()) return;
        if (auto* sound = soundOf(*this)) sound->Ready_Fight_Se_Play();
    });
    addFrameScript(LastFrame, [this] {
        stop();
        visible = false;
    });
}

}  // namespace tesk

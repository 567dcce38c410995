/*
 * Chooses the layout when frame 1 runs, from the global game mode: story mode hides three digits
 * and moves `one`, endless mode passes the stage counter to ReadyStageNumSet. Other modes leave
 * the digits as the definition has them.
 */
#include "hud/StageNumberClip.h"

#include <array>
#include <string>

#include "core/Global.h"

namespace tesk {

ClipContract StageNumberClip::contract() { return {1, {}, {{"sou", 1}, {"hund", 1}, {"ten", 1}, {"one", 1}}}; }

StageNumberClip::StageNumberClip(const std::string& definition, std::optional<double> storyX, double singleDigitX)
    : MovieClip(definition), storyX_(storyX), singleDigitX_(singleDigitX) {
    addFrameScript(1, [this] {
        stop();
        if (Global::G_MODE_STATE == Global::G_STORY_MODE) storyLayout();
        else if (Global::G_MODE_STATE == Global::G_ENDLESS_MODE) ReadyStageNumSet(Global::G_ENDLESS_STAGE_NUM);
    });
}

// The units digit shows the episode by itself.
void StageNumberClip::storyLayout() {
    auto one = getChildByName("one");
    auto hund = getChildByName("hund");
    for (const char* place : {"sou", "hund", "ten"})
        if (auto d = getChildByName(place)) d->visible = false;
    if (!one) return;
    // A given story position wins over the place of `hund`; with neither, `one` stays where it is.
    if (storyX_) one->x = *storyX_;
    else if (hund) one->x = hund->x;
}

void StageNumberClip::ReadyStageNumSet(int n) {
    // The layout moves digits relative to where they stand, so a second pass would shift them
    // again.
    if (n < 0 || laidOut_) return;
    std::string digits = std::to_string(n);
    if (digits.size() > 4) return;
    std::array<std::shared_ptr<MovieClip>, 4> clip{child<MovieClip>("sou"), child<MovieClip>("hund"),
                                                   child<MovieClip>("ten"), child<MovieClip>("one")};
    for (auto& c : clip)
        if (!c) return;
    // Set only once all four digits are found, so a call that came too early can be repeated.
    laidOut_ = true;
    auto& [sou, hund, ten, one] = clip;
    // Frame 1 of a digit clip stands for 0, so '7' goes to frame 8.
    auto show = [](MovieClip& d, char digit) { d.gotoAndStop(digit - '0' + 1); };
    switch (digits.size()) {
        case 1:
            sou->visible = hund->visible = ten->visible = false;
            one->x = singleDigitX_;
            show(*one, digits[0]);
            break;
        case 2:
            sou->visible = hund->visible = false;
            // `one` must take the place of `ten` before `ten` moves on to that of `hund`.
            one->x = ten->x;
            ten->x = hund->x;
            show(*ten, digits[0]);
            show(*one, digits[1]);
            break;
        case 3:
            sou->visible = false;
            // The three digits keep their spacing and move 23 units left together, into part of
            // the room the hidden `sou` leaves.
            for (auto* d : {hund.get(), ten.get(), one.get()}) d->x -= 23;
            show(*hund, digits[0]);
            show(*ten, digits[1]);
            show(*one, digits[2]);
            break;
        default:
            for (std::size_t i = 0; i < 4; ++i) show(*clip[i], digits[i]);
            break;
    }
}

}  // namespace tesk

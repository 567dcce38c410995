/*
 * Captions that choose their picture by the current stage. Each name is registered with a table of
 * five picks; when the clip's frame 1 script runs, it looks up Global::G_STORY_EPISODES there and
 * stays, jumps, plays on or hides. The stage must therefore be set before that script runs.
 */
#include "bosses/ConfrontCaption.h"

#include <algorithm>
#include <memory>

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

using Kind = ConfrontCaption::Pick::Kind;
constexpr ConfrontCaption::Pick stays{}, hidden{Kind::Hidden, 1};
constexpr ConfrontCaption::Pick stands(int f) { return {Kind::Stands, f}; }
constexpr ConfrontCaption::Pick plays(int f) { return {Kind::Plays, f}; }

bool add(const char* name, const ConfrontCaption::Table& table, bool stopsOnFrame2) {
    int frames = 1;
    // The contract has to reach the furthest frame a pick jumps to: the first technique name picks
    // frames 2 and 3, so it needs 3; a hidden pick counts as 1.
    for (auto& pick : table) frames = std::max(frames, pick.frame);
    return ClipRegistry::add(
        name,
        [name, table, stopsOnFrame2] {
            return std::static_pointer_cast<MovieClip>(std::make_shared<ConfrontCaption>(name, table, stopsOnFrame2));
        },
        {.minFrames = frames, .labels = {}, .children = {}});
}

// The three "anim" captions choose a picture only on the rapid-tap stages; the first technique name
// shows only on the two stages whose intro cut-in shows its line.
const bool registered[] = {
    add("mc_taikou_anim_1_535", {stands(2), stands(3), stays, stands(4), stays}, true),
    add("mc_taikou_anim2_537", {stands(2), stands(3), stays, stands(4), stays}, false),
    add("mc_taikou_anim4_536", {plays(2), plays(3), stays, plays(4), stays}, true),
    add("mc_taikou_skillname_1_518", {stands(2), hidden, hidden, stands(3), hidden}, false),
    add("mc_taikou_skillname_2_519", {stands(2), stands(3), stands(4), stands(5), stands(6)}, false),
};

}  // namespace

ConfrontCaption::ConfrontCaption(const std::string& definition, const Table& table, bool stopsOnFrame2)
    : MovieClip(definition) {
    addFrameScript(1, [this, table] {
        stop();
        int stage = Global::G_STORY_EPISODES;
        // Without an entry the caption rests on frame 1, already stopped.
        if (stage < 1 || stage > 5) return;
        const Pick& pick = table[std::size_t(stage - 1)];
        switch (pick.kind) {
            case Pick::Kind::Stays: break;
            case Pick::Kind::Stands: gotoAndStop(pick.frame); break;
            case Pick::Kind::Plays: gotoAndPlay(pick.frame); break;
            case Pick::Kind::Hidden: visible = false; break;
        }
    });
    // Halts a Plays pick of frame 2 there, while a pick of frame 3 or 4 starts beyond this stop
    // and plays on.
    if (stopsOnFrame2) addFrameScript(2, [this] { stop(); });
}

}  // namespace tesk

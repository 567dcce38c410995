/*
 * The constructor decides the path from G_CONTINUE_NUM: the prompt waits stopped on frame 9 for a
 * button, while the caption path plays straight to frame 25 and waits for a tap. Both ends remove
 * the clip from its parent, and the holder reads `flag` to tell them apart.
 */
#include "hud/mc_gameover_object.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_gameover_object, .minFrames = mc_gameover_object::LastFrame,
                   .labels = {{"continue", mc_gameover_object::ContinuedFrame + 1, mc_gameover_object::CaptionFrame - 1},
                              {"gameover", mc_gameover_object::ContinuedFrame + 1, mc_gameover_object::CaptionFrame},
                              {"next_scene", mc_gameover_object::CaptionFrame + 1, mc_gameover_object::LastFrame}},
                   .children = {{"yes", 9}, {"no", 9}, {"cont_num", 9}});

mc_gameover_object::mc_gameover_object()
    : MovieClip("mc_gameover_object"), tap_(scope_, events::Click, [this] { gotoAndPlay("next_scene"); }) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(ContinuedFrame, [this] { removeSelf(); });
    // The tap is hooked only here, so touches during the prompt or the run-up cannot skip the
    // caption.
    addFrameScript(CaptionFrame, [this] {
        stop();
        tap_.hook(*this);
    });
    addFrameScript(LastFrame, [this] { removeSelf(); });

    // With no continues left the boss's kept life is dropped and the buttons are never hooked.
    if (Global::G_CONTINUE_NUM <= 0) {
        Global::G_CONTINUE_BOSS_LIFE = 0;
        gotoAndPlay("gameover");
        return;
    }
    // Must come before the lookups below, because the buttons and the count exist from frame 9.
    gotoAndStop("continue");
    // The count picks the frame, so 3 continues left shows frame 3.
    if (auto count = child<MovieClip>("cont_num")) count->gotoAndStop(Global::G_CONTINUE_NUM);
    yes_ = Listener([this](Event&) { choose(true); });
    no_ = Listener([this](Event&) { choose(false); });
    if (auto yes = getChildByName("yes")) scope_.listen(*yes, events::Release, yes_);
    if (auto no = getChildByName("no")) scope_.listen(*no, events::Release, no_);
}

// Once one button is chosen neither takes another touch.
void mc_gameover_object::choose(bool continues) {
    if (auto yes = getChildByName("yes")) scope_.unlisten(*yes, events::Release, yes_);
    if (auto no = getChildByName("no")) scope_.unlisten(*no, events::Release, no_);
    flag = continues;
    // `yes` plays from 2 and is removed on 8, before the prompt's frames; `no` starts at 9 and
    // runs on to the caption.
    continues ? gotoAndPlay(2) : gotoAndPlay("gameover");
}

void mc_gameover_object::removeSelf() {
    stop();
    if (auto* holder = parent()) holder->removeChild(*this);
}

}  // namespace tesk

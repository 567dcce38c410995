/*
 * Runs the overlay from two sides. Frame scripts handle sounds and visibility and raise marks;
 * CountFrame, called each frame once AnimeStart has registered it, acts on the marks and counts
 * score_ up to the fixed total_. countEnd then brings in the next button, whose click plays
 * "finish" up to the removal on the last frame. Without AnimeStart the marks are not acted on and
 * the button stays hidden.
 */
#include "hud/mc_result_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"
#include "shell/menu/RootSound.h"
#include "shell/title/DigitDisplay.h"

namespace tesk {

namespace {

// Only its contract: the battle makes the overlay with a score and a bonus, never by name.
const bool registered = ClipRegistry::add(
    "mc_result_object", [] { return std::shared_ptr<MovieClip>(); },
    {mc_result_object::LastFrame,
     {{"stopper", mc_result_object::StopperFrame, mc_result_object::StopperFrame},
      {"finish", mc_result_object::StopperFrame + 1, mc_result_object::LastFrame - 1}},
     {{"base", 1},
      {"bonus_mc", 56},
      {"score_mc", 56},
      {"bonus_mc", mc_result_object::LastFrame},
      {"score_mc", mc_result_object::LastFrame},
      {"next_btn", mc_result_object::StopperFrame}}});

// What the stage carries on: score and bonus, stored as a whole number that is never negative.
int carried(int score, double bonus) {
    // Adding in double keeps a large sum from overflowing before the clamp: 2000000000 + 500000000
    // becomes 2147483647. A NaN or infinite bonus counts as 0, and the cast drops the fraction.
    double total = double(score) + (std::isfinite(bonus) ? bonus : 0);
    return static_cast<int>(std::clamp(total, 0.0, double(std::numeric_limits<int>::max())));
}

}  // namespace

mc_result_object::mc_result_object(int score, double bonus)
    : MovieClip("mc_result_object"), score_(score), total_(carried(score, bonus)), next_(scope_, events::Click, [this] {
          gotoAndPlay("finish");
      }) {
    // Taken back from the total, so the two shown numbers add up to what is carried: score 1200
    // and bonus 250.9 give total 1450 and bonus 250.
    bonus_ = total_ - score_;
    Global::G_MIN_SCORE = total_;

    auto show = [this](const char* child, bool on) {
        if (auto node = getChildByName(child)) node->visible = on;
    };
    addFrameScript(1, [this, show] {
        show("base", false);
        drawMark_ = countMark_ = false;
    });
    addFrameScript(2, [show] { show("base", true); });
    addFrameScript(39, [show] { show("base", true); });
    for (int f : {12, 48, 65})
        addFrameScript(f, [this] {
            if (auto* sound = soundOf(*this)) sound->Result_Se_Play();
        });
    addFrameScript(56, [this] { drawMark_ = true; });
    addFrameScript(StopperFrame, [this, show] {
        stop();
        // A skip pressed on frame 1 jumps over the scripts that show the base, so it is shown here
        // too.
        show("base", true);
        show("next_btn", false);
        countMark_ = true;
        stopperReached_ = true;
    });
    addFrameScript(LastFrame, [this] {
        stop();
        if (auto* holder = parent()) holder->removeChild(*this);
    });

    press_ = Listener([this](Event&) { onPress(); });
    scope_.listen(*this, events::Press, press_);
    count_ = Callback([this] { CountFrame(); });
}

mc_result_object::~mc_result_object() { loopSound(false); }

void mc_result_object::AnimeStart() {
    if (auto* root = RootScene::of(*this)) sound_ = root->m_sSoundControl;
    if (auto sound = sound_.lock()) sound->StopBgm();
    scope_.onFrame(count_);
}

void mc_result_object::onPress() {
    // stopperReached_ stays true once set, so a later press cannot rewind the timeline. During the
    // count a press only lifts score_ to the total, and the next unpaused CountFrame finishes.
    if (!stopperReached_) gotoAndStop("stopper");
    else if (counting_) score_ = total_;
}

void mc_result_object::CountFrame() {
    if (Global::G_PAUSE_FLAG) {
        loopSound(false);
        restartLoop_ = true;
        // Leaving before the marks are read keeps them raised for the first frame after the pause.
        return;
    }
    if (restartLoop_) {
        restartLoop_ = false;
        loopSound(true);
    }
    if (drawMark_) {
        drawMark_ = false;
        draw(bonus_, score_);
    }
    // The same call goes on to the first step. A bonus of 200 is counted in steps of 80, 80 and
    // 40, and the fourth call ends the count.
    if (countMark_) {
        countMark_ = false;
        draw(bonus_, score_);
        counting_ = true;
        loopSound(true);
    }
    if (!counting_) return;
    if (score_ < total_) {
        int step = std::min(CountStep, total_ - score_);
        score_ += step;
        bonus_ = total_ - score_;
        draw(bonus_, score_);
        return;
    }
    countEnd();
}

void mc_result_object::countEnd() {
    scope_.offFrame(count_);
    counting_ = false;
    loopSound(false);
    if (auto sound = sound_.lock()) sound->Result_Ji_Play();
    bonus_ = 0;
    score_ = total_;
    draw(0, Global::G_MIN_SCORE);
    if (auto next = child<MovieClip>("next_btn")) {
        next->visible = true;
        next->play();
        next_.hook(*next);
    }
}

void mc_result_object::draw(int bonus, int score) {
    auto into = [this](const char* panel, int value) {
        auto holder = child<Container>(panel);
        auto digits = holder ? holder->child<Container>("score") : nullptr;
        if (digits) ScorePaddedSet(*digits, value);
    };
    into("bonus_mc", bonus);
    into("score_mc", score);
}

void mc_result_object::loopSound(bool on) {
    auto sound = sound_.lock();
    // An unchanged state is ignored, so a paused CountFrame may ask for silence on every frame.
    if (!sound || on == looping_) return;
    looping_ = on;
    on ? sound->Result_Score_Se_Play() : sound->StopLoopSE();
}

}  // namespace tesk

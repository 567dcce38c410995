#pragma once
// A player that plays through the same input path as a person. Each frame it looks at the display
// tree as the last tick left it and queues the next tick's presses, moves and releases in stage
// coordinates: it accepts the terms, chooses its mode on the title, passes the first-play page,
// cuts the live wave members nearest the hero, the boss in its windows and the projectiles it
// throws, taps through talk cut-ins, plays the combo chances (rengeki, iai, shingan), the confrontations and the
// finishing technique, sets off a technique when the skill button shows one ready, continues while
// continues remain, taps through the result and the story end, and is done once its run is over
// and the title is back. On the endless stage it is told to fall on, it stops cutting. In training
// it plays TrainingRounds games and leaves through the pause menu's back-to-title. After each battle
// it prints how fast it ran.
#include <chrono>
#include <memory>
#include <string>

#include "app/autoplay/AutoplayMode.h"
#include "app/autoplay/BossPlayer.h"
#include "app/autoplay/ConfrontPlayer.h"
#include "app/autoplay/IaiPlayer.h"
#include "app/autoplay/RengekiPlayer.h"
#include "app/autoplay/ShinganPlayer.h"
#include "platform/DisplayObject.h"
#include "platform/Runtime.h"

namespace tesk {

class MovieClip;

class AutoplayBot {
public:
    // Training games played to their end before the bot leaves training.
    static constexpr int TrainingRounds = 3;

    AutoplayBot(Runtime& rt, AutoplayMode mode);

    void step();
    bool done() const { return phase_ == Phase::Done; }
    int battles() const { return battles_; }

private:
    enum class Phase { BeforeRun, InRun, Done };
    enum class Stroke { None, Pressed, Moved };

    MovieClip* rootScene() const;
    void trackBattle(MovieClip* host);
    void answerAlert(Container& alert);
    void chooseOnTitle(Container& title);
    void play(Container& host);
    bool playCombo(Container& host);
    void playTraining(MovieClip& root, Container& scene);
    std::shared_ptr<DisplayObject> liveTarget(Container& host, int* count = nullptr) const;
    void startStroke(const std::shared_ptr<DisplayObject>& target);
    void continueStroke();

    void press(Point p);
    void move(Point p);
    void release(Point p);
    void tap(Point p);
    void tap(const DisplayObject& node);

    Runtime& rt_;
    AutoplayMode mode_;
    ConfrontPlayer confront_;
    RengekiPlayer rengeki_;
    IaiPlayer iai_;
    ShinganPlayer shingan_;
    BossPlayer boss_;
    Phase phase_ = Phase::BeforeRun;
    int wait_ = 0;  // frames to let pass before the next tap

    Stroke stroke_ = Stroke::None;
    std::weak_ptr<DisplayObject> target_;
    Point pressedAt_;

    // Training: the last game seen, how many games have been seen.
    std::weak_ptr<DisplayObject> trainingGame_;
    int trainingGames_ = 0;

    const MovieClip* host_ = nullptr;
    int battles_ = 0;
    long long hostFrom_ = 0;
    std::chrono::steady_clock::time_point hostWall_;
};

}  // namespace tesk

#pragma once
// The stage result after a finishing technique: the stage score and the clear bonus, counted 80
// points a frame from the bonus into the score, then the next button. Building it sets the score
// carried into the next stage (`Global.G_MIN_SCORE` = score + bonus, never below 0). A press during
// the intro skips to the count ("stopper", frame 87); a press during the count ends it. A pause
// freezes the count and silences its loop. After the next button the overlay takes itself off its
// parent on frame 96.
#include <memory>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class SoundControl;

class mc_result_object : public MovieClip {
public:
    static constexpr int StopperFrame = 87;
    static constexpr int LastFrame = 96;
    static constexpr int CountStep = 80;

    mc_result_object(int score, double bonus);
    ~mc_result_object() override;

    // Stops the music and starts the count, which waits for the timeline's marks.
    void AnimeStart();

    int shownScore() const { return score_; }
    int shownBonus() const { return bonus_; }
    bool counting() const { return counting_; }

private:
    void CountFrame();
    void countEnd();
    void draw(int bonus, int score);
    void onPress();
    void loopSound(bool on);

    int score_, bonus_, total_;
    bool drawMark_ = false, countMark_ = false, stopperReached_ = false;
    bool counting_ = false, restartLoop_ = false, looping_ = false;
    std::weak_ptr<SoundControl> sound_;
    Scope scope_;
    Callback count_;
    Listener press_;
    OneShot next_;
};

}  // namespace tesk

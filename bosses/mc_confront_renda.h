#pragma once
// The rapid-tap confrontation of stages 1, 2 and 4. The beaten boss's pressure drops from the top
// of the screen to the middle and sinks toward the hero; every tap pushes it back up while the
// hero and the background shake. After four seconds of play the game is won when the pressure
// stands above the safe line. Paused, it holds everything and ignores taps.
#include <memory>

#include "bosses/ConfrontBase.h"
#include "bosses/FrozenClips.h"

namespace tesk {

class ConfrontEffect;

class mc_confront_renda : public ConfrontBase {
public:
    static constexpr double LimitLine = 480;
    static constexpr double SafeLine = 370;
    static constexpr double TopStop = 40;
    static constexpr double DropStep = 40;
    static constexpr int Seconds = 4;

    explicit mc_confront_renda(Container& scene);

    // What tests and the bot read.
    double effectY() const;
    bool playing() const { return playing_; }
    int secondsLeft() const { return m_iTimeCount; }
    double sinkValue() const { return m_nSink; }
    double pushValue() const { return m_nPush; }
    const std::shared_ptr<MovieClip>& tapTarget() const { return m_mRenda; }

private:
    void EnterStep();
    void PlayStep();
    void Shake();
    void Tap();
    void End();
    void leave() override;
    void putBack();

    std::shared_ptr<MovieClip> mEffect, m_mPressEffect, m_mRenda;
    std::shared_ptr<ConfrontEffect> m_mWave;
    std::shared_ptr<DisplayObject> m_mTesk, m_mBg;
    Point m_pTeskPos, m_pBgPos;
    double m_nSink = 0, m_nPush = 0;
    int m_iTimeCount = Seconds, m_iFrameCount = 0;
    int m_iShakePhase = 0;
    int m_iShakeBase = 10;
    bool playing_ = false;
    FrozenClips held_;
    Callback enter_, play_;
    Listener tap_;
};

}  // namespace tesk

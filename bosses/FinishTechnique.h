#pragma once
// The finishing technique of a stage, one class per stage (`mc_vessa`, `mc_vessa2` .. `mc_vessa5`)
// with one mechanism. After its intro the clip waits on frame 21 for its button intro, which sends
// it to frame 22: there the player drags a finger through the numbered buttons in order while a
// digit counts down from 5 to 0. Lifting the finger keeps the chain, which goes on from the last
// button reached; a wrong button shakes the root scene for ten ticks and restarts the chain.
// Reaching the last button plays the technique and ends on its end frame with `flag` 2; at the
// time-out the screen fades to black, the clip takes itself off its parent and reports 1.
//
// Taken off its parent (back to the title, or its own time-out), the clip stops everything it
// started, and a running shake puts the root scene back where it was; so does a clip left off the
// stage with its battle, or dropped.
#include <memory>
#include <vector>

#include "bosses/FrozenClips.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Shape.h"

namespace tesk {

class FinishTechnique : public MovieClip {
public:
    struct StageValues {
        int buttons;
        bool touchAreaChild;  // the button's child `mc` takes the finger, not its whole picture
        int finishSound;      // frame of Finish_Se_Play
        int endFrame;         // the success frame, held by the owner
    };
    static constexpr int IntroWaitFrame = 21, StrokeFrame = 22, FlagZeroFrame = 27;
    static constexpr int CutinSoundFrame = 33, SkillSoundFrame = 46;
    static constexpr int Seconds = 5, TicksPerDigit = 30, ShakeTicks = 10;
    static constexpr double LineWidth = 25, FadeStep = 0.07, ShakeDarken = 0.1;

    // The clip of a stage (1 to 5; any other stage has stage 1's) and its values.
    static const char* classOfStage(int stage);
    static const StageValues& values(int stage);

    FinishTechnique(const std::string& definition, const StageValues& values);
    ~FinishTechnique() override;

    // Read by the owner: 4, 0, 3, 0, then 2 on the end frame or 1 after the time-out.
    int flag = 0;
    // Where the clip stops by itself: the owner neither stops nor plays it there on a pause.
    bool standsWaiting() const;
    int endFrame() const { return values_.endFrame; }

    // What tests and the bot read.
    int count = 0;
    int timer = Seconds;
    int frameCount = 0;
    bool m_on = false;
    double btn_posX = 0, btn_posY = 0;
    int random1 = 30, random2 = 29;
    int m_iNowBtnNum = 0;
    int m_iNextBtnNum = 1;
    const std::vector<std::shared_ptr<MovieClip>>& buttons() const { return m_aBtnArray; }
    // The part of a button that takes the finger.
    std::shared_ptr<DisplayObject> touchArea(int number) const;
    bool shaking() const { return shakeTick_ > 0; }
    std::shared_ptr<DisplayObject> blackout() const { return getChildByName("blackout"); }

    // Input and the steps of the stroke game.
    void touch();
    void funcMove(Point finger);
    void touchUp();
    bool BtnCorrectChk(int number) const { return number == m_iNextBtnNum; }
    void posSet(const MovieClip& button);
    void BossShake();
    void BtnFailure();
    void CountTimer();

private:
    void StrokeStart();
    void ShakeTick();
    void Success();
    void TimeOut();
    void LineStyles();
    void DrawLoose(Point to);
    void DrawFixed(int from, int to);
    void listenInput(bool on);
    void leave();
    void rootHome();
    Point buttonPoint(int number) const;
    std::shared_ptr<MovieClip> button(int number) const;
    void trace(const char* outcome) const;

    StageValues values_;
    std::vector<std::shared_ptr<MovieClip>> m_aBtnArray;
    std::shared_ptr<Shape> shape, shape2;
    // The root scene that the shake moves.
    std::weak_ptr<DisplayObject> mBoss;
    Point rootHome_;
    int shakeTick_ = 0;
    FrozenClips held_;
    Scope scope_;
    Callback count_, shake_;
    Listener press_, move_, release_, removed_;
};

}  // namespace tesk

#pragma once
// The stage number of the ready banner (`Timeline_494`) and of the result and game-over screens
// (`mc_stage_str_273`): four digit children `sou`, `hund`, `ten`, `one`, left to right. In story
// mode only `one` shows, the episode; in endless mode the stage counter, laid out by its length.
#include <optional>

#include "platform/MovieClip.h"

namespace tesk {

class StageNumberClip : public MovieClip {
public:
    // A single digit stands at `singleDigitX`; in story mode `one` moves to `storyX`, or to
    // where `hund` stands when there is none.
    StageNumberClip(const std::string& definition, std::optional<double> storyX, double singleDigitX);

    // Lays out n once; a negative n or one of five digits or more changes nothing.
    void ReadyStageNumSet(int n);

private:
    void storyLayout();

    std::optional<double> storyX_;
    double singleDigitX_;
    bool laidOut_ = false;
};

class Timeline_494 : public StageNumberClip {
public:
    Timeline_494();
};

class mc_stage_str_273 : public StageNumberClip {
public:
    mc_stage_str_273();
};

}  // namespace tesk

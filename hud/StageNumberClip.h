#pragma once
// A stage number in a banner or an overlay: four digit children `sou`, `hund`, `ten`, `one`, left
// to right. In story
// mode only `one` shows, the episode; in endless mode the stage counter, laid out by its length.
#include <optional>

#include "platform/ClipRegistry.h"
#include "platform/MovieClip.h"

namespace tesk {

class StageNumberClip : public MovieClip {
public:
    // What its code needs of a definition.
    static ClipContract contract();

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

}  // namespace tesk

#pragma once
// Rengeki's '?' strip: one slot per arrow of the row (slots `one` to `ten`), each a '?' until its
// arrow is flicked right (the slot shows the arrow's direction) or missed (a cross).
#include <memory>

#include "platform/MovieClip.h"

namespace tesk {

class mc_rengeki_hatena : public MovieClip {
public:
    static constexpr int SlotCount = 10;
    // Slot frames: "wait" stands on 1, "success" plays 2 to 9, "miss" 10 to 17.
    static constexpr int SuccessEnd = 9, MissEnd = 17;

    mc_rengeki_hatena();

    // Slots one to three always, slot k (4 to 10) only for a row of at least k arrows; all on "wait".
    void SetHatenaVisible(int arrows);
    // Slot 0 to 9 shows the direction of an arrow turned to `arrowRotation`.
    void HatenaSuccess(int slot, double arrowRotation);
    void HatenaFailed(int slot, double arrowRotation);

    std::shared_ptr<MovieClip> slot(int index) const;
};

}  // namespace tesk

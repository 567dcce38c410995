/*
 * Shows how each arrow of a row turned out, in a strip of ten small clips found by child name.
 * SetHatenaVisible readies the strip for a new row and must run first, because it puts the slots
 * back on "wait"; HatenaSuccess and HatenaFailed then send one slot to its result. A slot's frame
 * is the only record of its result. An index out of range or a missing slot is passed over.
 */
#include "combo/mc_rengeki_hatena.h"

#include "combo/RengekiFlick.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {

const char* const SlotNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

std::vector<ClipContract::Child> slotChildren() {
    std::vector<ClipContract::Child> out;
    for (const char* name : SlotNames) out.push_back({name, 1});
    return out;
}

const bool registered = [] {
    ClipRegistry::add(
        "mc_rengeki_hatena_slot",
        [] {
            auto slot = std::make_shared<MovieClip>("mc_rengeki_hatena_slot");
            // Frame 9 ends "success" and frame 17 ends "miss"; without the first stop a hit would
            // run on into the cross.
            for (int f : {1, mc_rengeki_hatena::SuccessEnd, mc_rengeki_hatena::MissEnd})
                slot->addFrameScript(f, [s = slot.get()] { s->stop(); });
            slot->stop();
            return slot;
        },
        {mc_rengeki_hatena::MissEnd,
         {{"wait", 1, 1}, {"success", 2, 2}, {"miss", mc_rengeki_hatena::SuccessEnd + 1, mc_rengeki_hatena::SuccessEnd + 1}},
         {{"allow", 2}, {"allow", mc_rengeki_hatena::SuccessEnd}}});
    // The eight direction pictures, up first and turning clockwise.
    registerStillClip("mc_rengeki_hatena_allow", {.minFrames = 8, .labels = {}, .children = {}});
    return true;
}();

}  // namespace

TESK_REGISTER_CLIP(mc_rengeki_hatena, 1, {}, slotChildren());

mc_rengeki_hatena::mc_rengeki_hatena() : MovieClip("mc_rengeki_hatena") { stop(); }

std::shared_ptr<MovieClip> mc_rengeki_hatena::slot(int index) const {
    return index >= 0 && index < SlotCount ? child<MovieClip>(SlotNames[index]) : nullptr;
}

void mc_rengeki_hatena::SetHatenaVisible(int arrows) {
    for (int k = 1; k <= SlotCount; ++k)
        if (auto s = slot(k - 1)) {
            s->visible = k <= 3 || arrows >= k;
            s->gotoAndStop("wait");
        }
}

void mc_rengeki_hatena::HatenaSuccess(int index, double arrowRotation) {
    auto s = slot(index);
    if (!s) return;
    s->gotoAndStop("success");
    int type = RengekiFlick::typeOfRotation(arrowRotation);
    // Looked up after the jump to "success", since the contract has the picture only from frame 2
    // on. A rotation that matches no direction falls back to frame 5, down.
    if (auto picture = s->child<MovieClip>("allow"))
        picture->gotoAndStop(type == RengekiFlick::None ? 5 : RengekiFlick::Directions[type].stripFrame);
    s->play();
}

void mc_rengeki_hatena::HatenaFailed(int index, double /*arrowRotation*/) {
    if (auto s = slot(index)) s->gotoAndPlay("miss");
}

}  // namespace tesk

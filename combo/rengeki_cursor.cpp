/*
 * Registers the clip's labels and scripts the frames where the playhead must stand or turn back,
 * so a caller only jumps to a label and reads busy() to learn whether a reaction still shows.
 */
#include "combo/rengeki_cursor.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(rengeki_cursor, rengeki_cursor::SuccessEnd,
                   {{"normal", 1, 1},
                    {"ok", 2, 2},
                    {"input", rengeki_cursor::OkEnd + 1, rengeki_cursor::OkEnd + 1},
                    {"success", rengeki_cursor::InputEnd + 1, rengeki_cursor::InputEnd + 1}},
                   {});

rengeki_cursor::rengeki_cursor() : MovieClip("rengeki_cursor") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(OkEnd, [this] { stop(); });
    for (int end : {InputEnd, SuccessEnd})
        addFrameScript(end, [this] {
            // Leaving the reaction's label is what makes busy() false again.
            gotoAndStop("normal");
            rotation = 0;
        });
}

bool rengeki_cursor::busy() const {
    std::string label = currentLabel();
    return label == "input" || label == "success";
}

}  // namespace tesk

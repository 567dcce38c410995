/*
 * A dialog supplies onWait and, if needed, onRemoved, and the scripts set here drive the rest. The
 * constructor and contract must be given the same two frame numbers, or the labels will not match
 * the scripts.
 */
#include "shell/menu/DialogClip.h"

namespace tesk {

DialogClip::DialogClip(const std::string& definitionName, int waitFrame, int lastFrame)
    : MovieClip(definitionName) {
    removed_ = Listener([this](Event&) {
        onRemoved();
        m_scope.clear();
    });
    addFrameScript(1, [this] { stop(); });
    addFrameScript(waitFrame, [this] {
        // Hooked at every opening, because clearing m_scope drops this listener too.
        m_scope.listen(*this, events::Removed, removed_);
        onWait();
        stop();
    });
    addFrameScript(lastFrame, [this] {
        stop();
        if (parent()) parent()->removeChild(*this);
    });
}

DialogClip::~DialogClip() = default;

ClipContract DialogClip::contract(int waitFrame, int lastFrame, const std::vector<std::string>& children) {
    // With waitFrame 10 and lastFrame 20, "open" covers 2 to 9 and "close" 11 to 19.
    ClipContract c{.minFrames = lastFrame,
                   .labels = {{"open", 2, waitFrame - 1}, {"close", waitFrame + 1, lastFrame - 1}},
                   .children = {}};
    for (auto& child : children) c.children.push_back({child, waitFrame});
    return c;
}

}  // namespace tesk

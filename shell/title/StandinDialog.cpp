/*
 * Builds a three-frame clip in code: it rests on frame 1, and when played from "open" on frame 2
 * it reaches frame 3, where it stops and leaves its parent.
 */
#include "shell/title/StandinDialog.h"

namespace tesk {

namespace {

std::shared_ptr<const ClipDefinition> standinDefinition(const std::string& className) {
    auto def = std::make_shared<ClipDefinition>();
    def->name = className;
    def->frames = 3;
    def->labels = {{"open", 2}};
    return def;
}

}  // namespace

StandinDialog::StandinDialog(const std::string& className) : MovieClip(standinDefinition(className)) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(3, [this] {
        stop();
        if (auto* from = parent()) from->removeChild(*this);
    });
}

}  // namespace tesk

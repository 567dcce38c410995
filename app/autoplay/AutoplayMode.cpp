#include "app/autoplay/AutoplayMode.h"

#include <stdexcept>

namespace tesk {

AutoplayMode AutoplayMode::parse(const std::string& text) {
    AutoplayMode m;
    if (text.empty() || text == "story:Easy") return m;
    if (text == "story:Normal") {
        m.difficultyButton = "normal";
        return m;
    }
    if (text == "story:Hard") {
        m.difficultyButton = "hard";
        return m;
    }
    if (text == "endless") {
        m.kind = Kind::Endless;
        return m;
    }
    if (text == "training:rengeki" || text == "training:iai" || text == "training:shingan")
        throw std::runtime_error("--autoplay cannot play " + text + ": the bot does not play the training games yet");
    throw std::runtime_error("--autoplay plays story:Easy, story:Normal, story:Hard or endless, not \"" + text + "\"");
}

std::string AutoplayMode::name() const {
    if (kind == Kind::Endless) return "endless";
    if (difficultyButton == "normal") return "story:Normal";
    if (difficultyButton == "hard") return "story:Hard";
    return "story:Easy";
}

}  // namespace tesk

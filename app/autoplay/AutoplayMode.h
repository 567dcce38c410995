#pragma once
// What `--autoplay[=MODE]` plays: story at a difficulty, or endless. Training modes exist on the
// title but their games are not built, so the bot refuses them.
#include <string>

namespace tesk {

struct AutoplayMode {
    enum class Kind { Story, Endless };
    Kind kind = Kind::Story;
    // The story dialog's button: "easy", "normal" or "hard".
    std::string difficultyButton = "easy";

    // "story:Easy" (the default when `text` is empty), "story:Normal", "story:Hard", "endless";
    // throws std::runtime_error naming the mode otherwise.
    static AutoplayMode parse(const std::string& text);
    std::string name() const;
};

}  // namespace tesk

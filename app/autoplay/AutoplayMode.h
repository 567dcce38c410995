#pragma once
// What `--autoplay[=MODE]` plays: story at a difficulty, or endless. The bot does not play the
// training games yet, so it refuses their modes.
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

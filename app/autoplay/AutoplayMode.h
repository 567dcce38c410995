#pragma once
// What `--autoplay[=MODE]` plays: story at a difficulty, endless, or one of the training games.
#include <string>

namespace tesk {

struct AutoplayMode {
    enum class Kind { Story, Endless, Training };
    Kind kind = Kind::Story;
    // The story dialog's button: "easy", "normal" or "hard".
    std::string difficultyButton = "easy";
    // The training game: "rengeki", "iai" or "shingan".
    std::string trainingGame;

    // "story:Easy" (the default when `text` is empty), "story:Normal", "story:Hard", "endless",
    // "training:rengeki", "training:iai", "training:shingan"; throws std::runtime_error naming the
    // mode otherwise.
    static AutoplayMode parse(const std::string& text);
    std::string name() const;
    // The training dialog's button for the game: "combo_1" to "combo_3".
    std::string trainingButton() const;
};

}  // namespace tesk

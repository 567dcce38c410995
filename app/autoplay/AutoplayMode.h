#pragma once
// What `--autoplay[=MODE]` plays: story at a difficulty, endless, or one of the training games.
//
// Endless has no continues and, played well, no end: "endless:N" has the bot lay down its blade on
// the N-th stage, so that the run ends there in a game over and the top three take it.
#include <string>

namespace tesk {

struct AutoplayMode {
    enum class Kind { Story, Endless, Training };
    Kind kind = Kind::Story;
    // The story dialog's button: "easy", "normal" or "hard".
    std::string difficultyButton = "easy";
    // The training game: "rengeki", "iai" or "shingan".
    std::string trainingGame;
    // Endless: the stage on which the bot stops cutting (0: it plays on while it can).
    int fallOnStage = 0;

    // "story:Easy" (the default when `text` is empty), "story:Normal", "story:Hard", "endless",
    // "endless:N" (N from 1 to 9999), "training:rengeki", "training:iai", "training:shingan"; throws
    // std::runtime_error naming the mode otherwise.
    static AutoplayMode parse(const std::string& text);
    std::string name() const;
    // The training dialog's button for the game: "combo_1" to "combo_3".
    std::string trainingButton() const;
};

}  // namespace tesk

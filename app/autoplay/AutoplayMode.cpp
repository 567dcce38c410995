/*
 * Turns the text of a play mode into a small value and back into text. Parsing starts from a
 * default-built struct, which already stands for easy story, and sets just the fields the matched
 * text calls for; a text that matches nothing ends in an exception. The mode's name and the
 * training button are worked out from those fields on each call.
 */
#include "app/autoplay/AutoplayMode.h"

#include <iterator>
#include <stdexcept>

#include "platform/TextNumbers.h"

namespace tesk {

namespace {
// In the order of the training dialog's buttons.
const char* const trainingGames[] = {"rengeki", "iai", "shingan"};
constexpr const char* TrainingPrefix = "training:";
}  // namespace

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
    if (text.starts_with("endless:")) {
        long long stage = 0;
        // Dropping 8 characters removes "endless:", so "endless:12" is read from "12". Zero is
        // refused because a 0 in fallOnStage means no fall at all.
        if (!readWholeNumber(text.substr(8), stage) || stage < 1 || stage > 9999)
            throw std::runtime_error("--autoplay=endless:N takes the stage to fall on, from 1 to 9999, not \"" + text + "\"");
        m.kind = Kind::Endless;
        m.fallOnStage = static_cast<int>(stage);
        return m;
    }
    for (const char* game : trainingGames)
        if (text == TrainingPrefix + std::string(game)) {
            m.kind = Kind::Training;
            m.trainingGame = game;
            return m;
        }
    throw std::runtime_error(
        "--autoplay plays story:Easy, story:Normal, story:Hard, endless, endless:N, training:rengeki, training:iai or "
        "training:shingan, not \"" +
        text + "\"");
}

std::string AutoplayMode::name() const {
    if (kind == Kind::Endless) return fallOnStage ? "endless:" + std::to_string(fallOnStage) : "endless";
    if (kind == Kind::Training) return TrainingPrefix + trainingGame;
    if (difficultyButton == "normal") return "story:Normal";
    if (difficultyButton == "hard") return "story:Hard";
    return "story:Easy";
}

std::string AutoplayMode::trainingButton() const {
    // The button number is the array position plus one, so "iai" at index 1 gives "combo_2" and
    // reordering the array changes the buttons. An empty or unknown game gives an empty string.
    for (std::size_t i = 0; i < std::size(trainingGames); ++i)
        if (trainingGame == trainingGames[i]) return "combo_" + std::to_string(i + 1);
    return {};
}

}  // namespace tesk

#pragma once
// The story run's score of the current difficulty against that difficulty's high score.
namespace tesk {

// Takes the run's score as the high score when it is strictly greater; true when it did.
bool takeStoryHighScore();

}  // namespace tesk

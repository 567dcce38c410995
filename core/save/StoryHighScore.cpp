/*
 * Compares and updates the pair of Global values chosen by the current difficulty, leaving the
 * write to disk to the caller.
 */
#include "core/save/StoryHighScore.h"

#include "core/Global.h"

namespace tesk {

bool takeStoryHighScore() {
    struct Pair {
        int* score;
        int* high;
    };
    const Pair pairs[] = {{&Global::G_EASY_SCORE, &Global::G_EASY_HIGHSCORE},
                          {&Global::G_NORMAL_SCORE, &Global::G_NORMAL_HIGHSCORE},
                          {&Global::G_HARD_SCORE, &Global::G_HARD_HIGHSCORE}};
    int i = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    // A negative index is refused before it reaches the array.
    if (i < 0 || *pairs[i].score <= *pairs[i].high) return false;
    *pairs[i].high = *pairs[i].score;
    return true;
}

}  // namespace tesk

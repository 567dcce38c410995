#pragma once
// The folders named on the command line, checked before the game starts, so that a typo ends
// the run at once instead of failing later with a save or a screenshot lost.
#include "app/Options.h"

namespace tesk {

// Throws std::runtime_error saying what is wrong: a --package folder that is missing, a
// --save-dir that is a file (or lies below one), a screenshot folder that cannot be written.
// Makes the screenshot folder when it is missing.
void checkFolderOptions(const Options& opt);

}  // namespace tesk

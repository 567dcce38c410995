#pragma once
// Numbers drawn into digit clips: each digit clip shows digit d on its frame d + 1.
#include <string>
#include <vector>

namespace tesk {

class Container;

// Seven places `one` (units) to `seven` (millions). Places above the number's length keep
// their frame (a 0 at rest), so the number reads zero-padded. Values of ten million or more
// show 9999999; a negative value is not drawn.
void ScoreTextSet(Container& display, long long value);
// The same, with the places above the number's length sent back to the 0: a display that counts
// down shows no digits of the larger value it had.
void ScorePaddedSet(Container& display, long long value);

// Four places `one`, `ten`, `hund`, `sou`; places above the number's length go blank
// (frame 11). A value of more than four digits, or a negative one, is not drawn.
void StageNumSet(Container& display, long long value);

}  // namespace tesk

#pragma once
// The three special techniques: the cut-in sound on frame 7, the technique's sound on frame 35
// (where its hits begin); levels 1 and 2 remove themselves on frame 59, the level-3 whirlwind
// stops on frame 63 and stays until the battle removes it.
#include <string>

#include "platform/MovieClip.h"

namespace tesk {

class TechniqueClip : public MovieClip {
public:
    static constexpr int CUTIN_SE = 7, HITS_FROM = 35, REMOVES_AT = 59, WHIRLWIND_LAST = 63;
    // The class of the technique of a level (1 to 3); empty for any other.
    static std::string classOfLevel(int level);

    TechniqueClip(const std::string& className, int level);
    int level() const { return level_; }

private:
    int level_;
};

}  // namespace tesk

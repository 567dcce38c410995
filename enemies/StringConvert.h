#pragma once
// The kind table: which class a pattern row's kind spawns.
#include <string>

namespace tesk {

class StringConvert {
public:
    // 0 and 8: the current episode's soldier (8 is the red one, marked by RedSet); 1 arrow;
    // 2 knife; 3, 6, 7 barrel; 4 special enemy; 5 axe. Empty for any other kind.
    static std::string EnemyNameConvert(int kind);
};

}  // namespace tesk

#pragma once
// The percentage in the top plate: what is left of the enemy wave, or of the boss's life.
// Up to two digits right-aligned before the percent sign; three digits read 100.
#include "hud/NumeralCells.h"

namespace tesk {

class mc_enemy_percent {
public:
    explicit mc_enemy_percent(Container& scene);

    // A negative value, or one of four digits or more, is not drawn.
    void PercentChk(int percent);
    void ObjDelete() { cells_.ObjDelete(); }

    const NumeralCells& cells() const { return cells_; }

private:
    NumeralCells cells_;
};

}  // namespace tesk

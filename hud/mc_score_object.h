#pragma once
// The seven-digit score in the top plate, zero-padded. Scores of ten million or more show 9999999.
#include "hud/NumeralCells.h"

namespace tesk {

class mc_score_object {
public:
    static constexpr int Places = 7;

    explicit mc_score_object(Container& scene);

    void funcScoreText(int score);
    void ObjDelete() { cells_.ObjDelete(); }

    const NumeralCells& cells() const { return cells_; }

private:
    NumeralCells cells_;
    int last_ = 0;
};

}  // namespace tesk

#pragma once
// A row of HUD cells drawn from the numeral sheet `score_num`: digits 0 to 9 side by side in
// 30 x 36 cells, the percent sign below the 0.
#include <vector>

#include "hud/HudCell.h"

namespace tesk {

class NumeralCells {
public:
    static constexpr int Percent = 10;

    // `count` cells at x0, x0 + step, ..., all at y, each shown at `scale`.
    NumeralCells(Container& scene, int count, double x0, double step, double y, double scale);
    ~NumeralCells();
    NumeralCells(const NumeralCells&) = delete;
    NumeralCells& operator=(const NumeralCells&) = delete;

    // Glyph 0 to 9, or Percent.
    void draw(int cell, int glyph);
    void blank(int cell);
    void ObjDelete();

    const std::vector<HudCell>& cells() const { return cells_; }
    static Rect glyphRegion(int glyph);

private:
    std::shared_ptr<BitmapData> sheet_;
    std::vector<HudCell> cells_;
};

}  // namespace tesk

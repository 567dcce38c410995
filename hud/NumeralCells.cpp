/*
 * Cuts single glyphs out of the numeral sheet into a row of cells that the constructor puts on the
 * scene. Drawing needs the sheet, so it has to come before ObjDelete, which disposes it.
 */
#include "hud/NumeralCells.h"

#include "core/tables/UiParam.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

Rect NumeralCells::glyphRegion(int glyph) {
    constexpr double W = UiParam::UI_SCORE_NUM_W, H = UiParam::UI_SCORE_NUM_H;
    // The percent sign starts at x 0 one row down, while glyph 7 is cut at x = 210 in the top row.
    if (glyph == Percent) return {0, double(UiParam::UI_ENEMY_PER_INIT_H), W, H};
    return {W * glyph, 0, W, H};
}

NumeralCells::NumeralCells(Container& scene, int count, double x0, double step, double y, double scale)
    : sheet_(BitmapLibrary::global().create("score_num")) {
    cells_.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        auto& cell = cells_.emplace_back(UiParam::UI_SCORE_NUM_W, UiParam::UI_SCORE_NUM_H, x0 + step * i, y, true);
        cell.bitmap()->scaleX = cell.bitmap()->scaleY = scale;
        scene.addChild(cell.bitmap());
    }
}

NumeralCells::~NumeralCells() { ObjDelete(); }

void NumeralCells::draw(int cell, int glyph) {
    // An unknown glyph keeps the cell's old picture; the cell index is not checked, so callers
    // keep it below count.
    if (glyph < 0 || glyph > Percent) return;
    cells_[std::size_t(cell)].draw(*sheet_, glyphRegion(glyph));
}

void NumeralCells::blank(int cell) { cells_[std::size_t(cell)].clear(); }

void NumeralCells::ObjDelete() {
    for (auto& cell : cells_) cell.remove();
    if (sheet_) sheet_->dispose();
}

}  // namespace tesk

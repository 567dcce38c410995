/*
 * Every redraw gets a newly allocated transparent cell, so a shorter or narrower picture leaves no
 * pixels of the one before.
 */
#include "hud/HudCell.h"

namespace tesk {

HudCell::HudCell(int width, int height, double x, double y, bool smoothing) : width_(width), height_(height) {
    bitmap_->x = x;
    bitmap_->y = y;
    bitmap_->smoothing = smoothing;
    clear();
}

void HudCell::draw(const BitmapData& sheet, Rect region, Point at) {
    clear();
    bitmap_->bitmapData->copyPixels(sheet, region, at);
}

void HudCell::clear() { bitmap_->bitmapData = std::make_shared<BitmapData>(width_, height_); }

void HudCell::remove() {
    // A second call finds no pixels left and passes, which lets owners call it again from their
    // destructors.
    if (auto* holder = bitmap_->parent()) holder->removeChild(*bitmap_);
    if (bitmap_->bitmapData) bitmap_->bitmapData->dispose();
    bitmap_->bitmapData.reset();
}

}  // namespace tesk

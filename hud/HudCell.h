#pragma once
// One picture of the HUD: a bitmap on the battle scene with a transparent cell of its own, into
// which a part of a sprite sheet is copied each time the piece redraws it.
#include <memory>

#include "platform/Bitmap.h"

namespace tesk {

class HudCell {
public:
    HudCell(int width, int height, double x, double y, bool smoothing);

    // A fresh transparent cell with the sheet's region copied to `at`. A region of zero or
    // negative width leaves the cell empty.
    void draw(const BitmapData& sheet, Rect region, Point at = {});
    void clear();

    // Taken off whatever holds it and its pixels freed.
    void remove();

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }

private:
    int width_, height_;
    std::shared_ptr<Bitmap> bitmap_ = std::make_shared<Bitmap>();
};

}  // namespace tesk

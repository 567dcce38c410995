/*
 * Gives a picture a place in the display tree, its bounds being its size in pixels; without a
 * picture it has no bounds and can't be hit.
 */
#pragma once
// A node showing bitmap data at its origin.
#include <memory>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

namespace tesk {

class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<BitmapData> data) : bitmapData(std::move(data)) {}

    std::shared_ptr<BitmapData> bitmapData;
    bool smoothing = false;

    std::optional<Rect> contentBounds() const override {
        if (!bitmapData) return std::nullopt;
        return Rect{0, 0, double(bitmapData->width()), double(bitmapData->height())};
    }
    // Only the rectangle counts: a clear pixel is hit like a solid one.
    bool hitContent(Point p) const override {
        auto b = contentBounds();
        return b && b->contains(p);
    }
};

}  // namespace tesk

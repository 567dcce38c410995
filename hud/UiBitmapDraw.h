#pragma once
// A library picture shown on a clip: the whole source (colour and transparency) copied into a
// picture of its own, shown smoothed at a point.
#include <memory>

#include "platform/Bitmap.h"

namespace tesk {

class UiBitmapDraw {
public:
    UiBitmapDraw(std::shared_ptr<BitmapData> source, Container& holder, Point at);
    ~UiBitmapDraw();
    UiBitmapDraw(const UiBitmapDraw&) = delete;
    UiBitmapDraw& operator=(const UiBitmapDraw&) = delete;

    // Off the clip; the copy and the source freed.
    void ObjDelete();

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<BitmapData> source_;
    std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace tesk

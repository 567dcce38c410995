/*
 * Shows a copy of the source on the holder and keeps both until ObjDelete. The source is disposed
 * too, so the caller must hand over one that nothing else still draws from.
 */
#include "hud/UiBitmapDraw.h"

namespace tesk {

UiBitmapDraw::UiBitmapDraw(std::shared_ptr<BitmapData> source, Container& holder, Point at)
    : source_(std::move(source)) {
    auto copy = std::make_shared<BitmapData>(source_->width(), source_->height());
    copy->copyPixels(*source_, {0, 0, double(source_->width()), double(source_->height())}, {0, 0});
    bitmap_ = std::make_shared<Bitmap>(copy);
    bitmap_->smoothing = true;
    bitmap_->x = at.x;
    bitmap_->y = at.y;
    holder.addChild(bitmap_);
}

UiBitmapDraw::~UiBitmapDraw() { ObjDelete(); }

void UiBitmapDraw::ObjDelete() {
    // After an explicit ObjDelete the destructor comes here again with nothing left to free.
    if (!bitmap_) return;
    if (auto* holder = bitmap_->parent()) holder->removeChild(*bitmap_);
    bitmap_->bitmapData->dispose();
    source_->dispose();
    bitmap_.reset();
    source_.reset();
}

}  // namespace tesk

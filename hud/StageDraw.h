#pragma once
// The background picture of the current episode, "bg_image", just above the scene's `cloud`.
#include <memory>

#include "platform/Bitmap.h"

namespace tesk {

class StageDraw {
public:
    explicit StageDraw(Container& scene);
    ~StageDraw();
    StageDraw(const StageDraw&) = delete;
    StageDraw& operator=(const StageDraw&) = delete;

    void ObjDelete();

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<Bitmap> bitmap_ = std::make_shared<Bitmap>();
};

}  // namespace tesk

/*
 * Builds the background from its own copy of the episode's stage picture and slips it into the
 * scene at a depth found from `cloud`. ObjDelete disposes only that copy, so the library's picture
 * stays usable.
 */
#include "hud/StageDraw.h"

#include <algorithm>
#include <string>

#include "core/Global.h"
#include "core/tables/UiParam.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

StageDraw::StageDraw(Container& scene) {
    // Episodes outside the range take the nearest picture: 0 shows stage1 and 9 shows stage5.
    int episode = std::clamp(Global::G_STORY_EPISODES, 1, 5);
    auto& library = BitmapLibrary::global();
    std::string name = "stage" + std::to_string(episode);
    // When no picture is found this empty one stays, and "bg_image" still joins the scene.
    auto pixels = std::make_shared<BitmapData>(0, 0);
    if (const BitmapData* source = library.find(name)) {
        pixels = std::make_shared<BitmapData>(source->width(), source->height());
        pixels->copyPixels(*source, {0, 0, UiParam::UI_BACKGROUND_W, UiParam::UI_BACKGROUND_H}, {0, 0});
    }
    bitmap_->bitmapData = std::move(pixels);
    bitmap_->scaleX = bitmap_->scaleY = 1.02;
    bitmap_->x = -49;
    bitmap_->y = Global::G_IOS_PUB_FLAG ? -140 : -58;
    bitmap_->name = "bg_image";
    auto cloud = scene.getChildByName("cloud");
    // Without a `cloud` the picture goes to index 0, under everything.
    int at = cloud ? scene.getChildIndex(*cloud) + 1 : 0;
    scene.addChildAt(bitmap_, std::size_t(at));
}

StageDraw::~StageDraw() { ObjDelete(); }

void StageDraw::ObjDelete() {
    if (auto* holder = bitmap_->parent()) holder->removeChild(*bitmap_);
    if (bitmap_->bitmapData) bitmap_->bitmapData->dispose();
    bitmap_->bitmapData.reset();
}

}  // namespace tesk

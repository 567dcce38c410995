#pragma once
// The HUD's two plates: the top plate, drawn once from the clip `mc_ui_bg` into the picture
// "bg_ui", and the bottom plate from the library picture `ui_base`. Building them fits the HUD to
// the screen: it writes UI_BASE_X, UI_BASE_Y and UI_TOP_BASE_Y, which the later pieces read.
#include <memory>

#include "hud/UiBitmapDraw.h"
#include "platform/Bitmap.h"
#include "platform/MovieClip.h"

namespace tesk {

class mc_ui_base {
public:
    explicit mc_ui_base(Container& scene);
    ~mc_ui_base();
    mc_ui_base(const mc_ui_base&) = delete;
    mc_ui_base& operator=(const mc_ui_base&) = delete;

    // The top plate in its boss look (the caption `bgname` on frame 3), drawn again in place.
    void EnemyBossUiChange();
    void ObjDelete();

    const std::shared_ptr<Bitmap>& topPlate() const { return top_; }
    std::shared_ptr<Bitmap> bottomPlate() const { return bottom_ ? bottom_->bitmap() : nullptr; }

private:
    void drawTop();

    std::shared_ptr<MovieClip> topClip_;
    std::shared_ptr<Bitmap> top_ = std::make_shared<Bitmap>();
    std::unique_ptr<UiBitmapDraw> bottom_;
};

}  // namespace tesk

/*
 * Builds both plates and works out where they stand. The top clip itself does not join the scene:
 * drawTop renders its current frame into top_, and that still picture is what the player sees. A
 * change to the clip therefore shows only after another drawTop, as in EnemyBossUiChange.
 * ObjDelete may run twice, once by hand and once from the destructor, so its steps check what is
 * left.
 */
#include "hud/mc_ui_base.h"

#include <cmath>

#include "core/Global.h"
#include "core/tables/UiParam.h"
#include "hud/ScreenFit.h"
#include "hud/mc_life_bar.h"
#include "platform/ClipRegistry.h"
#include "platform/render/BitmapLibrary.h"
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {
// The top plate's picture, and its caption: the wave's look on frame 1, the boss's on frame 3.
const bool plateRegistered = registerStillClip("mc_ui_bg", {1, {}, {{"bgname", 1}}, 720, 60});
const bool bgnameRegistered = registerStillClip("mc_ui_bgname", {3, {}, {}});
constexpr int BossLookFrame = 3;
}  // namespace

mc_ui_base::mc_ui_base(Container& scene) : topClip_(ClipRegistry::create("mc_ui_bg")) {
    // Must come before the fit below, which reads the plate's height from the picture drawn here.
    drawTop();
    top_->x = -80;

    auto source = BitmapLibrary::global().create("ui_base");
    double h = source->height();
    if (Global::G_IOS_PUB_FLAG) {
        UiParam::UI_BASE_Y = 960 - h;
        top_->y = 0;
    } else {
        ScreenFit fit(Global::G_RESOLUTION_X, Global::G_RESOLUTION_Y);
        PlatePlaces p = fit.plates(Global::G_IPHONE5_FLAG, top_->height(), h,
                                   mc_life_bar::FrameBelowBase + UiParam::UI_LIFE_BASE_H);
        UiParam::UI_TOP_BASE_Y = p.topY;
        UiParam::UI_BASE_Y = p.baseY;
        top_->y = p.topY;
    }
    UiParam::UI_BASE_X = -80;

    bottom_ = std::make_unique<UiBitmapDraw>(std::move(source), scene, Point{UiParam::UI_BASE_X, UiParam::UI_BASE_Y});
    top_->name = "bg_ui";
    scene.addChild(top_);
}

mc_ui_base::~mc_ui_base() { ObjDelete(); }

void mc_ui_base::drawTop() {
    Rect b = topClip_->getBounds(topClip_.get());
    // Rounding up keeps a partly covered last column or row: a width of 719.2 gives 720 pixels.
    int w = static_cast<int>(std::ceil(topClip_->width())), h = static_cast<int>(std::ceil(topClip_->height()));
    auto pixels = std::make_shared<BitmapData>(w, h);
    // Moves the corner of the clip's bounds to pixel (0, 0): bounds that start at (-5, -3) are
    // shifted by (5, 3), or that strip would be cut off.
    pixels->draw(*topClip_, Matrix::translation(-b.x, -b.y));
    if (top_->bitmapData) top_->bitmapData->dispose();
    top_->bitmapData = std::move(pixels);
}

void mc_ui_base::EnemyBossUiChange() {
    // The clip is gone after ObjDelete, and there is nothing left to redraw.
    if (!topClip_) return;
    if (auto name = topClip_->child<MovieClip>("bgname")) name->gotoAndStop(BossLookFrame);
    drawTop();
}

void mc_ui_base::ObjDelete() {
    if (bottom_) bottom_->ObjDelete();
    bottom_.reset();
    if (auto* holder = top_->parent()) holder->removeChild(*top_);
    if (top_->bitmapData) top_->bitmapData->dispose();
    top_->bitmapData.reset();
    topClip_.reset();
}

}  // namespace tesk

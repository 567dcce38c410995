// What a renderer keeps drawn from frame to frame stays within its bytes however long the run,
// the pictures used last staying kept.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/Bitmap.h"
#include "platform/TextNode.h"
#include "platform/render/Renderer.h"

namespace tesk {
namespace {

class DrawCaches : public testing::RuntimeTest {};

constexpr std::size_t Budget = std::size_t(96) << 20;  // tens of megabytes, whatever the run

TEST_F(DrawCaches, GrowingThingsKeepTheCachesWithinTheirBytes) {
    // Each frame a new scale: a new kept picture for each, of up to a few megabytes.
    auto clip = std::make_shared<MovieClip>(define("caches_growing_art", R"({
        "art": [ { "rect": [0, 0, 300, 300], "fill": "#806040", "stroke": "#000000", "strokeWidth": 2 } ] })"));
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(400, 400, 0xff336699));
    auto label = std::make_shared<TextNode>();
    label->text = "growing";
    label->box = {0, 0, 300, 200};
    for (auto node : std::initializer_list<std::shared_ptr<DisplayObject>>{clip, picture, label}) stage().addChild(node);
    Renderer renderer(360, 640);  // the stage at 0.5625: pictures are kept once enlarged
    const auto& caches = renderer.caches();
    for (int frame = 0; frame < 160; ++frame) {
        double s = 1 + frame * 0.01;
        for (auto* node : {static_cast<DisplayObject*>(clip.get()), static_cast<DisplayObject*>(picture.get()),
                           static_cast<DisplayObject*>(label.get())})
            node->scaleX = node->scaleY = s;
        renderer.draw(stage());
        renderer.draw(stage());  // the scaled picture is kept once seen twice
        ASSERT_LE(caches.art.bytes() + caches.scaled.bytes() + caches.layers.bytes(), Budget) << frame;
    }
    // The caps were reached, and what the last frame shows is still kept.
    EXPECT_GT(caches.art.bytes(), ArtCache::MaxBytes / 2);
    EXPECT_GT(caches.scaled.bytes(), ScaledBitmapCache::MaxBytes / 2);
    renderer.draw(stage());
    EXPECT_TRUE(renderer.repainted().empty());
}

}  // namespace
}  // namespace tesk

// What the iai and shingan pictures must tell apart without their colours, for a player who does
// not see them: the five objects by their shapes, and a target in reach from one out of it.
#include <gtest/gtest.h>

#include <string>

#include "TestRuntime.h"
#include "combo/mc_iai_object.h"
#include "platform/BitmapData.h"
#include "platform/ClipRegistry.h"

namespace tesk::testing {
namespace {

// The pixels a clip covers when drawn alone, centred in 160 x 160.
struct Coverage {
    BitmapData picture{160, 160};
    explicit Coverage(const DisplayObject& clip) { picture.draw(clip, Matrix::translation(80, 80)); }
    bool covers(int x, int y) const { return (picture.getPixel32(x, y) >> 24) > 96; }
    // Of the pixels either covers, the share only one of them does.
    double difference(const Coverage& o) const {
        int differ = 0, either = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                bool a = covers(x, y), b = o.covers(x, y);
                either += a || b;
                differ += a != b;
            }
        return either ? double(differ) / either : 0;
    }
};

class ComboArt : public RuntimeTest {};

TEST_F(ComboArt, TheFiveIaiObjectsDifferInShapeAsWellAsColour) {
    std::vector<Coverage> shapes;
    for (const char* word : mc_iai_object::ColourWords) {
        auto object = ClipRegistry::create(std::string("mc_iai_") + word);
        ASSERT_NE(object, nullptr) << word;
        object->gotoAndStop(object->totalFrames());  // up, as the player sees it
        if (auto hit = object->getChildByName("hit")) hit->visible = false;
        shapes.emplace_back(*object);
    }
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b)
            EXPECT_GT(shapes[a].difference(shapes[b]), 0.15)
                << mc_iai_object::ColourWords[a] << " and " << mc_iai_object::ColourWords[b] << " share a shape";
}

TEST_F(ComboArt, AShinganTargetInReachChangesShapeNotOnlyColour) {
    auto target = ClipRegistry::create("shingan_cursor");
    target->gotoAndStop("normal");
    Coverage normal(*target);
    target->gotoAndStop("active");
    Coverage active(*target);
    EXPECT_GT(normal.difference(active), 0.15);
}

}  // namespace
}  // namespace tesk::testing

#pragma once
// A title scene on the stage, with the shared state at its launch values.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "TestRuntime.h"
#include "core/Global.h"
#include "core/trophy/TrophyParam.h"
#include "platform/BitmapData.h"
#include "platform/services/ServiceAccess.h"
#include "shell/title/mc_title_object.h"

namespace tesk::testing {

// The digit shown by each place of a digit display, most significant first; '_' for blank.
inline std::string digitsShown(const Container& display, std::initializer_list<const char*> places) {
    std::string out;
    for (auto* p : places) {
        auto digit = display.child<MovieClip>(p);
        if (!digit) return "missing " + std::string(p);
        int f = digit->currentFrame();
        out += f == 11 ? '_' : static_cast<char>('0' + f - 1);
    }
    return out;
}
inline std::string scoreShown(const Container& d) {
    return digitsShown(d, {"seven", "six", "five", "four", "three", "two", "one"});
}
inline std::string stageShown(const Container& d) { return digitsShown(d, {"sou", "hund", "ten", "one"}); }

class TitleFixture : public RuntimeTest {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override {
        services::uninstallAll();
        resetState();
    }
    static void resetState() {
        Global::reset();
        TrophyParam::reset();
    }

    // A new title in `parent` (the stage when null), as the root adds it.
    std::shared_ptr<mc_title_object> addTitle(Container* parent = nullptr) {
        auto title = std::make_shared<mc_title_object>();
        (parent ? *parent : static_cast<Container&>(stage())).addChild(title);
        return title;
    }
    // Ticks until the intro stands on its last frame.
    void toRest(const MovieClip& clip) {
        for (int i = 0; i < 40 && clip.currentFrame() < clip.totalFrames(); ++i) ticks(1);
        ASSERT_EQ(clip.currentFrame(), clip.totalFrames());
    }

    // A press and release at the centre of the node, where the player sees it.
    void tap(const DisplayObject& node) {
        Rect b = node.getBounds();
        double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        rt->input().press(cx, cy);
        rt->input().release(cx, cy);
    }
    void tap(const Container& in, const char* childName) {
        auto node = in.getChildByName(childName);
        ASSERT_TRUE(node) << childName;
        tap(*node);
    }

    static bool dimmed(const Container& title) { return title.getChildByName("alpha_out")->visible; }

    // `count` advert pictures as the service client leaves them; a false entry failed to load.
    static void loadAdverts(std::initializer_list<bool> loaded) {
        Global::G_ADMOB_IMAGE_LOADER.clear();
        Global::G_ADMOB_IMAGE_URL.clear();
        int i = 0;
        for (bool ok : loaded) {
            Global::G_ADMOB_IMAGE_LOADER.push_back(ok ? std::make_shared<BitmapData>(320, 50, 0xff000000u + i) : nullptr);
            Global::G_ADMOB_IMAGE_URL.push_back("https://ads.example/" + std::to_string(i++));
        }
        Global::G_ADMOB_GET_COMP = true;
    }
};

}  // namespace tesk::testing

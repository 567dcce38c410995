#pragma once
// A root scene on a fresh runtime, with the native fake, private storage in a folder of its own,
// the recording sound device and the trace kept in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "core/Global.h"
#include "core/trophy/TrophyParam.h"
#include "platform/services/FakeNativeExtension.h"
#include "platform/services/ServiceAccess.h"
#include "platform/sound/NullSoundDevice.h"
#include "services/TempFolder.h"
#include "shell/RootScene.h"

namespace tesk::testing {

class RootFixture : public RuntimeTest {
protected:
    // Wall-clock time of the tests: 1 July 2026, noon.
    static constexpr double Now = 1782907200000.0;
    static constexpr double Day = 86400000.0;

    TempFolder files;
    std::shared_ptr<FakeNativeExtension> native = std::make_shared<FakeNativeExtension>();
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<AppLifecycle> lifecycle;
    NullSoundDevice sound{*rt, library()};
    std::shared_ptr<RootScene> root;
    bool backDefaultRan = false;

    void SetUp() override {
        Global::reset();
        TrophyParam::reset();
        rt->trace().keepInMemory(true);
        rt->wallClock = [] { return static_cast<std::int64_t>(Now); };
        rt->input().onBackDefault = [this] { backDefaultRan = true; };
        services::install(std::make_shared<PrivateStorage>(files.path()));
        services::install(std::make_shared<PackageFiles>(TESK_BINARY_DIR "/package"));
        services::install(native);
        services::install(opener);
        services::install(std::make_shared<DeviceFacts>(DeviceFacts{"Linux test", 720, 1280}));
        lifecycle = std::make_shared<AppLifecycle>(*rt);
        services::install(lifecycle);
    }
    void TearDown() override {
        if (root) stage().removeChild(*root);
        root.reset();
        services::uninstallAll();
        Global::reset();
        TrophyParam::reset();
    }

    static SoundLibrary library() {
        SoundLibrary lib;
        for (const char* track : {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "ji_0"}) lib.add({track, "", 60000});
        for (int slot = 0; slot <= 36; ++slot) lib.add({"se_" + std::to_string(slot), "", 300});
        return lib;
    }

    // The app starts: a root on the stage, invoked.
    void start() {
        root = std::make_shared<RootScene>();
        stage().addChild(root);
        lifecycle->started();
    }
    // The app starts again on the same saves, with the state of a fresh process.
    void restart() {
        stage().removeChild(*root);
        root.reset();
        Global::reset();
        TrophyParam::reset();
        lifecycle = std::make_shared<AppLifecycle>(*rt);
        services::install(lifecycle);
        start();
    }
    // Ticks until the root stands on the label; false when it does not within the limit.
    bool runUntil(const std::string& label, int limit = 400) {
        for (int i = 0; i < limit && root->currentLabel() != label; ++i) ticks(1);
        return root->currentLabel() == label;
    }
    // First run to the title: the terms are accepted as soon as they are asked for.
    void bootToTitle(bool launchActivation = true) {
        native->queueAnswer("funcFocus", "policy");
        start();
        ASSERT_TRUE(runUntil(RootScene::TITLE));
        if (launchActivation) rt->input().focus(true);
    }

    // Values of the trace lines of one subject, in order; with their frames when asked.
    std::vector<std::string> traced(const std::string& subject, bool withFrames = false) const {
        std::vector<std::string> out;
        for (const std::string& line : rt->trace().lines()) {
            auto a = line.find(' '), b = line.find(' ', a + 1);
            if (line.substr(a + 1, b - a - 1) != subject) continue;
            out.push_back(withFrames ? line.substr(0, a) + " " + line.substr(b + 1) : line.substr(b + 1));
        }
        return out;
    }
    std::vector<std::string> labels() const { return traced("root"); }
    long long frameOf(const std::string& subject, const std::string& value) const {
        for (const std::string& line : traced(subject, true))
            if (line.substr(line.find(' ') + 1) == value) return std::stoll(line.substr(0, line.find(' ')));
        return -1;
    }
    int count(const std::string& callName) const {
        int n = 0;
        for (auto& c : native->calls()) n += c.name == callName;
        return n;
    }

    void tap(double x, double y) {
        rt->input().press(x, y);
        rt->input().release(x, y);
    }
    void tap(const DisplayObject& node) {
        Rect r = node.getBounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A mode chosen on the title as the player does: the title's button once its intro has
    // ended, then the dialog's button ("easy", "combo_1", "text_1") once the dialog is open;
    // returns when the dialog has gone.
    void chooseOnTitle(const char* titleButton, const char* dialogButton) {
        auto title = root->mc_Title;
        ASSERT_NE(title, nullptr);
        for (int i = 0; i < 40 && title->currentFrame() < title->totalFrames(); ++i) rt->tick();
        tap(*title->getChildByName(titleButton));
        auto dialog = std::dynamic_pointer_cast<MovieClip>(title->getChildAt(title->numChildren() - 1));
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 20 && dialog->currentFrame() != 6; ++i) rt->tick();
        auto button = dialog->getChildByName(dialogButton);
        ASSERT_NE(button, nullptr) << dialogButton;
        tap(*button);
        for (int i = 0; i < 40 && dialog->parent(); ++i) rt->tick();
        ASSERT_EQ(dialog->parent(), nullptr);
    }
    // Events heard on the root, by type.
    std::vector<std::string> heard;
    void listenOnRoot(std::initializer_list<const char*> types) {
        for (const char* type : types)
            root->addEventListener(type, Listener([this, t = std::string(type)](Event&) { heard.push_back(t); }));
    }
};

}  // namespace tesk::testing

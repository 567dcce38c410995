#pragma once
// The title as the root builds it on its "title" frame, with the root's services in place:
// sound on the recording device, the saves in a folder of the test's own, the companion
// client.
#include <filesystem>
#include <memory>
#include <string>

#include "TitleFixture.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/TrophySaveData.h"
#include "core/sound/SoundControl.h"
#include "platform/services/FakeNativeExtension.h"
#include "platform/services/PackageFiles.h"
#include "platform/services/PrivateStorage.h"
#include "platform/sound/NullSoundDevice.h"
#include "services/TempFolder.h"
#include "shell/RootScene.h"
#include "online/NetworkUtility.h"

namespace tesk::testing {

class RootedTitleFixture : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        services::install(std::make_shared<PrivateStorage>(folder.path()));
        services::install(std::make_shared<PackageFiles>(TESK_BINARY_DIR "/package"));
        services::install(std::make_shared<FakeNativeExtension>());
        services::install(std::make_shared<PackageFiles>(TESK_BINARY_DIR "/package"));
    }

    static SoundLibrary effects() {
        SoundLibrary lib;
        for (const char* s : {"bg_0", "bg_1", "se_0", "se_1", "se_2"}) lib.add({s, "", 300});
        return lib;
    }

    // A root standing on "title", with its title at rest.
    std::shared_ptr<mc_title_object> enterTitle() {
        if (root) stage().removeChild(*root);
        root = std::make_shared<RootScene>();
        root->m_sSoundControl = std::make_shared<SoundControl>();
        root->m_mScoreSave = std::make_shared<SaveDataBynary>();
        root->m_mTrophyData = std::make_shared<TrophySaveData>();
        root->m_nNetWork = std::make_shared<NetworkUtility>(*root);
        root->na = &rt->app();
        // A title visit after no play and with no trophy waiting: no review or trophy prompt.
        Global::G_GAME_PLAY_FLAG = false;
        TrophyParam::reset();
        stage().addChild(root);
        root->gotoAndStop(RootScene::TITLE);
        auto title = std::dynamic_pointer_cast<mc_title_object>(root->mc_Title);
        if (title) toRest(*title);
        return title;
    }

    // Ticks until the dialog stands on its waiting frame.
    void toWaiting(const MovieClip& dialog) {
        for (int i = 0; i < 20 && dialog.currentFrame() != 6; ++i) ticks(1);
        ASSERT_EQ(dialog.currentFrame(), 6);
    }
    // Ticks until the dialog has removed itself; the number of ticks it took.
    int untilClosed(const MovieClip& dialog) {
        int n = 0;
        for (; n < 40 && dialog.parent(); ++n) ticks(1);
        EXPECT_FALSE(dialog.parent()) << "the dialog never left";
        return n;
    }

    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (auto& r : device.records())
            if (r.kind == SoundRecord::Kind::Play && r.sound.starts_with("se_")) out.push_back(r.sound);
        return out;
    }

    TempFolder folder;
    NullSoundDevice device{*rt, effects()};
    std::shared_ptr<RootScene> root;
};

}  // namespace tesk::testing

// The options dialog: volume and mute reach the mixer, the dialog lets go of everything it hooked.
#include <gtest/gtest.h>

#include <vector>

#include "MenusTest.h"
#include "core/Global.h"
#include "online/NetworkUtility.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/FakeNativeExtension.h"
#include "platform/sound/NullSoundDevice.h"
#include "shell/options/mc_option_object.h"

namespace tesk::testing {
namespace {

// Drives the options dialog by touch and checks what reaches the global sound settings and the
// sound device. open() shows the dialog on the stage or a given parent and waits for its slider;
// part() and plus() then find what to tap, and volumes() lists the volume changes the device
// recorded, oldest first. Global::G_VOLUME_NUM and Global::G_SOUND_FLAG hold the choice, so a test
// that needs a given start sets them before open().
class OptionsTest : public MenusTest {
protected:
    NullSoundDevice device{*rt, SoundLibrary{}};
    std::shared_ptr<mc_option_object> dialog;

    void open(Container* parent = nullptr) {
        dialog = std::make_shared<mc_option_object>();
        dialog->x = 320;
        dialog->y = 480;
        (parent ? *parent : stage()).addChild(dialog);
        dialog->gotoAndPlay("open");
        // The slider does not exist until the opening has played some frames, and plus() reaches
        // through it.
        ASSERT_TRUE(tickUntil([&] { return dialog->slider != nullptr; }));
    }
    const DisplayObject& part(const char* name) { return *dialog->getChildByName(name); }
    const DisplayObject& plus() { return *dialog->slider->bar->getChildByName("plus"); }
    std::vector<double> volumes() const {
        std::vector<double> out;
        for (auto& r : device.records())
            if (r.kind == SoundRecord::Kind::Volume) out.push_back(r.value);
        return out;
    }
};

TEST_F(OptionsTest, MutedMovesAreKeptAndHeardOnUnmute) {
    Global::G_VOLUME_NUM = 0.5;
    open();
    EXPECT_TRUE(volumes().empty());  // opening leaves the mixer alone
    tap(part("sound_btn"));
    EXPECT_EQ(Global::G_SOUND_FLAG, 1);
    EXPECT_EQ(static_cast<const MovieClip&>(part("sound_btn")).currentFrame(), 2);
    // While muted the step changes the stored volume from 0.5 to 0.54 but sends nothing to the
    // device.
    tap(plus());
    EXPECT_NEAR(Global::G_VOLUME_NUM, 0.54, 1e-9);
    tap(part("sound_btn"));
    EXPECT_EQ(Global::G_SOUND_FLAG, -1);
    EXPECT_EQ(static_cast<const MovieClip&>(part("sound_btn")).currentFrame(), 1);
    auto v = volumes();
    // Two records in all: 0 from muting and 0.54 from unmuting. A third would mean the muted step
    // was heard.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], 0);
    EXPECT_NEAR(v[1], 0.54, 1e-9);
    // With the sound on, each step is heard at once.
    tap(plus());
    EXPECT_NEAR(volumes().back(), 0.58, 1e-9);
}

TEST_F(OptionsTest, OpensOnTheSavedSwitchAndVolume) {
    Global::G_VOLUME_NUM = 1;
    Global::G_SOUND_FLAG = 1;
    open();
    EXPECT_DOUBLE_EQ(dialog->slider->value(), 100);
    EXPECT_NEAR(dialog->slider->fillMask->width(), dialog->slider->MaxWidth, 1e-6);
    EXPECT_EQ(static_cast<const MovieClip&>(part("sound_btn")).currentFrame(), 2);
    // The flag value 1 means muted, so the dialog's own transform is silent although the slider
    // stands at 100.
    EXPECT_EQ(dialog->trans.volume, 0);
}

TEST_F(OptionsTest, CloseRemovesTheDialogAndEverythingItHooked) {
    auto frameHandlers = rt->frameHandlerCount();
    open();
    // This copy keeps the slider alive after the dialog lets go of it, so its parent can still be
    // checked.
    auto slider = dialog->slider;
    press(centre(*slider->touchArea));  // a drag is running when the dialog closes
    ASSERT_TRUE(stage().hasEventListener(events::Release));
    // The click is sent straight to the button because a tap would also release the finger, and
    // that would end the drag before the dialog closes.
    dialog->getChildByName("delete_btn")->dispatchEvent(events::Click, true);
    EXPECT_EQ(dialog->slider, nullptr);
    EXPECT_EQ(slider->parent(), nullptr);
    EXPECT_FALSE(stage().hasEventListener(events::Release));
    EXPECT_EQ(dialog->currentLabel(), "close");
    ASSERT_TRUE(tickUntil([&] { return dialog->parent() == nullptr; }));
    EXPECT_EQ(rt->frameHandlerCount(), frameHandlers);
    // Presses where the switch stood change nothing any more.
    int flag = Global::G_SOUND_FLAG;
    // The dialog is off the stage, where a touch could not reach it, so the press is dispatched on
    // the switch itself to show that its listener is gone.
    dialog->getChildByName("sound_btn")->dispatchEvent(events::Press, true);
    EXPECT_EQ(Global::G_SOUND_FLAG, flag);
}

TEST_F(OptionsTest, TheTermsButtonStartsTheCheckOnTheRootsClient) {
    auto root = makeQuietRoot();
    services::install(std::make_shared<FakeNativeExtension>());
    root->m_nNetWork = std::make_shared<NetworkUtility>(*root);
    // The dialog is opened under the root, not directly on the stage, since the root holds the
    // client the button has to use.
    open(root.get());
    press(centre(part("policy")));
    EXPECT_EQ(root->m_nNetWork->m_plAlertDialog, nullptr) << "it acts on the release";
    release(centre(part("policy")));
    // Without a server the client says so.
    ASSERT_NE(root->m_nNetWork->m_plAlertDialog, nullptr);
    EXPECT_EQ(root->m_nNetWork->m_plAlertDialog->title(), "Vrim！");
    EXPECT_TRUE(root->m_nNetWork->m_plAlertDialog->showing());
}

}  // namespace
}  // namespace tesk::testing

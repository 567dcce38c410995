// The root's prompts answered through the desktop native extension: drawn in the game window
// and answered by its buttons.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "platform/services/DesktopNativeExtension.h"
#include "platform/services/DialogLayer.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

class DesktopPromptsTest : public RootFixture {
protected:
    void SetUp() override {
        // The base set-up must come first: it installs the private storage used below and also a
        // fake native extension, which the desktop one then replaces.
        RootFixture::SetUp();
        services::install(std::shared_ptr<NativeExtension>(
            std::make_shared<DesktopNativeExtension>(services::privateStorage(), *opener)));
    }
    // The alert on the dialog layer whose first button says `label`.
    std::shared_ptr<Container> alertWith(const std::string& label) const {
        auto layer = DialogLayer::of(*rt);
        // Alerts are told apart by the text on button0, since more than one dialog can be a child
        // of the layer. Children that are no container or have no such button are skipped, and
        // null means that no alert matches.
        for (auto& node : layer->children()) {
            auto alert = std::dynamic_pointer_cast<Container>(node);
            auto button = alert ? alert->child<Container>("button0") : nullptr;
            if (!button) continue;
            for (auto& piece : button->children())
                if (auto text = std::dynamic_pointer_cast<TextNode>(piece); text && text->text == label) return alert;
        }
        return nullptr;
    }
    // The label only identifies the alert by its first button; the second argument says which of
    // its buttons is tapped, at the centre of its bounds.
    void press(const std::string& label, const std::string& button) {
        auto alert = alertWith(label);
        ASSERT_NE(alert, nullptr) << label;
        Rect r = alert->getChildByName(button)->getBounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
};

TEST_F(DesktopPromptsTest, TheTermsScreenAndTheExitDialogAreAnsweredInTheWindow) {
    start();
    ASSERT_TRUE(runUntil(RootScene::POLICY));
    ticks(2);
    press("同意する", "button0");
    ASSERT_TRUE(runUntil(RootScene::TITLE, 5));
    EXPECT_EQ(Global::G_POLICY_BTN_REGIST, 0);

    // Back opens the exit dialog. Declining must leave the game running with its sound at full
    // volume, and a second back must bring up a fresh dialog whose first button then ends the
    // game.
    rt->input().back();
    ticks(1);
    press("はい", "button1");  // "いいえ"
    ticks(2);
    EXPECT_FALSE(rt->exitRequested());
    EXPECT_EQ(sound.volume(), 1);
    rt->input().back();
    ticks(1);
    press("はい", "button0");
    ticks(2);
    EXPECT_TRUE(rt->exitRequested());
    // The trace proves that each tap gave one answer, in this order, and that declining was
    // recorded too.
    EXPECT_THAT(traced("answer"), ElementsAre("terms policy", "exit no", "exit yes"));
}

}  // namespace
}  // namespace tesk::testing

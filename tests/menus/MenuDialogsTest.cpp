// The dialogs the pause menu opens: modal over its buttons, and the options' choice is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PauseMenuFixture.h"
#include "core/save/SaveDataBynary.h"
#include "shell/options/mc_option_object.h"

namespace tesk::testing {
namespace {

// The menu's dialogs cover its buttons: no resume, no leaving, no second dialog while one is up.
TEST_F(PauseMenuTest, DialogsAreModalOverTheMenuButtons) {
    for (const char* opener : {"Btn_2", "Btn_3"}) {
        SCOPED_TRACE(opener);
        openMenu();
        heard.clear();
        tap(menuButton(opener));
        auto dialog = std::string(opener) == "Btn_2" ? menu->m_mcOption : menu->m_mcTuto;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parent(), menu.get());
        EXPECT_EQ(dialog->x, 320);
        EXPECT_EQ(dialog->y, 480);
        // Still opening, the dialog covers little of the menu.
        auto before = menu->numChildren();
        for (const char* other : {"Btn_1", "Btn_2", "Btn_3", "Btn_4"}) tap(menuButton(other));
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(Global::G_MENU_OPEN_FLAG);
        EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
        EXPECT_EQ(menu->numChildren(), before);

        ASSERT_TRUE(tickUntil([&] { return dialog->currentFrame() == 6; }));
        tap(*dialog->getChildByName("delete_btn"));
        ASSERT_TRUE(tickUntil([&] { return dialog->parent() == nullptr; }));
        tap(menuButton("Btn_1"));
        EXPECT_EQ(heardTypes(), std::vector<std::string>{PauseEvents::RESUME});
    }
}

// Opened from the pause menu, the options write the save on closing, so the choice survives a restart.
TEST_F(PauseMenuTest, OptionsClosedInTheMenuAreSaved) {
    openMenu();
    tap(menuButton("Btn_2"));
    auto dialog = std::dynamic_pointer_cast<mc_option_object>(menu->m_mcOption);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tickUntil([&] { return dialog->slider != nullptr; }));
    root->m_mScoreSave = std::make_shared<SaveDataBynary>();
    tap(*dialog->slider->bar->getChildByName("minus"));
    tap(*dialog->getChildByName("sound_btn"));
    EXPECT_FALSE(services::privateStorage().exists(SaveDataBynary::FILE_NAME));  // nothing until it closes
    tap(*dialog->getChildByName("delete_btn"));
    ASSERT_TRUE(tickUntil([&] { return dialog->parent() == nullptr; }));

    resetCoreState();
    SaveDataBynary().ScoreChk();
    EXPECT_NEAR(Global::G_VOLUME_NUM, 0.96, 1e-9);
    EXPECT_EQ(Global::G_SOUND_FLAG, 1);
}

}  // namespace
}  // namespace tesk::testing

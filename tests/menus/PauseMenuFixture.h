#pragma once
// A quiet root with the one pause menu and a HUD menu button, and a hearer on the root that freezes
// and resumes play as the battle does, recording what it heard and how things stood then.
#include <memory>
#include <string>
#include <vector>

#include "MenusTest.h"
#include "core/Global.h"
#include "core/events/PauseEvents.h"
#include "hud/mc_menu_btn.h"
#include "shell/menu/mc_menu_object.h"

namespace tesk::testing {

class PauseMenuTest : public MenusTest {
protected:
    struct Heard {
        std::string type;
        bool menuShown, menuOpenFlag;
        std::string rootLabel;
    };
    std::shared_ptr<RootScene> root;
    std::shared_ptr<mc_menu_object> menu;
    std::shared_ptr<mc_menu_btn> button;
    std::vector<Heard> heard;
    // Hears on the root like the battle does: PAUSE freezes play, RESUME lets it go on.
    Listener hear = Listener([this](Event& e) {
        heard.push_back({e.type(), menu->parent() == root.get(), Global::G_MENU_OPEN_FLAG, root->currentLabel()});
        if (e.type() == PauseEvents::PAUSE) Global::G_PAUSE_FLAG = true;
        if (e.type() == PauseEvents::RESUME) Global::G_PAUSE_FLAG = false;
    });

    void SetUp() override {
        MenusTest::SetUp();
        root = makeQuietRoot();
        menu = std::make_shared<mc_menu_object>();
        root->m_mMenu = menu;
        for (const char* type : {PauseEvents::PAUSE, PauseEvents::RESUME, PauseEvents::BACK_TITLE, PauseEvents::ACTIVE})
            root->addEventListener(type, hear);
        button = std::make_shared<mc_menu_btn>();
        button->x = 520;
        button->y = 20;
        root->addChild(button);
        ticks(1);
    }
    const DisplayObject& menuButton(const char* name) { return *menu->getChildByName(name); }
    std::vector<std::string> heardTypes() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.type);
        return out;
    }
    void openMenu() {
        tap(*button);
        ASSERT_EQ(menu->parent(), root.get());
    }
};

}  // namespace tesk::testing

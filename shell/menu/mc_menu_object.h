#pragma once
// The one pause menu, made by the root at boot and kept for the app's life: `Btn_1` resume,
// `Btn_2` options, `Btn_3` how to play, `Btn_4` back to the title. Opening adds it to the root,
// closing removes it; its state is never reset. While a dialog it opened is up, its buttons
// take no touches.
#include <memory>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class mc_menu_object : public MovieClip {
public:
    // Where the dialogs stand inside the menu.
    static constexpr double DIALOG_X = 320, DIALOG_Y = 480;

    mc_menu_object();
    ~mc_menu_object() override;

    // The options dialog and the how-to viewer it opened last.
    std::shared_ptr<MovieClip> m_mcOption;
    std::shared_ptr<MovieClip> m_mcTuto;

private:
    void hookButtons();
    void onResume();
    void onOption();
    void onTuto();
    void onBackTitle();
    void removeFromRoot();
    std::shared_ptr<MovieClip> openDialog(const char* className, const Listener& onClosed);
    void onDialogClosed(Event& e, const Listener& listener);
    void setButtonsEnabled(bool enabled);

    bool hooked_ = false;
    Scope scope_;
    Listener resume_, option_, tuto_, backTitle_, optionClosed_, tutoClosed_;
};

}  // namespace tesk

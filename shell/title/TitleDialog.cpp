/*
 * Puts scripts on the first and last frames of the dialog timeline: the first rests and clears the
 * choice, so that one made in an earlier opening is not acted on again, and the last hides the
 * dimmer, calls the derived DialogLeave and removes the dialog. The other methods are helpers for
 * derived dialogs.
 */
#include "shell/title/TitleDialog.h"

#include "core/Global.h"
#include "shell/RootScene.h"

namespace tesk {

TitleDialog::TitleDialog(const std::string& definitionName, int lastFrame)
    : DialogClip(definitionName, WAITING_FRAME, lastFrame) {
    addFrameScript(1, [this] {
        stop();
        flag = false;
    });
    addFrameScript(lastFrame, [this] {
        stop();
        Container* title = parent();
        if (!title) return;
        if (auto dimmer = title->getChildByName("alpha_out")) dimmer->visible = false;
        DialogLeave();
        // The parent is asked for again because DialogLeave may send the root elsewhere, which
        // could already have detached this dialog.
        if (auto* from = parent()) from->removeChild(*this);
    });
}

void TitleDialog::hookButton(const std::string& childName, const char* type, const Listener& listener) {
    if (auto button = getChildByName(childName)) m_scope.listen(*button, type, listener);
}

void TitleDialog::unhookButton(const std::string& childName, const char* type, const Listener& listener) {
    if (auto button = getChildByName(childName)) m_scope.unlisten(*button, type, listener);
}

void TitleDialog::DrawDisplays(std::initializer_list<std::pair<const char*, int>> values,
                               void (*set)(Container&, long long)) {
    for (auto& [display, value] : values)
        if (auto d = child<Container>(display)) set(*d, value);
}

void TitleDialog::StartBattle() {
    if (auto* root = RootScene::of(*this)) root->gotoAndPlay(Global::G_GAME_INIT_FLAG ? RootScene::TUTO : RootScene::STORY);
}

}  // namespace tesk

/*
 * Assigns the click listener before hooking it on the scene, whose later clicks reach the derived
 * funcBtn.
 */
#include "shell/title/SceneBase.h"

namespace tesk {

SceneBase::SceneBase(const std::string& definitionName) : MovieClip(definitionName) {
    clickListener_ = Listener([this](Event& e) { funcBtn(e); });
    BtnAddEvent();
}

void SceneBase::BtnAddEvent() { m_scope.listen(*this, events::Click, clickListener_); }

}  // namespace tesk

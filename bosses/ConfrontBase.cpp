#include "bosses/ConfrontBase.h"

#include "platform/Runtime.h"
#include "shell/menu/RootSound.h"

namespace tesk {

ConfrontBase::ConfrontBase(const std::string& definition, Container& scene)
    : MovieClip(definition), scene_(std::static_pointer_cast<Container>(scene.self())) {
    removed_ = Listener([this](Event&) { leaveOnce(); });
    scope_.listen(*this, events::Removed, removed_);
}

void ConfrontBase::leaveOnce() {
    if (left_) return;
    left_ = true;
    scope_.clear();
    leave();
}

void ConfrontBase::finish(bool won, const char* game) {
    m_bCorrect = won;
    m_bFinish = true;
    if (Runtime::exists()) Runtime::current().traceEvent("confront", std::string(game) + (won ? " won" : " lost"));
}

SoundControl* ConfrontBase::sound() const {
    // The game sits on the scene, which sits on the root; before that the scene knows the root.
    if (auto* s = soundOf(*this)) return s;
    auto* sc = scene();
    return sc ? soundOf(*sc) : nullptr;
}

double ConfrontBase::random() { return Runtime::current().random().next(); }

}  // namespace tesk

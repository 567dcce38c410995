#pragma once
// The timeline every dialog shares: frame 1 rests, "open" plays to the waiting frame where the
// dialog hooks its buttons, "close" plays to the last frame, which removes it. Whatever it hooked
// in `m_scope` is let go when it is removed, however that happens, so nothing of it survives into
// the next opening.
#include <string>
#include <vector>

#include "platform/ClipRegistry.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class DialogClip : public MovieClip {
public:
    DialogClip(const std::string& definitionName, int waitFrame, int lastFrame);
    ~DialogClip() override;

    // What the timeline needs of the definition: the labels around the waiting frame and the
    // named children standing on it.
    static ClipContract contract(int waitFrame, int lastFrame, const std::vector<std::string>& children);

protected:
    // On the waiting frame, before the dialog stops there.
    virtual void onWait() = 0;
    // Taken off its parent, before `m_scope` is cleared.
    virtual void onRemoved() {}

    Scope m_scope;

private:
    Listener removed_;
};

}  // namespace tesk

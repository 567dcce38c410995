#pragma once
// The mode dialogs of the title on the shared dialog timeline: on the waiting frame they draw and
// hook their buttons; their last frame hides the title's dimmer and acts on `flag` before the
// dialog removes itself.
#include <initializer_list>
#include <string>
#include <utility>

#include "shell/menu/DialogClip.h"

namespace tesk {

class TitleDialog : public DialogClip {
public:
    static constexpr int WAITING_FRAME = 6;
    static constexpr const char* CLOSE = "close";

    TitleDialog(const std::string& definitionName, int lastFrame);

    // True once the player has chosen a mode here; the last frame reads it.
    bool flag = false;

protected:
    // The last frame, after the dimmer is hidden and before the dialog removes itself.
    virtual void DialogLeave() = 0;

    // Hooks (or unhooks) the listener on the named child; nothing when the child is missing.
    void hookButton(const std::string& childName, const char* type, const Listener& listener);
    void unhookButton(const std::string& childName, const char* type, const Listener& listener);

    // Draws each value into the named digit display with `set` (ScoreTextSet, StageNumSet).
    void DrawDisplays(std::initializer_list<std::pair<const char*, int>> values, void (*set)(Container&, long long));

    // Sends the root on to the first battle of story or endless mode.
    void StartBattle();
};

}  // namespace tesk

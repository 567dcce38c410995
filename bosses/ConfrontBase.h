#pragma once
// The base of the two confrontation games. A game is made with the battle scene and plays by
// itself; it raises m_bFinish once when it ends, with the outcome in m_bCorrect, and never takes
// itself off the scene. Whatever a game starts (its steps, clock, listeners and the effects it puts
// on the scene) ends when the game leaves its parent, however early that is.
#include <memory>
#include <string>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class SoundControl;

class ConfrontBase : public MovieClip {
public:
    // Polled by the battle once a frame; the battle lowers m_bFinish once it has acted on it.
    bool m_bFinish = false;
    bool m_bCorrect = false;

protected:
    ConfrontBase(const std::string& definition, Container& scene);

    // The game is over: the outcome is set, and the trace says which game ended how.
    void finish(bool won, const char* game);
    // Undoes what the game put outside itself; run once, when it leaves its parent. (A game dropped
    // with its scene has nothing outside itself left to undo.)
    virtual void leave() {}

    Container* scene() const { return scene_.lock().get(); }
    SoundControl* sound() const;
    static double random();

    Scope scope_;

private:
    std::weak_ptr<Container> scene_;
    Listener removed_;
    bool left_ = false;
    void leaveOnce();
};

}  // namespace tesk

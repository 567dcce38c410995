#pragma once
// Base of the title and the training scene: every click inside the scene goes to funcBtn.
#include <string>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class SceneBase : public MovieClip {
public:
    explicit SceneBase(const std::string& definitionName);

    void BtnAddEvent();
    void BtnTextSet() {}
    virtual void funcBtn(Event& /*event*/) {}

protected:
    Scope m_scope;

private:
    Listener clickListener_;
};

}  // namespace tesk

#pragma once
// A progress spinner with a message, in the game window: while up it swallows all pointer input.
// The user cannot dismiss it; show and hide may be called any number of times.
#include <memory>
#include <string>

#include "platform/DisplayObject.h"
#include "platform/Scope.h"

namespace tesk {

class ProgressSpinner {
public:
    ProgressSpinner() = default;
    ~ProgressSpinner() { hide(); }
    ProgressSpinner(const ProgressSpinner&) = delete;
    ProgressSpinner& operator=(const ProgressSpinner&) = delete;

    void show(const std::string& message);
    void hide();
    bool showing() const { return node_ && node_->parent(); }
    std::shared_ptr<Sprite> node() const { return node_; }

private:
    std::shared_ptr<Sprite> node_;
    Scope scope_;
};

}  // namespace tesk

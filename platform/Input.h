#pragma once
// Pointer, key and focus input, routed into the display tree.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/DisplayObject.h"
#include "platform/Events.h"

namespace tesk {

class Runtime;

// One input happening, in stage coordinates.
struct InputAction {
    enum class Kind { Press, Move, Release, Back, FocusOut, FocusIn, Exit };
    Kind kind = Kind::Press;
    double x = 0, y = 0;
};

class InputRouter {
public:
    explicit InputRouter(Runtime& rt) : rt_(rt) {}

    // Delivered at once: presses, moves and releases go to the topmost visible node whose
    // content is under the point (the stage when none), and bubble. A release on the node
    // that took the press is also a click.
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    // The hardware back key: a cancelable key event on the stage; unless prevented,
    // `onBackDefault` runs.
    void back();
    void focus(bool in);
    void apply(const InputAction& a);

    // Delivered at the start of the next tick.
    void queue(const InputAction& a) { queued_.push_back(a); }
    void queue(InputAction::Kind kind, Point p) { queued_.push_back({kind, p.x, p.y}); }
    void deliverQueued();

    // The node follows the pointer (keeping its offset, or centred), clamped to bounds in its parent's space.
    void startDrag(const std::shared_ptr<DisplayObject>& node, std::optional<Rect> bounds = std::nullopt,
                   bool lockCenter = false);
    void stopDrag();

    std::shared_ptr<DisplayObject> targetAt(double x, double y) const;
    Point pointer() const { return pointer_; }
    bool isDown() const { return down_; }

    std::function<void()> onBackDefault;

private:
    void send(const std::shared_ptr<DisplayObject>& target, const char* type, double x, double y);
    Runtime& rt_;
    std::deque<InputAction> queued_;
    Point pointer_;
    bool down_ = false;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> dragged_;
    std::optional<Rect> dragBounds_;
    Point dragOffset_;
};

}  // namespace tesk

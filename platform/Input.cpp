/*
 * Routes pointer, key and focus input into the display tree, either at once or from a queue that
 * the runtime's tick drains. A pointer call records the position, finds a target by hit test and
 * dispatches an event carrying stage and target-local coordinates. A press leaves a weak reference
 * to its target, which the next release compares with its own target to decide on a click. Drag
 * state set by startDrag is applied in move before the hit test, so the test sees the dragged node
 * at its new place.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace tesk {

namespace {

// The deepest enabled node hit at `p` (in `node`'s parent space), or null with `hit` telling
// whether anything of the subtree was under the point.
std::shared_ptr<DisplayObject> findTarget(const std::shared_ptr<DisplayObject>& node, Point p, bool& hit) {
    hit = false;
    if (!node->visible) return nullptr;
    auto inv = node->localMatrix().inverted();
    // A transform that cannot be undone, such as a scale of 0, leaves nothing to hit in the
    // subtree.
    if (!inv) return nullptr;
    Point local = inv->apply(p);
    if (auto* c = dynamic_cast<Container*>(node.get())) {
        auto& kids = c->children();
        // Later children lie on top, so the search runs from the back of the list.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            bool childHit = false;
            auto t = findTarget(*it, local, childHit);
            if (!childHit) continue;
            hit = true;
            if (c->mouseChildren && t) return t;
            // The first child hit ends the search even if it gave no target: a disabled child
            // still covers its siblings, and the hit passes to this container or, if that is
            // disabled too, further up.
            return node->mouseEnabled ? node : nullptr;
        }
    }
    if (node->hitContent(local)) {
        hit = true;
        return node->mouseEnabled ? node : nullptr;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<DisplayObject> InputRouter::targetAt(double x, double y) const {
    auto stage = std::static_pointer_cast<DisplayObject>(rt_.stagePtr());
    bool hit = false;
    auto* c = static_cast<Container*>(stage.get());
    auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto t = findTarget(*it, {x, y}, hit);
        // A hit without a target means that every node up the branch was disabled, so the stage
        // takes it.
        if (hit) return t ? t : stage;
    }
    return stage;
}

void InputRouter::send(const std::shared_ptr<DisplayObject>& target, const char* type, double x, double y) {
    PointerEvent e(type, x, y);
    Point local = target->globalToLocal({x, y});
    e.localX = local.x;
    e.localY = local.y;
    target->dispatchEvent(e);
}

void InputRouter::press(double x, double y) {
    pointer_ = {x, y};
    down_ = true;
    auto t = targetAt(x, y);
    pressTarget_ = t;
    send(t, events::Press, x, y);
}

void InputRouter::move(double x, double y) {
    pointer_ = {x, y};
    if (auto d = dragged_.lock()) {
        // A node's x and y are in its parent's space, so the pointer is converted before the
        // offset is added.
        Point p = d->parent() ? d->parent()->globalToLocal({x, y}) : Point{x, y};
        double nx = p.x + dragOffset_.x, ny = p.y + dragOffset_.y;
        if (dragBounds_) {
            nx = std::clamp(nx, dragBounds_->x, dragBounds_->right());
            ny = std::clamp(ny, dragBounds_->y, dragBounds_->bottom());
        }
        d->x = nx;
        d->y = ny;
    }
    send(targetAt(x, y), events::Move, x, y);
}

void InputRouter::release(double x, double y) {
    pointer_ = {x, y};
    down_ = false;
    auto t = targetAt(x, y);
    auto pressed = pressTarget_.lock();
    // Cleared before any handler runs, so a press made by a Release handler is not wiped out.
    pressTarget_.reset();
    send(t, events::Release, x, y);
    // The Release handler may have taken the node off the stage, in which case no click follows.
    if (pressed && pressed == t && t->stage()) send(t, events::Click, x, y);
}

void InputRouter::back() {
    KeyEvent e(events::KeyDown, KeyCode::Back);
    bool proceed = rt_.stage().dispatchEvent(e);
    if (proceed && onBackDefault) onBackDefault();
}

void InputRouter::focus(bool in) { rt_.app().dispatchEvent(in ? events::Activate : events::Deactivate); }

void InputRouter::apply(const InputAction& a) {
    switch (a.kind) {
    case InputAction::Kind::Press: press(a.x, a.y); break;
    case InputAction::Kind::Move: move(a.x, a.y); break;
    case InputAction::Kind::Release: release(a.x, a.y); break;
    case InputAction::Kind::Back: back(); break;
    case InputAction::Kind::FocusOut: focus(false); break;
    case InputAction::Kind::FocusIn: focus(true); break;
    case InputAction::Kind::Exit: rt_.requestExit(); break;
    }
}

void InputRouter::deliverQueued() {
    while (!queued_.empty()) {
        auto a = queued_.front();
        // Removed before it is applied, since handlers may queue more; those actions are delivered
        // in this same loop.
        queued_.pop_front();
        apply(a);
    }
}

void InputRouter::startDrag(const std::shared_ptr<DisplayObject>& node, std::optional<Rect> bounds, bool lockCenter) {
    dragged_ = node;
    dragBounds_ = bounds;
    dragOffset_ = {0, 0};
    if (!lockCenter && node->parent()) {
        Point p = node->parent()->globalToLocal(pointer_);
        // A node at x 50 grabbed at 60 gets offset -10, so a pointer at 100 puts it at 90.
        dragOffset_ = {node->x - p.x, node->y - p.y};
    }
}

void InputRouter::stopDrag() { dragged_.reset(); }

}  // namespace tesk

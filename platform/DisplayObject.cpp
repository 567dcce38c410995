/*
 * Implements the display tree: placement, bounds, hit tests and the child list. Placement is
 * worked out on demand by climbing the parent links, while bounds and shape hits recurse down
 * through the children. The links are plain pointers beside the shared ownership of the child
 * list, so each change of membership has to update both. Adding goes through removal from the old
 * parent, which tells the node that it has left.
 */
#include "platform/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tesk {

// Substituting c * m1 + o1 into the outer c * m2 + o2 gives m1 * m2 and o1 * m2 + o2. With 0.5 and
// 10 here and 2 and 5 outside, the result is 1 and 25.
ColorTransform ColorTransform::concat(const ColorTransform& o) const {
    return {redMultiplier * o.redMultiplier,     greenMultiplier * o.greenMultiplier,
            blueMultiplier * o.blueMultiplier,   alphaMultiplier * o.alphaMultiplier,
            redOffset * o.redMultiplier + o.redOffset, greenOffset * o.greenMultiplier + o.greenOffset,
            blueOffset * o.blueMultiplier + o.blueOffset, alphaOffset * o.alphaMultiplier + o.alphaOffset};
}

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    // The topmost node is a Stage only for an attached tree; for a detached one the cast gives
    // null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(n));
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // The right-hand matrix acts first, so each ancestor is multiplied on the left.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::globalToLocal(Point p) const {
    auto inv = concatenatedMatrix().inverted();
    // A node flattened by a zero scale anywhere up the chain has no inverse, and every point maps
    // to its origin.
    return inv ? inv->apply(p) : Point{0, 0};
}

std::optional<Rect> DisplayObject::localBounds() const { return contentBounds(); }

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    auto b = localBounds();
    if (!b) {
        Point origin = localToGlobal({0, 0});
        if (space) origin = space->globalToLocal(origin);
        return {origin.x, origin.y, 0, 0};
    }
    // The matrices are combined before the box is transformed, because boxing once in stage space
    // and again in the target space could enlarge it under rotation.
    Matrix m = concatenatedMatrix();
    if (space) {
        auto inv = space->concatenatedMatrix().inverted();
        if (inv) m = *inv * m;
    }
    return m.apply(*b);
}

double DisplayObject::width() const {
    auto b = localBounds();
    return b ? localMatrix().apply(*b).width : 0;
}

double DisplayObject::height() const {
    auto b = localBounds();
    return b ? localMatrix().apply(*b).height : 0;
}

void DisplayObject::setWidth(double w) {
    auto b = localBounds();
    if (!b || b->width == 0) return;
    // The sign comes from the old scale alone: content 50 wide with scaleX -1, set to 100, gets
    // -2. Zero-width content returned above, as it would divide by zero.
    scaleX = std::copysign(w / b->width, scaleX);
}

void DisplayObject::setHeight(double h) {
    auto b = localBounds();
    if (!b || b->height == 0) return;
    scaleY = std::copysign(h / b->height, scaleY);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Empty nodes must be ruled out first, since getBounds gives them a zero-size rectangle at
    // their origin rather than nothing.
    if (!localBounds() || !other.localBounds()) return false;
    return getBounds().intersects(other.getBounds());
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag, bool includeHidden) const {
    if (!shapeFlag) {
        if (!localBounds()) return false;
        Rect b = getBounds();
        return sx >= b.x && sx <= b.right() && sy >= b.y && sy <= b.bottom();
    }
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return false;
    return hitSubtree(inv->apply(Point{sx, sy}), includeHidden);
}

bool DisplayObject::hitSubtree(Point local, bool /*includeHidden*/) const { return hitContent(local); }

Container::~Container() {
    // Children held elsewhere outlive this container and would keep a dangling parent pointer.
    // They get no Removed event here.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject& Container::addChild(const std::shared_ptr<DisplayObject>& child) {
    return addChildAt(child, children_.size());
}

DisplayObject& Container::addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    // A cycle would make every climb to the root endless, so the call is refused and the child
    // stays where it was.
    if (child.get() == this || (dynamic_cast<Container*>(child.get()) &&
                                static_cast<Container*>(child.get())->contains(*this))) {
        std::fprintf(stderr, "tesk: cannot add a node to itself or to its own descendant\n");
        return *child;
    }
    auto keep = child;  // the old parent may hold the last reference
    if (child->parent_) child->parent_->removeChild(*child);
    // Clamped only after the removal, which shortens this very list when the child was already
    // here: moving the first of three to index 3 inserts at 2. Such a move also sends Removed,
    // unlike setChildIndex.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
    return *keep;
}

bool Container::removeChild(const DisplayObject& child) {
    int i = getChildIndex(child);
    if (i < 0) return false;
    removeChildAt(static_cast<std::size_t>(i));
    return true;
}

std::shared_ptr<DisplayObject> Container::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    auto child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // The node is fully detached before the event, so its listeners see no parent and may add it
    // elsewhere.
    child->parent_ = nullptr;
    Event e(events::Removed);  // told to the removed node only
    child->dispatchEvent(e);
    return child;
}

// The size is read afresh each time, because a Removed listener may change the list.
void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(children_.size() - 1);
}

bool Container::contains(const DisplayObject& node) const {
    for (const DisplayObject* n = &node; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

std::shared_ptr<DisplayObject> Container::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::shared_ptr<DisplayObject> Container::getChildByName(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

bool Container::setChildIndex(const DisplayObject& child, std::size_t index) {
    int i = getChildIndex(child);
    if (i < 0) return false;
    auto keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    // The index counts positions after the erase: moving A to 1 in A, B, C gives B, A, C.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    return true;
}

bool Container::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) return false;
    std::swap(children_[static_cast<std::size_t>(i)], children_[static_cast<std::size_t>(j)]);
    return true;
}

std::optional<Rect> Container::localBounds() const {
    auto acc = contentBounds();
    // Hidden children count too. Each level boxes its children's boxes again, so nested rotations
    // can give more than the tightest fit.
    for (auto& c : children_) {
        auto b = c->localBounds();
        if (b) uniteInto(acc, c->localMatrix().apply(*b));
    }
    return acc;
}

bool Container::hitSubtree(Point local, bool includeHidden) const {
    if (hitContent(local)) return true;
    for (auto& c : children_) {
        if (!includeHidden && !c->visible) continue;
        // The point is carried down one level at a time; a child whose matrix has no inverse
        // covers no area and is passed over.
        auto inv = c->localMatrix().inverted();
        if (inv && c->hitSubtree(inv->apply(local), includeHidden)) return true;
    }
    return false;
}

}  // namespace tesk

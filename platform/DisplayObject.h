#pragma once
// Display tree nodes. Nodes are shared; a parent owns its children and removal never
// destroys a node that someone still holds.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Geometry.h"

namespace tesk {

class Container;
class Stage;

// Four multipliers and four offsets, applied as c' = c * mult + offset (0..255 channels).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    // `outer` applied after this one.
    ColorTransform concat(const ColorTransform& outer) const;
    bool operator==(const ColorTransform&) const = default;
};

class DisplayObject;

// What of a node shows: all of it, the part inside a rectangle of the node's own space, or the
// part under another node's drawn content. A mask node is not drawn itself; off the tree it
// stands in the masked node's parent space.
struct Mask {
    std::optional<Rect> rect;
    std::shared_ptr<DisplayObject> node;
    bool any() const { return rect || node; }
};

class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    // Identity and place in the tree.
    std::string name;
    Container* parent() const { return parent_; }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

    // Transform and look.
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;  // negative mirrors
    double rotation = 0;            // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    Mask mask;
    // Pointer routing: a disabled node is never a target; a container without mouseChildren
    // takes the presses of its whole subtree.
    bool mouseEnabled = true;

    Matrix localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    Matrix concatenatedMatrix() const;  // local to stage
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const;

    // Bounds of own content and descendants in this node's space (nothing when empty).
    virtual std::optional<Rect> localBounds() const;
    // Bounds in the given node's space (stage space when null).
    Rect getBounds(const DisplayObject* space = nullptr) const;
    // Size of the transformed content in the parent's space.
    double width() const;
    double height() const;
    // Scales (keeping mirroring) so that the unrotated content spans the given size.
    void setWidth(double w);
    void setHeight(double h);

    // Stage-space bounding-box overlap; works on hidden nodes too.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a stage point lies within the bounds, or with shapeFlag on drawn content.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false, bool includeHidden = false) const;

    // Own drawn content, in local space (children excluded).
    virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
    virtual bool hitContent(Point /*local*/) const { return false; }

    // Whether the point (local space) lies on this node's content or that of its subtree.
    virtual bool hitSubtree(Point local, bool includeHidden) const;

protected:
    EventDispatcher* bubbleParent() const override;

private:
    friend class Container;
    Container* parent_ = nullptr;
};

class Container : public DisplayObject {
public:
    ~Container() override;

    bool mouseChildren = true;

    std::size_t numChildren() const { return children_.size(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Puts the child on top; a child that has a parent is first taken from it.
    DisplayObject& addChild(const std::shared_ptr<DisplayObject>& child);
    // An index past the end clamps to the top.
    DisplayObject& addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    // Returns false (and changes nothing) when `child` is not a child of this node.
    bool removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren();
    bool contains(const DisplayObject& node) const;  // itself or a descendant
    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;
    std::shared_ptr<DisplayObject> getChildByName(const std::string& childName) const;  // first match
    template <class T>
    std::shared_ptr<T> child(const std::string& childName) const {
        return std::dynamic_pointer_cast<T>(getChildByName(childName));
    }
    // -1 when `child` is not a child of this node.
    int getChildIndex(const DisplayObject& child) const;
    bool setChildIndex(const DisplayObject& child, std::size_t index);
    bool swapChildren(const DisplayObject& a, const DisplayObject& b);

    std::optional<Rect> localBounds() const override;
    bool hitSubtree(Point local, bool includeHidden) const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// A plain container with no content of its own.
class Sprite : public Container {};

// The root of the tree: the design stage, 640 x 960.
class Stage : public Container {
public:
    static constexpr double Width = 640;
    static constexpr double Height = 960;
    double stageWidth() const { return Width; }
    double stageHeight() const { return Height; }
};

}  // namespace tesk

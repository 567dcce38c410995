// Child operations, transforms, bounds and hit tests of the display tree.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/Shape.h"

namespace tesk {
namespace {

// Builds small trees of display nodes and checks what the tree reports: child order, parent links,
// bounds, point conversion, hit tests and composed colour transforms. The box helper draws a
// rectangle from the node's own origin, so its place in a parent comes only from the position,
// scale and rotation a test sets. The order helper turns the child list into one string, which
// lets a test compare a whole ordering at once. Nodes are made afresh in each test, and no test
// relies on state left by another.
std::shared_ptr<Shape> box(double w, double h, const char* name = "") {
    auto s = std::make_shared<Shape>();
    s->graphics.drawRect(0, 0, w, h);
    s->name = name;
    return s;
}

// Joins the names from index 0 upwards, so the last letter is the topmost child. One-letter names
// keep the result unambiguous.
std::string order(const Container& c) {
    std::string out;
    for (auto& k : c.children()) out += k->name;
    return out;
}

TEST(DisplayTree, ChildIndexOperations) {
    Sprite root;
    auto a = box(1, 1, "a"), b = box(1, 1, "b"), c = box(1, 1, "c");
    root.addChild(a);
    root.addChild(b);
    root.addChildAt(c, 99);  // past the end: top
    EXPECT_EQ(order(root), "abc");
    root.addChildAt(c, 0);  // already a child: moved
    EXPECT_EQ(order(root), "cab");
    // The index is the child's final place, counted with the child itself taken out of the list:
    // "cab" without c is "ab", and index 2 then puts c last.
    root.setChildIndex(*c, 2);
    EXPECT_EQ(order(root), "abc");
    root.addChild(a);  // re-adding puts it on top
    EXPECT_EQ(order(root), "bca");
    EXPECT_EQ(root.getChildIndex(*a), 2);
    // Only the two named children trade places: in "bca" a goes from 2 to 0 and b from 0 to 2,
    // while c keeps index 1.
    EXPECT_TRUE(root.swapChildren(*a, *b));
    EXPECT_EQ(order(root), "acb");

    Sprite other;
    auto stranger = box(1, 1, "x");
    // A node that isn't a child is an ordinary answer here, not an error: the index is -1 and the
    // operations return false.
    EXPECT_EQ(root.getChildIndex(*stranger), -1);
    EXPECT_FALSE(root.removeChild(*stranger));
    EXPECT_FALSE(root.setChildIndex(*stranger, 0));
    other.addChild(b);  // taken from its old parent
    EXPECT_EQ(order(root), "ac");
    EXPECT_EQ(b->parent(), &other);
}

TEST(DisplayTree, GetChildByNameFindsTheFirstMatch) {
    Sprite root;
    auto first = box(1, 1, "same"), second = box(1, 1, "same");
    root.addChild(first);
    root.addChild(second);
    EXPECT_EQ(root.getChildByName("same"), first);
    EXPECT_EQ(root.getChildByName("none"), nullptr);
}

TEST(DisplayTree, RemovedNodeKeptByReferenceStaysValid) {
    auto root = std::make_shared<Sprite>();
    std::shared_ptr<DisplayObject> kept;
    {
        auto inner = std::make_shared<Sprite>();
        inner->addChild(box(10, 10, "leaf"));
        // This makes the test a second owner of the leaf, so the leaf outlives the sprite that
        // held it.
        kept = inner->getChildAt(0);
        root->addChild(inner);
        root->removeChild(*inner);
    }  // `inner` is gone now, with its last owner
    // parent() gives a plain pointer that owns nothing, so a dying container has to clear it in
    // its children. Otherwise it would dangle here.
    EXPECT_EQ(kept->parent(), nullptr);
    kept->x = 5;
    EXPECT_EQ(kept->name, "leaf");
    EXPECT_DOUBLE_EQ(kept->width(), 10);
    root.reset();
    EXPECT_EQ(kept->getBounds().width, 10);
}

TEST(DisplayTree, AddingANodeToItsOwnSubtreeIsRefused) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    // Accepting this would make the two sprites own each other, a cycle that shared pointers never
    // free and that a walk up the parents never leaves. The call leaves both links as they were.
    inner->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 0u);
}

TEST(DisplayTree, TransformsAndBounds) {
    struct Case {
        double sx, sy, rot;
        Rect parentBounds;
    };
    // A 100x50 box placed at (10, 20).
    const Case cases[] = {
        {1, 1, 0, {10, 20, 100, 50}},
        {2, 0.5, 0, {10, 20, 200, 25}},
        {-1, 1, 0, {-90, 20, 100, 50}},  // mirrored: extends to the left of its origin
        {1, 1, 90, {-40, 20, 50, 100}},  // clockwise quarter turn
    };
    for (auto& c : cases) {
        Sprite parent;
        auto b = box(100, 50);
        b->x = 10;
        b->y = 20;
        b->scaleX = c.sx;
        b->scaleY = c.sy;
        // Rotation is in degrees with y pointing down. At 90 the far corner (100, 50) turns to
        // (-50, 100), and adding (10, 20) gives x from -40 to 10 and y from 20 to 120.
        b->rotation = c.rot;
        parent.addChild(b);
        Rect r = b->getBounds(&parent);
        // A tolerance is needed because the cosine of a quarter turn doesn't come out as exactly
        // zero in floating point.
        EXPECT_NEAR(r.x, c.parentBounds.x, 1e-9) << c.sx << " " << c.rot;
        EXPECT_NEAR(r.y, c.parentBounds.y, 1e-9);
        EXPECT_NEAR(r.width, c.parentBounds.width, 1e-9);
        EXPECT_NEAR(r.height, c.parentBounds.height, 1e-9);
        // width() and height() are measured after scale and rotation, in the parent's space: the
        // turned 100x50 box is 50 wide and 100 high.
        EXPECT_NEAR(b->width(), c.parentBounds.width, 1e-9);
        EXPECT_NEAR(b->height(), c.parentBounds.height, 1e-9);
    }
}

TEST(DisplayTree, SettingWidthKeepsMirroring) {
    auto b = box(100, 50);
    b->scaleX = -1;
    // The new scale is the wanted width over the unscaled one, 200 / 100 = 2, with the old sign
    // carried over. Losing the sign would flip the picture back.
    b->setWidth(200);
    EXPECT_DOUBLE_EQ(b->scaleX, -2);
    b->setHeight(25);
    EXPECT_DOUBLE_EQ(b->scaleY, 0.5);
}

TEST(DisplayTree, StageAndLocalCoordinates) {
    Stage stage;
    auto holder = std::make_shared<Sprite>();
    holder->x = 100;
    holder->y = 200;
    holder->scaleX = 2;
    holder->scaleY = 2;
    auto leaf = box(10, 10);
    leaf->x = 5;
    holder->addChild(leaf);
    stage.addChild(holder);
    // Going outwards, the leaf's own offset applies first: (1, 1) becomes (6, 1), the holder
    // doubles it to (12, 2), then moves it by (100, 200) to (112, 202).
    Point g = leaf->localToGlobal({1, 1});
    EXPECT_DOUBLE_EQ(g.x, 112);
    EXPECT_DOUBLE_EQ(g.y, 202);
    Point l = leaf->globalToLocal(g);
    EXPECT_DOUBLE_EQ(l.x, 1);
    EXPECT_DOUBLE_EQ(l.y, 1);
    EXPECT_EQ(leaf->stage(), &stage);
}

TEST(DisplayTree, OverlapAndPointTestsWorkOnHiddenNodes) {
    Stage stage;
    auto a = box(10, 10), b = box(10, 10);
    b->x = 8;
    a->visible = false;
    stage.addChild(a);
    stage.addChild(b);
    // The boxes span 0 to 10 and 8 to 18, so they share two units. With b at 11 there is a gap of
    // one.
    EXPECT_TRUE(a->hitTestObject(*b));
    b->x = 11;
    EXPECT_FALSE(a->hitTestObject(*b));

    auto holder = std::make_shared<Sprite>();
    auto hidden = box(10, 10);
    hidden->visible = false;
    holder->addChild(hidden);
    stage.addChild(holder);
    // With the third argument true, a hidden child adds nothing to its holder's content. The
    // fourth argument lets hidden children count, so the same point then hits.
    EXPECT_FALSE(holder->hitTestPoint(5, 5, true));
    EXPECT_TRUE(holder->hitTestPoint(5, 5, true, true));
}

TEST(DisplayTree, ShapeFlagTestsTheDrawnContentNotTheBox) {
    auto s = std::make_shared<Shape>();
    s->graphics.drawCircle(50, 50, 50);
    Stage stage;
    stage.addChild(s);
    EXPECT_TRUE(s->hitTestPoint(2, 2, false));  // inside the bounding box
    // The point is about 68 from the centre (48 across and 48 down), beyond the radius of 50, yet
    // within the circle's 0 to 100 box.
    EXPECT_FALSE(s->hitTestPoint(2, 2, true));  // outside the circle
    EXPECT_TRUE(s->hitTestPoint(50, 50, true));
}

TEST(DisplayTree, ColourTransformsCompose) {
    ColorTransform inner{0.5, 1, 1, 1, 10, 0, 0, 0};
    ColorTransform outer{0.5, 1, 1, 1, 20, 0, 0, 0};
    // The receiver applies first and the argument second. The result has multiplier 0.25 and
    // offset 10 * 0.5 + 20 = 25. Composed the other way round, 100 would end at 45.
    ColorTransform both = inner.concat(outer);
    // 100 -> inner 60 -> outer 50
    EXPECT_DOUBLE_EQ(100 * both.redMultiplier + both.redOffset, 50);
}

}  // namespace
}  // namespace tesk

// The how-to viewer: swipes and arrows turn its three pages, the strip slides, close lets go.
#include <gtest/gtest.h>

#include "MenusTest.h"
#include "platform/Shape.h"
#include "platform/render/Renderer.h"
#include "shell/tutorial/mc_tutoreal_object.h"

namespace tesk::testing {
namespace {

using Viewer = mc_tutoreal_object;

class ViewerTest : public MenusTest {
protected:
    std::shared_ptr<Viewer> viewer;
    std::size_t frameHandlers = 0;

    void SetUp() override {
        MenusTest::SetUp();
        frameHandlers = rt->frameHandlerCount();
        openViewer();
    }
    void openViewer() {
        viewer = std::make_shared<Viewer>();
        viewer->x = 320;
        viewer->y = 480;
        stage().addChild(viewer);
        viewer->gotoAndPlay("open");
        ASSERT_TRUE(tickUntil([&] { return viewer->currentFrame() == Viewer::WAIT_FRAME; }));
    }
    MovieClip& strip() { return *viewer->child<MovieClip>("tutoreal"); }
    MovieClip& arrow(const char* name) { return *viewer->child<MovieClip>(name); }
    bool slideEnds() { return tickUntil([&] { return !viewer->sliding(); }); }
    void turnTo(int page) {
        while (viewer->page_num < page) {
            tap(arrow("next_page"));
            ASSERT_TRUE(slideEnds());
        }
    }
    // A finger on the page, away from the arrows, moved `dx` along x.
    void swipe(double dx) {
        Point from{dx < 0 ? 420.0 : 220.0, 400};
        press(from);
        move({from.x + dx, from.y});
        release({from.x + dx, from.y});
    }
};

TEST_F(ViewerTest, SwipesTurnOnlyPastOneHundredAndFiftyPixels) {
    struct Case {
        int page;
        double dx;  // negative: to the left
        int pageAfter;
        double target;
        bool next, back;  // arrows shown once the slide ends
    };
    const Case cases[] = {
        {1, -151, 2, Viewer::page2posX, true, true},
        {1, -150, 1, 0, true, false},  // exactly 150 turns nothing and keeps the opening target
        {1, -149, 1, Viewer::page1posX, true, false},
        {1, 200, 1, Viewer::page1posX, true, false},
        {2, 151, 1, Viewer::page1posX, true, false},
        {2, -151, 3, Viewer::page3posX, false, true},
        {3, -200, 3, Viewer::page3posX, false, true},
        {3, 151, 2, Viewer::page2posX, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << ", " << c.dx << " px");
        stage().removeChild(*viewer);
        openViewer();
        turnTo(c.page);
        swipe(c.dx);
        EXPECT_EQ(viewer->page_num, c.pageAfter);
        EXPECT_DOUBLE_EQ(viewer->xPos, c.target);
        EXPECT_TRUE(viewer->sliding());
        EXPECT_EQ(strip().y, 0);
        ASSERT_TRUE(slideEnds());
        EXPECT_LT(std::abs(strip().x - c.target), 3);
        EXPECT_EQ(arrow("next_page").visible, c.next);
        EXPECT_EQ(arrow("back_page").visible, c.back);
        EXPECT_EQ(arrow("next_page").currentFrame(), 1);
    }
}

TEST_F(ViewerTest, DragFollowsTheFingerHorizontally) {
    press({300, 400});
    move({220, 470});
    EXPECT_DOUBLE_EQ(strip().x, Viewer::page1posX - 80);
    EXPECT_DOUBLE_EQ(strip().y, 0);
    EXPECT_EQ(arrow("next_page").currentFrame(), 2);  // a finger is down
    release({220, 470});
}

// Page 1 opens where it rests after a turn back, not a few pixels beside it.
TEST_F(ViewerTest, PageOneOpensWhereItComesBackTo) {
    EXPECT_DOUBLE_EQ(strip().x, Viewer::page1posX);
    turnTo(2);
    tap(arrow("back_page"));
    ASSERT_TRUE(slideEnds());
    EXPECT_LT(std::abs(strip().x - Viewer::page1posX), 3);
}

// Dragged or sliding, the pages show only inside the viewer's frame: beside it the title shows.
TEST_F(ViewerTest, PagesShowOnlyInsideTheFrame) {
    auto behind = std::make_shared<Shape>();
    behind->graphics.beginFill(0x00ff00);
    behind->graphics.drawRect(-400, -400, 1440, 1760);
    stage().addChildAt(behind, 0);
    Renderer renderer(640, 960);
    auto shown = [&](int x, int y) { return renderer.frame().getPixel32(x, y) & 0xffffff; };
    constexpr std::uint32_t Green = 0x00ff00;
    // The frame spans x 30 to 610; a finger 300 px to the left brings page 2 in from the right
    // while page 1 still reaches past the left edge.
    press({420, 400});
    move({120, 400});
    ticks(1);
    renderer.draw(stage());
    EXPECT_EQ(shown(15, 400), Green) << "page 1 beside the frame";
    EXPECT_EQ(shown(625, 400), Green) << "page 2 beside the frame";
    EXPECT_NE(shown(100, 400), Green) << "page 1 inside it";
    EXPECT_NE(shown(580, 400), Green) << "page 2 inside it";
    release({120, 400});
    ticks(1);  // sliding on to page 2
    ASSERT_TRUE(viewer->sliding());
    renderer.draw(stage());
    EXPECT_EQ(shown(15, 400), Green);
    EXPECT_EQ(shown(625, 400), Green);
}

TEST_F(ViewerTest, AnArrowTurnsThePageWithoutStartingADrag) {
    press(centre(arrow("next_page")));
    EXPECT_EQ(viewer->page_num, 2);
    EXPECT_EQ(viewer->moveFlag, 1);
    EXPECT_DOUBLE_EQ(viewer->xPos, Viewer::page2posX);
    move({100, 400});
    EXPECT_DOUBLE_EQ(strip().x, Viewer::page1posX);
    release(centre(arrow("next_page")));
    EXPECT_EQ(viewer->page_num, 2);
    ASSERT_TRUE(slideEnds());
    EXPECT_LT(std::abs(strip().x - Viewer::page2posX), 3);

    // Page 2's arrow leads to page 3, which has no next page.
    tap(arrow("next_page"));
    ASSERT_TRUE(slideEnds());
    EXPECT_EQ(viewer->page_num, 3);
    EXPECT_FALSE(arrow("next_page").visible);
    EXPECT_TRUE(arrow("back_page").visible);
}

TEST_F(ViewerTest, DuringASlideATouchDoesNotDragButASwipeStillTurns) {
    tap(arrow("next_page"));
    ticks(1);
    double x = strip().x;
    press({420, 400});
    move({220, 400});
    EXPECT_DOUBLE_EQ(strip().x, x);
    release({220, 400});
    EXPECT_EQ(viewer->page_num, 3);
    EXPECT_DOUBLE_EQ(viewer->xPos, Viewer::page3posX);
    ASSERT_TRUE(slideEnds());
    EXPECT_LT(std::abs(strip().x - Viewer::page3posX), 3);
}

TEST_F(ViewerTest, ClosingFreezesTheSlideAndLetsGoOfTheStage) {
    tap(arrow("next_page"));
    ticks(1);
    tap(*viewer->getChildByName("delete_btn"));
    EXPECT_TRUE(viewer->DeleteFlag);
    double x = strip().x;
    ticks(2);
    EXPECT_DOUBLE_EQ(strip().x, x);
    ASSERT_TRUE(tickUntil([&] { return viewer->parent() == nullptr; }));
    EXPECT_FALSE(stage().hasEventListener(events::Press));
    EXPECT_FALSE(stage().hasEventListener(events::Release));
    EXPECT_EQ(rt->frameHandlerCount(), frameHandlers);
}

TEST_F(ViewerTest, TakenAwayMidSlideItLeavesNothingRunning) {
    tap(arrow("next_page"));
    ASSERT_TRUE(viewer->sliding());
    stage().removeChild(*viewer);
    EXPECT_FALSE(stage().hasEventListener(events::Press));
    EXPECT_EQ(rt->frameHandlerCount(), frameHandlers);
}

}  // namespace
}  // namespace tesk::testing

// The volume slider: plus and minus steps, drags over the touch area, releases anywhere, the fill.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MenusTest.h"
#include "core/events/SliderEvent.h"
#include "shell/options/Slider.h"

namespace tesk::testing {
namespace {

class SliderTest : public MenusTest {
protected:
    std::shared_ptr<Slider> slider;
    std::vector<double> changes;
    Listener record = Listener([this](Event& e) { changes.push_back(static_cast<SliderEvent&>(e).value); });

    void make(double value) {
        slider = std::make_shared<Slider>(0, 100, value, &stage());
        slider->x = 320;
        slider->y = 480;
        slider->addEventListener(SliderEvent::CHANGE, record);
        stage().addChild(slider);
    }
    const DisplayObject& button(const char* name) { return *slider->bar->getChildByName(name); }
    // A stage point over the touch area where the knob's centre would be at `value`.
    Point over(double value) const {
        return {slider->x - 125 + 250 * value / 100, centre(*slider->touchArea).y};
    }
    double fillWidth() const { return slider->fillMask->width(); }
};

TEST_F(SliderTest, PlusAndMinusMoveFourUnitsAndStopAtTheEnds) {
    struct Case {
        double volume;
        int presses;  // plus when positive, minus when negative
        double value;
    };
    const Case cases[] = {
        {0.5, 1, 54}, {0.5, -10, 10}, {0, 1, 4}, {0, -1, 0}, {1, 1, 100}, {1, 0, 100}, {0.98, 1, 100}, {0.02, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.volume << " with " << c.presses << " presses");
        make(c.volume * 100);
        changes.clear();
        for (int i = 0; i < std::abs(c.presses); ++i) tap(button(c.presses > 0 ? "plus" : "minus"));
        EXPECT_NEAR(slider->value(), c.value, 1e-9);
        EXPECT_EQ(changes.size(), static_cast<std::size_t>(std::abs(c.presses)));
        if (!changes.empty()) {
            EXPECT_NEAR(changes.back(), c.value, 1e-9);
        }
        EXPECT_NEAR(fillWidth(), slider->MaxWidth * c.value / 100, 1e-6);
        // The knob's centre never leaves the 250 px travel.
        double centreX = slider->knob->x + slider->knob->width() / 2;
        EXPECT_GE(centreX, -125 - 1e-9);
        EXPECT_LE(centreX, 125 + 1e-9);
        stage().removeChild(*slider);
    }
}

TEST_F(SliderTest, OutOfRangeStartIsClampedToTheTravel) {
    make(150);
    EXPECT_DOUBLE_EQ(slider->value(), 100);
    make(-20);
    EXPECT_DOUBLE_EQ(slider->value(), 0);
}

TEST_F(SliderTest, DragFollowsTheFingerAndAReleaseOffTheAreaEndsIt) {
    make(50);
    press(over(50));
    ASSERT_TRUE(slider->dragging());
    EXPECT_EQ(changes, std::vector<double>{50});  // the press reports before anything moves
    move(over(74));
    EXPECT_NEAR(slider->value(), 74, 1e-9);
    EXPECT_NEAR(fillWidth(), slider->MaxWidth * 0.74, 1e-6);
    move({over(74).x, 20});  // off the area: not heard
    EXPECT_NEAR(slider->value(), 74, 1e-9);

    // Lifted far outside the dialog: the stage hears it, the knob goes under the finger once more.
    release({over(90).x, 940});
    EXPECT_FALSE(slider->dragging());
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes.back(), 90, 1e-9);

    // Moves over the area no longer drag.
    move(over(20));
    EXPECT_NEAR(slider->value(), 90, 1e-9);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SliderTest, AReleaseOnTheAreaEndsTheDragOnceAndKeepsTheLastValue) {
    make(30);
    press(over(30));
    move(over(10));
    release(over(10));
    // Press, move, release: the release on the area also reaches the stage but ends the drag once.
    EXPECT_EQ(changes, (std::vector<double>{30, 10, 10}));
    EXPECT_FALSE(stage().hasEventListener(events::Release));
}

TEST_F(SliderTest, DragClampsAtBothEnds) {
    make(10);
    Rect area = slider->touchArea->getBounds();
    press(over(10));
    move({area.right() - 1, area.y + 5});  // the area reaches past the travel's right end
    EXPECT_DOUBLE_EQ(slider->value(), 100);
    EXPECT_DOUBLE_EQ(slider->knob->x, 125 - slider->knob->width() / 2);
    release({0, 900});
    EXPECT_DOUBLE_EQ(slider->value(), 0);
    EXPECT_DOUBLE_EQ(slider->knob->x, -125 - slider->knob->width() / 2);
}

TEST_F(SliderTest, RemovedWhileDraggingLeavesNoStageListener) {
    make(50);
    press(over(50));
    ASSERT_TRUE(stage().hasEventListener(events::Release));
    stage().removeChild(*slider);
    EXPECT_FALSE(stage().hasEventListener(events::Release));
    changes.clear();
    release(over(60));
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace tesk::testing

// Fitting the HUD to the device screen: the formulas where their plates and gauges stay on the
// screen, the plates flush with its top and bottom edges where they would not.
#include <gtest/gtest.h>

#include <algorithm>

#include "HudTest.h"
#include "hud/GameUiBase.h"

namespace tesk::testing {
namespace {

class ScreenFitTest : public HudTest {
protected:
    // The part of the stage the screen shows: the design area and the bands the fit leaves.
    static Rect visible(double w, double h) {
        double s = std::min(w / 640, h / 960);
        double bandX = (w / s - 640) / 2, bandY = (h / s - 960) / 2;
        return {-bandX, -bandY, 640 + 2 * bandX, 960 + 2 * bandY};
    }
};

struct FitCase {
    int width, height;
    double ratio, band;
    double top, base;  // UI_TOP_BASE_Y and UI_BASE_Y
    bool formulas;     // whether those are the formulas' own values
};

// The bottom plate is 76 high, the top plate 100; the lowest gauge frame ends 75 below UI_BASE_Y.
// Where the formulas fit, their values are written out as the formulas give them.
const FitCase fitCases[] = {
    {720, 1280, 1.125, 88.889, -88.889, 960 + 88.889 - 76, false},  // formula 977.50 ends 4.6 below the screen
    {1080, 1920, 1.6875, 88.889, -88.889, 960 + 88.889 - 76, false},
    {768, 1024, 1024.0 / 960, 0, 0, 960 - (76 + 2), true},  // case B, the band T is 0
    {640, 1136, 1, 88, 0, 960 - 76, true},                 // case A: D = 0 (not the iPhone 5 layout)
    {640, 960, 1, 0, 0, 960 - 76, true},                   // 2:3, case A
    {320, 480, 0.5, 0, 0, 960 - 76, false},                // formula 960 - 96 x 0.5 = 912 ends at 988
    {1280, 720, 0.75, 0, 0, 960 - 76, false},              // formula 960 - 96 x 0.75 = 888 ends at 964
};

TEST_F(ScreenFitTest, PlatesAndGaugesStayOnEveryScreen) {
    for (const FitCase& c : fitCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Global::G_RESOLUTION_X = c.width;
        Global::G_RESOLUTION_Y = c.height;
        GameUiBase ui(*scene);

        EXPECT_NEAR(UiParam::UI_GLOBAL_HEIGHT_RAITO, c.ratio, 1e-9);
        EXPECT_NEAR(UiParam::UI_GLOBAL_HEIGHT, c.ratio * 960, 1e-9);
        EXPECT_NEAR(UiParam::UI_TOP_BASE_Y, c.top, 1e-3);
        EXPECT_NEAR(UiParam::UI_BASE_Y, c.base, 1e-3);
        EXPECT_EQ(UiParam::UI_BASE_X, -80);

        // What hangs from the plates follows them.
        EXPECT_DOUBLE_EQ(ui.plates()->topPlate()->y, UiParam::UI_TOP_BASE_Y);
        EXPECT_DOUBLE_EQ(ui.plates()->bottomPlate()->y, UiParam::UI_BASE_Y);
        EXPECT_DOUBLE_EQ(UiParam::UI_LIFE_OBJ_POS_Y, UiParam::UI_BASE_Y + 40);
        EXPECT_DOUBLE_EQ(ui.m_mSkilBar->button()->y, UiParam::UI_BASE_Y + 23);
        EXPECT_DOUBLE_EQ(UiParam::UI_SOCRE_POS_Y, UiParam::UI_TOP_BASE_Y + 27);
        EXPECT_DOUBLE_EQ(UiParam::UI_ENEMY_POS_Y, UiParam::UI_TOP_BASE_Y + 24);
        EXPECT_DOUBLE_EQ(ui.menuButton()->y, UiParam::UI_TOP_BASE_Y + 15);

        Rect screen = visible(c.width, c.height);
        EXPECT_NEAR(-screen.y, c.band, 1e-3);
        auto onScreen = [&](const DisplayObject& node, bool across) {
            Rect b = node.getBounds();
            bool down = b.y >= screen.y - 1e-6 && b.bottom() <= screen.bottom() + 1e-6;
            bool side = b.x >= screen.x - 1e-6 && b.right() <= screen.right() + 1e-6;
            return down && (!across || side);
        };
        // The plates run past the sides by design; the gauges stand wholly inside.
        EXPECT_TRUE(onScreen(*ui.plates()->topPlate(), false));
        EXPECT_TRUE(onScreen(*ui.plates()->bottomPlate(), false));
        EXPECT_TRUE(onScreen(*ui.lifeBar()->frame().bitmap(), true));
        EXPECT_TRUE(onScreen(*ui.m_mSkilBar->frame().bitmap(), true));
        if (!c.formulas) {
            // Flush: the top plate starts at the screen's top edge, the lowest piece ends at its bottom.
            EXPECT_NEAR(ui.plates()->topPlate()->getBounds().y, screen.y, 1e-6);
            double lowest = std::max(ui.plates()->bottomPlate()->getBounds().bottom(),
                                     ui.lifeBar()->frame().bitmap()->getBounds().bottom());
            EXPECT_NEAR(lowest, screen.bottom(), 1e-6);
        }
        ui.UiDelete();
    }
}

// The iPhone 5 layout's own formula would end the gauges 4.6 below the screen as well.
TEST_F(ScreenFitTest, TheIphone5LayoutIsFlushToo) {
    Global::G_IPHONE5_FLAG = true;
    Global::G_RESOLUTION_X = 640;
    Global::G_RESOLUTION_Y = 1136;
    GameUiBase ui(*scene);
    EXPECT_DOUBLE_EQ(UiParam::UI_TOP_BASE_Y, -88);
    EXPECT_DOUBLE_EQ(UiParam::UI_BASE_Y, 960 + 88 - 76);
}

// A screen size the game has not been told yet would divide by zero.
TEST_F(ScreenFitTest, AnUnknownScreenIsTakenForTheDesignSize) {
    Global::G_RESOLUTION_X = 0;
    Global::G_RESOLUTION_Y = 0;
    GameUiBase ui(*scene);
    EXPECT_DOUBLE_EQ(UiParam::UI_GLOBAL_HEIGHT_RAITO, 1);
    EXPECT_DOUBLE_EQ(UiParam::UI_TOP_BASE_Y, 0);
    EXPECT_DOUBLE_EQ(UiParam::UI_BASE_Y, 960 - 76);
}

// The fixed layout of the iOS publish build, whatever the screen and the last fit wrote.
TEST_F(ScreenFitTest, IosPublishPositionsAreFixed) {
    Global::G_IOS_PUB_FLAG = true;
    UiParam::UI_TOP_BASE_Y = -40;
    UiParam::UI_GLOBAL_HEIGHT_RAITO = 7;
    GameUiBase ui(*scene);
    EXPECT_DOUBLE_EQ(UiParam::UI_GLOBAL_HEIGHT_RAITO, 7);
    EXPECT_DOUBLE_EQ(UiParam::UI_TOP_BASE_Y, -40);
    EXPECT_DOUBLE_EQ(UiParam::UI_BASE_Y, 960 - 76);
    EXPECT_DOUBLE_EQ(ui.plates()->topPlate()->y, 0);
    EXPECT_DOUBLE_EQ(ui.score()->cells().cells()[0].bitmap()->y, 27);
    EXPECT_DOUBLE_EQ(ui.percent()->cells().cells()[0].bitmap()->y, 27);
    EXPECT_NEAR(ui.lifeBar()->frame().bitmap()->y, 919.17, 0.01);
    EXPECT_NEAR(ui.m_mSkilBar->frame().bitmap()->y, 919.17, 0.01);
    EXPECT_DOUBLE_EQ(ui.m_mSkilBar->button()->y, 905);
    EXPECT_DOUBLE_EQ(ui.menuButton()->y, ui.menuButton()->height() / 5);
}

}  // namespace
}  // namespace tesk::testing

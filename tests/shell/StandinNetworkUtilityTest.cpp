// The stand-in service client: how its exchanges end, and the trophy-to-send rule.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "core/events/NetworkEvents.h"
#include "shell/StandinNetworkUtility.h"

namespace tesk::testing {
namespace {

class StandinNetworkUtilityTest : public RootFixture {};

// The exchange must not finish in the tick that starts it: the root has to be seen on the auth
// frame with the spinner up before the logo follows.
TEST_F(StandinNetworkUtilityTest, TheStartUpExchangeEndsOnALaterTickUnderTheSpinner) {
    start();
    ASSERT_TRUE(runUntil(RootScene::AUTH, 2));
    ASSERT_NE(root->m_nNetWork, nullptr);
    EXPECT_TRUE(root->m_nNetWork->spinnerShowing());
    ASSERT_TRUE(runUntil(RootScene::LOGO, 2));
    EXPECT_FALSE(root->m_nNetWork->spinnerShowing()) << "closed on entering the logo";
}

TEST_F(StandinNetworkUtilityTest, OtherModesEndAtOnceAndTheTrophyUploadReportsItsEnd) {
    bootToTitle();
    int ends = 0;
    root->addEventListener(NetworkEvents::SEND_COMP, Listener([&](Event&) { ++ends; }));
    for (int mode : {StandinNetworkUtility::MODE_LINK_CHECK, StandinNetworkUtility::MODE_RANKING,
                     StandinNetworkUtility::MODE_TERMS, StandinNetworkUtility::MODE_TROPHY}) {
        SCOPED_TRACE(mode);
        // Set again for each mode, so finding it false shows that this very exchange has closed.
        Global::G_DIALOG_OPEN = true;
        root->m_nNetWork->funcNetMode(mode);
        root->m_nNetWork->AndroidIdGetStart();
        EXPECT_FALSE(Global::G_DIALOG_OPEN);
        EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
    }
    // The trophy mode comes last in the loop. Its end is reported on the next tick and not inside
    // the call, and the other three modes report none, so one tick brings the count to exactly 1.
    EXPECT_EQ(ends, 0);
    ticks(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(StandinNetworkUtilityTest, ATrophyWaitsWhenNewOrWhenTheLinkedServerLacksOne) {
    start();
    ticks(1);
    StandinNetworkUtility client(*root);
    struct Case {
        bool updated, linked;
        int earned, onServer;  // trophy 7
        bool waits;
    };
    // With trophy 7 earned here and missing on the server, it waits when linked but not when
    // unlinked. The update mark alone is enough, even with nothing earned and no link.
    for (const Case& c : {Case{true, false, 0, 0, true}, Case{false, false, 1, 0, false}, Case{false, true, 1, 0, true},
                          Case{false, true, 1, 1, false}, Case{false, true, 0, 0, false}}) {
        // Clears slot 7 and the mark of the case before.
        TrophyParam::reset();
        TrophyParam::T_UPDATE_TROPHY = c.updated;
        Global::G_CONECT_SUCESS_FLAG = c.linked;
        TrophyParam::T_SUCCESS_ARR.set(7, c.earned);
        TrophyParam::T_CONECT_SUCCESS_ARR.set(7, c.onServer);
        // The streamed values name the failing case.
        EXPECT_EQ(client.TrophySendCompChk(), c.waits) << c.updated << c.linked << c.earned << c.onServer;
    }
}

}  // namespace
}  // namespace tesk::testing

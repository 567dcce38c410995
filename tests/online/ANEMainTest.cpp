// The native-extension wrapper and the system utilities the root uses.
#include <gmock/gmock.h>

#include "TestRuntime.h"
#include "core/Global.h"
#include "online/ANEMain.h"
#include "online/SystemUtility.h"
#include "platform/TextNode.h"
#include "platform/services/FakeNativeExtension.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {
namespace {

using ::testing::ElementsAre;

// Checks the native-extension wrapper against a fake that logs calls and lets a test answer them
// by their index in that log. An answer reaches the wrapper's listeners as a status event on a
// later tick, so tests tick before they read what was heard. The device, date and overlay tests
// call the system utilities directly and set up the globals they read. Those globals and the
// installed services are shared by the whole process, so both are cleared around each test.
class OnlineTest : public testing::RuntimeTest {
protected:
    std::shared_ptr<FakeNativeExtension> native = std::make_shared<FakeNativeExtension>();
    void SetUp() override {
        Global::reset();
        services::install(native);
    }
    void TearDown() override {
        services::uninstallAll();
        Global::reset();
    }
    // The listener holds `codes` by reference, so the vector must outlive any answer still on its
    // way to the wrapper.
    static void record(ANEMain& ane, std::vector<std::string>& codes) {
        ane.addEventListener(events::Status,
                             Listener([&codes](Event& e) { codes.push_back(static_cast<StatusEvent&>(e).code); }));
    }
};

TEST_F(OnlineTest, TwoWrappersAskedInTurnHearOnlyTheirOwnAnswers) {
    auto first = std::make_shared<ANEMain>(), second = std::make_shared<ANEMain>();
    std::vector<std::string> heardFirst, heardSecond;
    record(*first, heardFirst);
    record(*second, heardSecond);
    first->callFocusChanged(1000);
    second->callShowDialog({"はい", "いいえ", "ゲーム終了", "ゲームを終了しますか?"});
    // Answered in the reverse order of the calls: index 1 is the dialog of `second`, index 0 the
    // focus call of `first`. Wrappers that took answers in order of arrival would hear each
    // other's.
    native->answer(1, "no");
    native->answer(0, "do_yes");
    EXPECT_TRUE(heardFirst.empty()) << "answers come on a later tick";
    ticks(1);
    EXPECT_THAT(heardFirst, ElementsAre("do_yes"));
    EXPECT_THAT(heardSecond, ElementsAre("no"));
    ASSERT_EQ(native->calls().size(), 2u);
    EXPECT_EQ(native->calls()[0].name, "funcFocus");
    EXPECT_THAT(native->calls()[0].args, ElementsAre(NativeArg(1000)));
    EXPECT_THAT(native->calls()[1].args, ElementsAre(NativeArg("はい"), NativeArg("いいえ"), NativeArg("ゲーム終了"),
                                                     NativeArg("ゲームを終了しますか?")));
}

TEST_F(OnlineTest, EveryCallHasItsNativeNameAndArguments) {
    auto ane = std::make_shared<ANEMain>();
    ane->callFocusChanged();
    ane->callReviewDialogShow();
    ane->callGetAndroidId();
    ane->callIntentListGet();
    std::vector<std::string> names;
    for (auto& c : native->calls()) names.push_back(c.name);
    EXPECT_THAT(names, ElementsAre("funcFocus", "funcReview", "getAndroidID", "intentListGet"));
    // Called without an argument, the focus call still sends one number, 1; the review call sends
    // none at all.
    EXPECT_THAT(native->calls()[0].args, ElementsAre(NativeArg(1)));
    EXPECT_TRUE(native->calls()[1].args.empty());
    EXPECT_THAT(native->calls()[2].args, ElementsAre(NativeArg(0)));
}

TEST_F(OnlineTest, AWrapperDroppedByItsCallerStillHearsItsAnswer) {
    std::vector<std::string> heard;
    {
        // The block's end drops the caller's only pointer before the answer is given, so the
        // wrapper has to be kept alive from elsewhere until then.
        auto ane = std::make_shared<ANEMain>();
        record(*ane, heard);
        ane->callReviewDialogShow();
    }
    native->answer(0, "after");
    ticks(1);
    EXPECT_THAT(heard, ElementsAre("after"));
}

TEST_F(OnlineTest, DeviceCheckReadsTheOsName) {
    struct Case {
        std::string os;
        bool ios, iphone5;
        double width;
    };
    // The "iPhone5" name sets only the iPhone 5 flag, not the iOS one, and forces 640 by 1136. The
    // "iPhone4" name sets only the iOS flag and leaves the width alone.
    for (const Case& c : {Case{"Linux 6.1", false, false, 720}, Case{"iPhone OS 7.0 iPhone5,2", false, true, 640},
                          Case{"iPhone OS 7.0 iPhone4,1", true, false, 720}}) {
        SCOPED_TRACE(c.os);
        Global::reset();
        // Starting from 720 tells an untouched width from one that the check wrote as 640.
        Global::G_RESOLUTION_X = 720;
        services::install(std::make_shared<DeviceFacts>(DeviceFacts{c.os, 720, 1280}));
        SystemUtility().DeviceChk();
        EXPECT_EQ(Global::G_IOS_PUB_FLAG, c.ios);
        EXPECT_EQ(Global::G_IPHONE5_FLAG, c.iphone5);
        EXPECT_EQ(Global::G_RESOLUTION_X, c.width);
        if (c.iphone5) {
            EXPECT_EQ(Global::G_RESOLUTION_Y, 1136);
        }
    }
}

TEST_F(OnlineTest, DateAfterIsStrictlyLaterThanTheSavedDatePlusTheDays) {
    const double now = 1782907200000.0, day = static_cast<double>(SystemUtility::DateSumGet(1));
    EXPECT_EQ(day, 86400000.0);
    rt->wallClock = [now] { return static_cast<std::int64_t>(now); };
    SystemUtility utility;
    EXPECT_FALSE(utility.DateAfterChk(5)) << "no date saved";
    // The edge is 5.0 days: saved date plus five days equals the clock exactly, which is not
    // later, so false. At 5.5 the clock is half a day past the sum.
    for (auto [daysAgo, after] : {std::pair{4.0, false}, {5.0, false}, {5.5, true}, {6.0, true}}) {
        Global::G_INIT_SAVE_DATE = now - daysAgo * day;
        EXPECT_EQ(utility.DateAfterChk(5), after) << daysAgo;
        EXPECT_EQ(*Global::G_INIT_SAVE_DATE, now - daysAgo * day) << "the saved date is left as it was";
    }
    // No days, or fewer than none: whether the saved date lies in the past.
    for (int days : {0, -3}) {
        // With -3 days, plain addition would put the sum two days before the clock and give true.
        // The expected false shows that a negative count is not added.
        Global::G_INIT_SAVE_DATE = now + day;
        EXPECT_FALSE(utility.DateAfterChk(days)) << days;
        Global::G_INIT_SAVE_DATE = now - 1;
        EXPECT_TRUE(utility.DateAfterChk(days)) << days;
    }
    // Long spans are summed without overflow.
    EXPECT_EQ(SystemUtility::DateSumGet(30000), 2'592'000'000'000LL);
    // One day past the limit. 30000 days in milliseconds is far above the 32-bit maximum of
    // 2,147,483,647, and the saved date itself falls below zero here.
    Global::G_INIT_SAVE_DATE = now - 30001 * day;
    EXPECT_TRUE(utility.DateAfterChk(30000));
}

// The battle writes its diagnostics into the overlay; none of it shows in play.
TEST_F(OnlineTest, TheDebugOverlayShowsNothing) {
    auto clip = std::make_shared<Sprite>();
    SystemUtility utility;
    utility.DebugTextSet(*clip);
    utility.Text1StrSet("frame 12");
    utility.Text6StrSet("state 3");
    ASSERT_EQ(clip->numChildren(), 8u);
    for (std::size_t n = 0; n < 8; ++n) {
        auto field = std::dynamic_pointer_cast<TextNode>(clip->getChildAt(n));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->y, 200 + 50.0 * static_cast<double>(n));
        // The first field keeps its text, as the last check shows, so it can only pass here by
        // being invisible.
        EXPECT_TRUE(!field->visible || field->text.empty()) << "field " << n + 1;
    }
    EXPECT_EQ(std::static_pointer_cast<TextNode>(clip->getChildAt(0))->text, "frame 12");
}

}  // namespace
}  // namespace tesk

// The start-up exchange at "auth", against the companion service: linked and unlinked devices,
// every way the server can fail, the base-address switch's checks and a game without a server.
#include "CompanionFixture.h"
#include "core/events/NetworkEvents.h"
#include "platform/services/DialogLayer.h"

namespace tesk::testing {
namespace {

using companion::CompanionService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds a count of COMP events to the companion fixture. The listener hangs on the stage because
// the root does not exist until start(), so the count runs on over later starts and a test that
// loops has to set it back itself.
class StartUpExchangeTest : public CompanionFixture {
protected:
    int comps = 0;
    void SetUp() override {
        CompanionFixture::SetUp();
        stage().addEventListener(NetworkEvents::COMP, Listener([this](Event&) { ++comps; }));
    }
    // The root from its start (again, after the first) to "logo" or the first alert of the client.
    void startUntilLogoOrAlert() {
        if (root) restart();
        else start();
        untilAlertOr(RootScene::LOGO);
    }
    // Each "net" line is a mode number and its result, such as "5 ok"; the result is empty when
    // nothing was traced yet.
    std::string lastNet() const {
        auto lines = traced("net");
        return lines.empty() ? "" : lines.back();
    }
};

// Runs the longest path without a failure: switch (5), link check (0), trophy list (4), advert
// list (3), then one picture per advert. The requested paths and the "net" lines are compared in
// order, so a step moved or left out shows in both.
TEST_F(StartUpExchangeTest, ALinkedDeviceMergesTheServersTrophiesAndLoadsTheAdvertsBeforeTheLogo) {
    service->setKnownTrophies({2, 7});
    startUntilLogoOrAlert();
    ASSERT_EQ(root->currentLabel(), RootScene::LOGO);
    EXPECT_THAT(paths(), ElementsAre(CompanionService::EnvSwitch, CompanionService::Initiate, CompanionService::TrophyInfo,
                                     CompanionService::AdmobInfo, "/ads/banner_1.png", "/ads/banner_2.png"));
    EXPECT_THAT(traced("net"), ElementsAre("5 ok", "0 ok", "4 ok", "3 ok", "3 picture_ok", "3 picture_ok"));
    EXPECT_THAT(traced("advert"), ElementsAre("2"));
    EXPECT_EQ(comps, 1);
    EXPECT_FALSE(client()->spinnerShowing());
    EXPECT_TRUE(Global::G_CONECT_SUCESS_FLAG);
    EXPECT_EQ(Global::G_DEVICE_ID, DeviceId);
    EXPECT_EQ(DialogStinrgParam::DI_CONECT_DOMAIN, service->url());
    // A trophy the server knows becomes earned on the device as well as known to the server, so it
    // will not be offered for upload. Trophy 3 was not in the server's list and stays unearned.
    for (int id : {2, 7}) {
        EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[id], 1) << id;
        EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[id], 1) << id;
    }
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[3], 0);
    EXPECT_THAT(traced("save"), ElementsAre("SaveScore.bin", "TrophySaveData.bin", "TrophySaveData.bin"));
    EXPECT_TRUE(Global::G_ADMOB_GET_COMP);
    // The size is asserted first because the next line indexes both loaders.
    ASSERT_EQ(Global::G_ADMOB_IMAGE_LOADER.size(), 2u);
    EXPECT_TRUE(Global::G_ADMOB_IMAGE_LOADER[0] && Global::G_ADMOB_IMAGE_LOADER[1]);
    EXPECT_THAT(Global::G_ADMOB_IMAGE_URL, ElementsAre(service->url() + "/ads/1", service->url() + "/ads/2"));
    // The spinner covered the switch and again the link check to the end.
    EXPECT_THAT(traced("spinner"), ElementsAre("通信中･･･", "通信中･･･"));
}

// The unlinked answer drops only the trophy list from the path; the adverts are still asked for
// and COMP still comes exactly once.
TEST_F(StartUpExchangeTest, AnUnlinkedDeviceSkipsTheServersTrophyList) {
    service->setLinked(false);
    service->setAdverts(0);
    startUntilLogoOrAlert();
    ASSERT_EQ(root->currentLabel(), RootScene::LOGO);
    EXPECT_THAT(paths(), ElementsAre(CompanionService::EnvSwitch, CompanionService::Initiate, CompanionService::AdmobInfo));
    EXPECT_FALSE(Global::G_CONECT_SUCESS_FLAG);
    EXPECT_FALSE(Global::G_ADMOB_GET_COMP) << "\"null\": nothing to show";
    EXPECT_EQ(comps, 1);
}

TEST_F(StartUpExchangeTest, WithoutAServerNothingIsSentAndTheLogoFollowsOnTheNextTick) {
    // Has to be emptied before start(), since the exchange decides on it at once.
    DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL.clear();
    int hookedBeforeEnd = -1;
    start();
    ticks(1);
    EXPECT_EQ(root->currentLabel(), RootScene::AUTH);
    // Keeps the count as it stood after the first tick. 0 here and 1 after the second tick show
    // that COMP is not sent during the start itself but one tick later.
    hookedBeforeEnd = comps;
    ticks(1);
    EXPECT_EQ(root->currentLabel(), RootScene::LOGO);
    EXPECT_EQ(hookedBeforeEnd, 0);
    EXPECT_EQ(comps, 1);
    EXPECT_THAT(paths(), IsEmpty());
    EXPECT_EQ(count("getAndroidID"), 0) << "decided before the native call";
    EXPECT_THAT(traced("net"), ElementsAre("5 not_configured"));
    EXPECT_THAT(traced("spinner"), IsEmpty());
    EXPECT_FALSE(client()->TrophySendCompChk()) << "no upload is offered that cannot work";
}

// Each failure at start-up ends in its dialog; its button leads on to the logo, and a server
// error or a given-up switch leaves the run without a base address.
struct StartUpFailure {
    const char* what;
    const char* path;
    TestResponse response;
    const char* title;
    int button;  // the one that ends the exchange
    bool baseKept;
    const char* traced;
};

// Inherits the COMP count and the start helpers, and takes its row through GetParam().
class StartUpFailureTest : public StartUpExchangeTest, public ::testing::WithParamInterface<StartUpFailure> {};

TEST_P(StartUpFailureTest, EndsAtTheLogoThroughItsDialog) {
    const StartUpFailure& c = GetParam();
    service->answer(c.path, c.response);
    startUntilLogoOrAlert();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), c.title);
    // The root must still wait at "auth" while the dialog is open; only the button lets it go on.
    EXPECT_EQ(root->currentLabel(), RootScene::AUTH);
    EXPECT_EQ(lastNet(), c.traced);
    answer(c.title, c.button);
    EXPECT_EQ(root->currentLabel(), RootScene::LOGO);
    EXPECT_EQ(comps, 1);
    EXPECT_FALSE(client()->spinnerShowing());
    // When the server was given up the base address is empty, not merely unused.
    EXPECT_EQ(DialogStinrgParam::DI_CONECT_DOMAIN, c.baseKept ? service->url() : "");
}

// One byte over the cap. The expected trace is io_error rather than bad_answer, which shows that
// the answer is cut off while it is being read and never gets as far as the JSON reader.
TestResponse large() { return CompanionService::body(std::string(NetworkUtility::AnswerCap + 1, ' ')); }

// Statuses 503 and 557 get the server error dialog and 450 the update dialog; each has one way
// out, button 0, and clears the base address. 404 and 598 count as communication errors, left by
// button 1 with the address kept. The dropped switch is the exception: the same communication
// dialog, but the address is lost.
INSTANTIATE_TEST_SUITE_P(
    Ways, StartUpFailureTest,
    ::testing::Values(
        StartUpFailure{"maintenance", CompanionService::Initiate, CompanionService::status(503),
                       "サーバーエラー:STATUS 503", 0, false, "0 status_503"},
        StartUpFailure{"update", CompanionService::EnvSwitch, CompanionService::status(450), "アプリアップデート", 0, false,
                       "5 status_450"},
        StartUpFailure{"listed", CompanionService::TrophyInfo, CompanionService::status(557), "サーバーエラー:STATUS 557",
                       0, false, "4 status_557"},
        StartUpFailure{"unlisted", CompanionService::Initiate, CompanionService::status(404), "通信エラー", 1, true,
                       "0 status_404"},
        StartUpFailure{"598 is no server error", CompanionService::AdmobInfo, CompanionService::status(598), "通信エラー",
                       1, true, "3 status_598"},
        StartUpFailure{"dropped switch", CompanionService::EnvSwitch, CompanionService::drop(), "通信エラー", 1, false,
                       "5 io_error"},
        StartUpFailure{"stalled", CompanionService::Initiate, CompanionService::stall(), "通信エラー", 1, true,
                       "0 io_error"},
        StartUpFailure{"not JSON", CompanionService::AdmobInfo, CompanionService::badJson(), "通信エラー", 1, true,
                       "3 bad_answer"},
        StartUpFailure{"wrong type", CompanionService::TrophyInfo, CompanionService::body(R"({"puzzle_list":"2"})"),
                       "通信エラー", 1, true, "4 bad_answer"},
        StartUpFailure{"too large", CompanionService::Initiate, large(), "通信エラー", 1, true, "0 io_error"}),
    [](const ::testing::TestParamInfo<StartUpFailure>& failure) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "598 is no
        // server error" becomes 598_is_no_server_error. Names must be unique, so two rows may not
        // differ in punctuation alone.
        std::string n = failure.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(StartUpExchangeTest, TheSwitchsCommunicationErrorSaysWhenToSendInstead) {
    service->answer(CompanionService::EnvSwitch, CompanionService::drop());
    startUntilLogoOrAlert();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "通信に失敗しました。\n再接続しますか？\n再接続しない場合は、\nランキング送信などは次回起動時にお願い致します。");
    answer("通信エラー", 1);
    EXPECT_EQ(root->currentLabel(), RootScene::LOGO);
}

// The last argument of answer() limits the drop to one request, so the retry meets the service's
// normal reply.
TEST_F(StartUpExchangeTest, ReconnectSendsTheSameRequestAgainUnderOneSpinner) {
    service->answer(CompanionService::Initiate, CompanionService::drop(), 1);
    startUntilLogoOrAlert();
    ASSERT_TRUE(shownAlert());
    // Taken before the retry, to show that the retry does not ask for the device id again.
    int idRequests = count("getAndroidID");
    answer("通信エラー", 0);
    // Counts the spinners on the dialog layer by name. One left over from the first attempt would
    // make it two.
    auto spinners = [&] {
        int n = 0;
        for (auto& c : DialogLayer::of(*rt)->children()) n += c->name == "spinner";
        return n;
    };
    EXPECT_EQ(spinners(), 1);
    untilAlertOr(RootScene::LOGO);
    EXPECT_EQ(root->currentLabel(), RootScene::LOGO);
    EXPECT_EQ(count("getAndroidID"), idRequests) << "the headers already built serve the retry";
    // The dropped request is counted too: one failed and one repeated.
    EXPECT_EQ(service->requestsTo(CompanionService::Initiate).size(), 2u);
    EXPECT_EQ(comps, 1);
}

// The switch's address is taken only when it is https, names a host and has no user part.
TEST_F(StartUpExchangeTest, TheSwitchedAddressMustBeAnHttpsServer) {
    // Keeps the colon, so the part can be put directly behind another host name and still reach
    // the running service.
    std::string port = service->url().substr(service->url().rfind(':'));
    struct Case {
        std::string named, used;
    };
    // The trailing slash of the second case is cut off, as request paths begin with one of their
    // own. A refused address is no failure: no dialog stands in the way of the logo, and the base
    // address stays as it was.
    for (const Case& c : {Case{"https://localhost" + port, "https://localhost" + port},
                          Case{"https://localhost" + port + "/", "https://localhost" + port},
                          Case{"http://127.0.0.1" + port, service->url()},
                          Case{"https://tesk@127.0.0.1" + port, service->url()},
                          Case{"https:///appi", service->url()}, Case{"javascript:alert(1)", service->url()}}) {
        SCOPED_TRACE(c.named);
        service->setSwitchTo(c.named);
        startUntilLogoOrAlert();
        EXPECT_EQ(root->currentLabel(), RootScene::LOGO);
        EXPECT_EQ(DialogStinrgParam::DI_CONECT_DOMAIN, c.used);
    }
}

// Without readable build properties or with a malformed device id nothing is sent, and the
// start-up exchange passes on as a give-up does.
TEST_F(StartUpExchangeTest, UnreadablePropertiesOrAMalformedIdSendNothing) {
    struct Case {
        std::optional<std::string> properties;
        std::string id;
        const char* traced;
    };
    // No source result and an empty text both count as no properties. The ids fail on upper-case
    // letters and on a line break; the id goes into the request headers, where a line break would
    // begin a new header.
    for (const Case& c : {Case{std::nullopt, DeviceId, "5 no_properties"}, Case{"", DeviceId, "5 no_properties"},
                          Case{BuildProps, "0123456789ABCDEF0123456789ABCDEF", "5 bad_device_id"},
                          Case{BuildProps, "0123456789abcdef\r\nX-Evil: 1", "5 bad_device_id"}}) {
        SCOPED_TRACE(c.traced);
        // The source stays installed after this pass of the loop, so the lambda holds its own copy
        // of the properties.
        services::install(BuildPropertiesSource([p = c.properties] { return p; }));
        native->answerAlways("getAndroidID", c.id);
        // The stage listener outlives the root, so without this the second case would count two.
        comps = 0;
        start();
        untilAlertOr(RootScene::LOGO);
        EXPECT_EQ(root->currentLabel(), RootScene::LOGO);
        EXPECT_EQ(comps, 1);
        EXPECT_EQ(lastNet(), c.traced);
        EXPECT_THAT(paths(), IsEmpty());
        EXPECT_EQ(DialogStinrgParam::DI_CONECT_DOMAIN, "");
        EXPECT_EQ(Global::G_DEVICE_ID, "");
        // Each case needs a first start, not a restart: the root leaves the stage while the
        // pointer is still valid, is then released, and the globals go back to their defaults so
        // that no device id or address is carried over.
        stage().removeChild(*root);
        root.reset();
        Global::reset();
    }
}

}  // namespace
}  // namespace tesk::testing

// The title's companion button, the link re-check on the player's return, and the options'
// terms check, against the companion service.
#include "CompanionFixture.h"

namespace tesk::testing {
namespace {

using companion::CompanionService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Presses the title's companion button, answers the alert that the client raises, and reads the
// outcome from the native fake, the link opener and the service's request log. One global flag
// links the steps: it stays set when the player is sent off to another app or page, makes the next
// return to the game re-check the link, and is cleared by that return. The logs only grow, so
// tests note their length before acting and look at what was added. The last tests start exchanges
// on the client directly, by choosing a mode and then asking for the device id.
class CompanionButtonTest : public CompanionFixture {
protected:
    void pressCompanion() {
        auto title = titleAtRest();
        ASSERT_TRUE(title);
        tap(*title->getChildByName("menu_btn"));
        // Waits up to 60 ticks and returns even if no alert came, so callers must check for one
        // themselves.
        untilAlertOr("none");
    }
    // The root makes focus calls of its own when the app returns, so tests compare counts or the
    // last code, not the whole list.
    std::vector<int> focusCodes() const {
        std::vector<int> out;
        for (auto& c : native->calls())
            if (c.name == "funcFocus") out.push_back(std::get<int>(c.args.at(0)));
        return out;
    }
    // `n` is an earlier count of the service's requests; it fits here because `paths` gives
    // exactly one entry per request.
    std::vector<std::string> pathsSince(std::size_t n) const {
        auto all = paths();
        return {all.begin() + static_cast<long>(n), all.end()};
    }
};

// Not linked: the link-code entry; linked: the companion app when it is there, else its store page.
TEST_F(CompanionButtonTest, TheButtonOffersWhatTheLinkAllows) {
    struct Case {
        bool linked;
        const char* installed;  // the answer to "intentListGet"; null when not asked
        const char* title;
        int button;
        int focus;         // the native focus call made, or 0
        bool storeOpened;
        bool touchStays;
    };
    // Button 0 is the one that leads onward in the first two alerts, but in the failed-launch
    // alert button 1 opens the store and button 0 declines. An empty answer and "not_installed"
    // lead to that same alert.
    for (const Case& c : {Case{false, nullptr, "Vrim！未連携", 0, 6, false, true},
                          Case{false, nullptr, "Vrim！未連携", 1, 0, false, false},
                          Case{true, "success", "Vrim！アプリ起動", 0, 100, false, true},
                          Case{true, "success", "Vrim！アプリ起動", 1, 0, false, false},
                          Case{true, "", "Vrim！起動失敗", 1, 0, true, true},
                          Case{true, "not_installed", "Vrim！起動失敗", 0, 0, false, false}}) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.button));
        service->setLinked(c.linked);
        if (c.installed) native->queueAnswer("intentListGet", c.installed);
        // Only the first row boots; the later ones press the button again on the same title, with
        // whatever state the row before left.
        if (!root) bootWithService();
        auto focusBefore = focusCodes();
        std::size_t opened = opener->opened().size();
        pressCompanion();
        // The flag is up for as long as the alert waits, and falls once it is answered.
        EXPECT_TRUE(Global::G_DIALOG_OPEN);
        answer(c.title, c.button);
        EXPECT_FALSE(client()->spinnerShowing());
        EXPECT_FALSE(Global::G_DIALOG_OPEN);
        EXPECT_EQ(Global::G_VRIM_BUTTON_TOUCH, c.touchStays);
        auto focus = focusCodes();
        if (c.focus) {
            ASSERT_EQ(focus.size(), focusBefore.size() + 1);
            EXPECT_EQ(focus.back(), c.focus);
        } else {
            EXPECT_EQ(focus.size(), focusBefore.size());
        }
        EXPECT_EQ(opener->opened().size() - opened, c.storeOpened ? 1u : 0u);
        if (c.storeOpened) {
            EXPECT_EQ(opener->opened().back(), DialogStinrgParam::DI_VRIM_STORE_URL);
        }
        // Rows that send the player away leave this set; cleared here, it cannot carry over into
        // the next row.
        Global::G_VRIM_BUTTON_TOUCH = false;
    }
}

TEST_F(CompanionButtonTest, ComingBackFromTheAppReChecksTheLinkAndShowsTheAdverts) {
    service->setLinked(false);
    service->setAdverts(1);
    bootWithService();
    pressCompanion();
    answer("Vrim！未連携", 0);  // off to enter the link code
    // Without this flag the return below would make no requests.
    ASSERT_TRUE(Global::G_VRIM_BUTTON_TOUCH);
    // Linked meanwhile; the adverts have loaded at start-up, so only the trophy list is fetched.
    service->setLinked(true);
    service->setKnownTrophies({4});
    std::size_t before = service->requests().size();
    leaveAndReturn();
    settle();
    EXPECT_FALSE(Global::G_VRIM_BUTTON_TOUCH);
    // A linked answer leads on to the trophy list, and trophy 4, known to the service, is then
    // marked in the game's own array.
    EXPECT_THAT(pathsSince(before), ElementsAre(CompanionService::Initiate, CompanionService::TrophyInfo));
    EXPECT_TRUE(Global::G_CONECT_SUCESS_FLAG);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[4], 1);
    EXPECT_TRUE(root->mc_Title->getChildByName("admob_btn"));
    EXPECT_FALSE(client()->spinnerShowing());
    // Not linked again: the advert list is fetched again.
    service->setLinked(false);
    // Set by hand in place of a second trip through the dialog, since the first return cleared it.
    Global::G_VRIM_BUTTON_TOUCH = true;
    before = service->requests().size();
    leaveAndReturn();
    settle();
    EXPECT_THAT(pathsSince(before), ElementsAre(CompanionService::Initiate, CompanionService::AdmobInfo, "/ads/banner_1.png"));
}

TEST_F(CompanionButtonTest, DecliningTheLinkCodeLeavesNothingForTheNextReturn) {
    service->setLinked(false);
    bootWithService();
    pressCompanion();
    answer("Vrim！未連携", 1);
    // Counted after the refusal, so the link check made by the button press itself is left out.
    std::size_t before = service->requests().size();
    leaveAndReturn();
    settle();
    EXPECT_THAT(pathsSince(before), IsEmpty());
}

TEST_F(CompanionButtonTest, UnreadablePropertiesAreToldAndEndTheExchange) {
    bootWithService();
    // Replaced only after the boot, so that start-up runs with readable properties and just the
    // button's exchange finds none.
    services::install(BuildPropertiesSource([] { return std::optional<std::string>(); }));
    std::size_t before = service->requests().size();
    pressCompanion();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "端末の情報を読み取れないため、\n通信できませんでした。");
    answer("Vrim！", 0);
    EXPECT_FALSE(Global::G_DIALOG_OPEN);
    EXPECT_FALSE(Global::G_VRIM_BUTTON_TOUCH);
    // The exchange ends before anything is sent: the service sees no request at all.
    EXPECT_THAT(pathsSince(before), IsEmpty());
    EXPECT_EQ(traced("net").back(), "0 no_properties");
}

// A screen change takes the spinner of an exchange still running with it.
TEST_F(CompanionButtonTest, TheSpinnerGoesWithTheScreen) {
    bootWithService();
    client()->funcNetMode(NetworkUtility::MODE_LINK_CHECK);
    client()->AndroidIdGetStart();
    // The spinner need not be up at once, so this allows it ten ticks; the assertion then makes
    // sure there is one to remove.
    for (int i = 0; i < 10 && !client()->spinnerShowing(); ++i) ticks(1);
    ASSERT_TRUE(client()->spinnerShowing());
    root->gotoAndStop(RootScene::TREANING);
    EXPECT_FALSE(client()->spinnerShowing());
    // Lets the abandoned exchange run out, since its end must not bring back the spinner or raise
    // an alert over the new screen.
    settle();
    EXPECT_FALSE(client()->spinnerShowing());
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(CompanionButtonTest, TheTermsCheckLoadsThePageOffScreenAndOffersIt) {
    bootWithService();
    struct Case {
        TestResponse page;
        const char* title;
        const char* message;
    };
    // The empty response in the first row means that the service's own terms page is used. The
    // other two fail differently, one with a 404 and one with a dropped connection, but the player
    // gets the same alert.
    for (const Case& c : {Case{{}, "利用規約画面", "利用規約画面へ遷移します。"},
                          Case{CompanionService::status(404), "通信エラー", "サーバーに接続できませんでした。\n電波状態の良い状況で再度お試し下さい。"},
                          Case{CompanionService::drop(), "通信エラー", "サーバーに接続できませんでした。\n電波状態の良い状況で再度お試し下さい。"}}) {
        SCOPED_TRACE(c.title);
        // Removes the failure set by the row before.
        service->clearAnswers();
        if (c.page.status != 200 || c.page.action != TestResponse::Action::Answer)
            service->answer(CompanionService::Terms, c.page);
        client()->funcNetMode(NetworkUtility::MODE_TERMS);
        client()->AndroidIdGetStart();
        untilAlertOr("none");
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->message(), c.message);
        // The spinner stays up behind the alert and goes only when the player answers.
        EXPECT_TRUE(client()->spinnerShowing());
        auto focusBefore = focusCodes().size();
        answer(c.title, 0);
        EXPECT_FALSE(client()->spinnerShowing());
        // Accepting the page makes one focus call; closing an error alert makes none.
        EXPECT_EQ(focusCodes().size() - focusBefore, std::string(c.title) == "利用規約画面" ? 1u : 0u);
    }
    // The failing rows add no focus call, so the last code is still the one from the first row.
    EXPECT_EQ(focusCodes().back(), 8);
    auto terms = service->requestsTo(CompanionService::Terms);
    ASSERT_FALSE(terms.empty());
    EXPECT_EQ(terms[0].target, "/terms/terms_list.php?id=5");
}

}  // namespace
}  // namespace tesk::testing

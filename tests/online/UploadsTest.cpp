// The trophy and score uploads against the companion service, what a game without a server
// says instead, and how one exchange's flags and busy client leave the next one alone.
#include "CompanionFixture.h"
#include "core/events/NetworkEvents.h"
#include "platform/services/DialogLayer.h"

namespace tesk::testing {
namespace {

using companion::CompanionService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the title screen the way a player would: trophies are marked earned, the title is
// entered, and prompts and buttons are tapped. sendComps counts the upload's end events, which
// lets the tests tell an upload that ended from one that was broken off.
class UploadsTest : public CompanionFixture {
protected:
    int sendComps = 0;
    void SetUp() override {
        CompanionFixture::SetUp();
        native->answerAlways("funcReview", "after");
    }
    void boot() {
        bootWithService();
        // Unlike COMP in the start-up tests this is heard on the root, so it can only be hooked
        // once the boot has made one.
        root->addEventListener(NetworkEvents::SEND_COMP, Listener([this](Event&) { ++sendComps; }));
    }
    // A game in which the trophies were earned, then the title.
    void earnAndVisitTitle(std::initializer_list<int> ids) {
        // T_SUCCESS_ARR holds what was earned and T_CONECT_SUCCESS_ARR what the server knows. A
        // trophy set in the first but not in the second is pending.
        for (int id : ids) TrophyParam::T_SUCCESS_ARR.set(id, 1);
        TrophyParam::T_UPDATE_TROPHY = true;
        visitTitle();
    }
    void visitTitle() {
        Global::G_GAME_PLAY_FLAG = true;
        // Going back to INIT makes the root run into the title again, which is where the prompt is
        // decided.
        root->gotoAndStop(RootScene::INIT);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and may report further failures.
        ASSERT_TRUE(runUntil(RootScene::TITLE, 3));
    }
    // "はい" on the new-trophy prompt, then ticks until the client has something to say.
    void acceptTrophyPrompt() {
        ASSERT_TRUE(root->m_plAlertDialog) << "no trophy prompt";
        tap(*root->m_plAlertDialog->button(0));
        ticks(1);
        // "none" is a label the wait is not meant to reach, so it ends at an alert.
        untilAlertOr("none");
    }
    void pressRanking() {
        // The ranking button is in the window that the endless button opens, so that window has to
        // be open first.
        auto endless = openOnTitle("endless_btn");
        ASSERT_TRUE(endless);
        tap(*endless->getChildByName("text_2"));
        untilAlertOr("none");
    }
};

TEST_F(UploadsTest, EarnedTrophiesArePromptedUploadedAndOnlyTheSentOnesMarkedKnown) {
    boot();
    earnAndVisitTitle({3, 9});
    ASSERT_TRUE(root->m_plAlertDialog);
    tap(*root->m_plAlertDialog->button(0));
    // A trophy earned while the upload is on its way is not one the server was told of.
    for (int i = 0; i < 20 && service->requestsTo(CompanionService::TrophyRegist).empty(); ++i) ticks(1);
    TrophyParam::T_SUCCESS_ARR.set(12, 1);
    untilAlertOr("none");
    answer("トロフィー情報送信完了", 0);
    // Sent were 3 and 9, so only these become known. Marking whatever is earned when the reply
    // arrives would also mark 12, and the server would never hear of it.
    EXPECT_THAT(service->trophyUploads(), ElementsAre(ElementsAre(3, 9)));
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[3], 1);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[9], 1);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[12], 0);
    EXPECT_EQ(traced("save").back(), "TrophySaveData.bin");
    EXPECT_EQ(sendComps, 1);
    EXPECT_EQ(count("funcReview"), 1) << "the review check follows the upload's end";
    EXPECT_FALSE(Global::G_DIALOG_OPEN);
    EXPECT_FALSE(client()->spinnerShowing());
    // Trophy 12 still waits; once it is sent too, a linked player is not asked again.
    visitTitle();
    // No new trophy is earned before this visit; 12 alone brings the prompt back.
    acceptTrophyPrompt();
    answer("トロフィー情報送信完了", 0);
    visitTitle();
    EXPECT_EQ(root->m_plAlertDialog, nullptr);
}

TEST_F(UploadsTest, AFailedUploadLeavesTheTrophiesPendingAndTheNextVisitSendsThemAgain) {
    boot();
    // Fails one request only, so the second visit's upload goes through.
    service->answer(CompanionService::TrophyRegist, CompanionService::drop(), 1);
    earnAndVisitTitle({5});
    acceptTrophyPrompt();
    answer("通信エラー", 1);
    EXPECT_EQ(sendComps, 1) << "giving up the upload itself ends it";
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[5], 0);
    EXPECT_FALSE(Global::G_TROPHY_SEND);
    visitTitle();
    acceptTrophyPrompt();
    answer("トロフィー情報送信完了", 0);
    // Two requests arrived but one upload was recorded, because the dropped one was never
    // processed.
    EXPECT_EQ(service->requestsTo(CompanionService::TrophyRegist).size(), 2u);
    EXPECT_THAT(service->trophyUploads(), ElementsAre(ElementsAre(5)));
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[5], 1);
}

// Differs from giving up after a communication error, which does send SEND_COMP: here the dialog
// closes, flags and spinner are cleared, and no end event comes.
TEST_F(UploadsTest, AServerErrorEndsTheUploadWithoutItsEndEvent) {
    boot();
    service->answer(CompanionService::TrophyRegist, CompanionService::status(500), 1);
    earnAndVisitTitle({5});
    acceptTrophyPrompt();
    answer("サーバーエラー:STATUS 500", 0);
    EXPECT_EQ(sendComps, 0);
    EXPECT_FALSE(Global::G_DIALOG_OPEN);
    EXPECT_FALSE(client()->spinnerShowing());
    EXPECT_EQ(DialogStinrgParam::DI_CONECT_DOMAIN, service->url()) << "only start-up gives the server up";
}

TEST_F(UploadsTest, AnUnlinkedPlayerIsToldAndTheReviewCheckFollows) {
    service->setLinked(false);
    boot();
    earnAndVisitTitle({1});
    acceptTrophyPrompt();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "トロフィー情報送信には\n\nVrim！登録が必要です｡");
    answer("トロフィー情報送信失敗", 0);
    EXPECT_EQ(sendComps, 1);
    EXPECT_EQ(count("funcReview"), 1);
    // The link is checked before the upload, so an unlinked player's trophies are not sent at all.
    // The exchange still ends with SEND_COMP, as a finished upload does.
    EXPECT_THAT(service->requestsTo(CompanionService::TrophyRegist), IsEmpty());
}

TEST_F(UploadsTest, TheRankingButtonUploadsTheBestEndlessScore) {
    struct Case {
        bool linked;
        TestResponse scoreAnswer;
        const char* title;
        // The scores the service should have recorded during this case alone.
        std::vector<long long> kept;
    };
    for (const Case& c : {Case{true, CompanionService::body("{}"), "スコア送信完了", {777}},
                          Case{true, CompanionService::status(201), "スコア送信完了", {}},
                          Case{false, CompanionService::body("{}"), "スコア送信失敗", {}},
                          Case{true, CompanionService::status(503), "サーバーエラー:STATUS 503", {}}}) {
        SCOPED_TRACE(c.title);
        service->setLinked(c.linked);
        service->clearAnswers();
        // A prepared answer takes the place of the service's own handling, which records the
        // score. It is therefore set only for statuses other than 200; the 201 row ends as a
        // success yet leaves nothing recorded.
        if (c.scoreAnswer.status != 200) service->answer(CompanionService::ScoreSend, c.scoreAnswer);
        // The service keeps its scores over all cases, so only those behind this mark are
        // compared. In the second case the mark is 1 and the rest must be empty.
        std::size_t before = service->scores().size();
        if (!root) boot();
        Global::G_ENDLESS_HISCORE_RANK_1 = 777;
        pressRanking();
        answer(c.title, 0);
        auto scores = service->scores();
        EXPECT_EQ(std::vector<long long>(scores.begin() + static_cast<long>(before), scores.end()), c.kept);
        EXPECT_FALSE(Global::G_DIALOG_OPEN);
        EXPECT_FALSE(Global::G_RANKING_SEND);
        EXPECT_FALSE(client()->spinnerShowing());
        // The window opened last is the title's topmost child. It is closed and given 15 ticks to
        // go, so that the next case can open it afresh.
        auto endless = root->mc_Title->getChildAt(root->mc_Title->numChildren() - 1);
        tap(*std::static_pointer_cast<Container>(endless)->getChildByName("delete_btn"));
        ticks(15);
    }
}

// With no server, or with the one given up at start-up, a feature the player asks for says so,
// and no trophy upload is offered.
TEST_F(UploadsTest, WithoutAServerTheFeaturesSaySoAndOfferNoUpload) {
    struct Case {
        bool configured;
        const char* message;
    };
    // The first row has no address at all; in the second the switch answers 500 at start-up, which
    // gives the server up for this run.
    for (const Case& c : {Case{false, "Vrim！サーバーが設定されていないため、\nこの機能は使えません。"},
                          Case{true, "今回の起動ではVrim！サーバーに接続できません。\nランキング送信などは次回起動時にお願い致します。"}}) {
        SCOPED_TRACE(c.message);
        DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL = c.configured ? service->url() : "";
        service->answer(CompanionService::EnvSwitch, CompanionService::status(500));
        if (root) restart();
        else start();
        untilAlertOr(RootScene::LOGO);
        if (c.configured) answer("サーバーエラー:STATUS 500", 0);
        native->queueAnswer("funcFocus", "policy");
        ASSERT_TRUE(runUntil(RootScene::TITLE));
        // Compared after the dialog is closed: the message is made on the device, without a single
        // request.
        std::size_t requests = service->requests().size();
        pressRanking();
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->message(), c.message);
        // The flag is held while the message is up and released by its button.
        EXPECT_TRUE(Global::G_DIALOG_OPEN);
        answer("Vrim！", 0);
        EXPECT_FALSE(Global::G_DIALOG_OPEN);
        EXPECT_EQ(service->requests().size(), requests);
        earnAndVisitTitle({2});
        EXPECT_EQ(root->m_plAlertDialog, nullptr) << "no upload offered";
    }
}

TEST_F(UploadsTest, AFailedCompanionLinkCheckLeavesNothingForTheNextUpload) {
    boot();
    // Set after boot(), because start-up makes the same request and would use up the single drop.
    service->answer(CompanionService::Initiate, CompanionService::drop(), 1);
    auto title = titleAtRest();
    tap(*title->getChildByName("menu_btn"));
    untilAlertOr("none");
    answer("通信エラー", 1);
    EXPECT_FALSE(Global::G_VRIM_BUTTON_TOUCH);
    EXPECT_FALSE(Global::G_DIALOG_OPEN);
    // The ranking button makes its own link check, which now succeeds. A flag left over from the
    // failed check would show here as a score that is not sent.
    pressRanking();
    answer("スコア送信完了", 0);
    EXPECT_EQ(service->scores().size(), 1u);
}

TEST_F(UploadsTest, ABusyClientRefusesASecondModeAndFinishesTheFirst) {
    service->setAdverts(1);
    boot();
    auto c = client();
    std::size_t before = service->requests().size();
    c->funcNetMode(NetworkUtility::MODE_ADMOB);
    c->AndroidIdGetStart();
    ASSERT_TRUE(c->busy());
    // Stands for a button press that claimed both flags before asking for the exchange. The
    // refusal has to release them, since no exchange will run that could do so later.
    Global::G_DIALOG_OPEN = true;
    Global::G_VRIM_BUTTON_TOUCH = true;
    c->funcNetMode(NetworkUtility::MODE_SCORE);
    c->AndroidIdGetStart();
    EXPECT_EQ(traced("net").back(), "1 refused");
    EXPECT_FALSE(Global::G_DIALOG_OPEN);
    EXPECT_FALSE(Global::G_VRIM_BUTTON_TOUCH);
    settle();
    auto all = paths();
    std::vector<std::string> after(all.begin() + static_cast<long>(before), all.end());
    // Only the first mode's requests went out: its advert list and the one picture. The refused
    // score mode sent nothing, not even a link check.
    EXPECT_THAT(after, ElementsAre(CompanionService::AdmobInfo, "/ads/banner_1.png"));
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(UploadsTest, AClientReplacedMidRequestEndsHarmlessly) {
    boot();
    // Watches the old client without keeping it alive, so that expired() can show whether anything
    // else still holds it.
    std::weak_ptr<NetworkUtility> old = client();
    client()->funcNetMode(NetworkUtility::MODE_LINK_CHECK);
    client()->AndroidIdGetStart();
    // The spinner shows that the exchange is under way; the client must be replaced during it, not
    // before it starts.
    for (int i = 0; i < 10 && !client()->spinnerShowing(); ++i) ticks(1);
    ASSERT_TRUE(client()->spinnerShowing());
    root->m_nNetWork = std::make_shared<NetworkUtility>(*root);
    EXPECT_TRUE(old.expired());
    // Gives a late answer time to arrive. It must not reach the destroyed client, raise a dialog
    // or leave the old spinner on the layer.
    ticks(5);
    EXPECT_EQ(shownAlert(), nullptr);
    for (auto& child : DialogLayer::of(*rt)->children()) EXPECT_NE(child->name, "spinner");
}

}  // namespace
}  // namespace tesk::testing

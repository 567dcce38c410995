// The review prompt and the new-trophy alert at the title.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "core/events/NetworkEvents.h"
#include "online/CompanionFixture.h"
#include "platform/services/AlertDialog.h"
#include "shell/StorePages.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

class RootPromptsTest : public RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        bootToTitle();
    }
    // A game, then back to the title.
    void playAndReturn() {
        // The training frame sets G_GAME_PLAY_FLAG, which the review check asks for. The init
        // frame then runs on to the title, where the check is made.
        root->gotoAndStop(RootScene::TREANING);
        root->gotoAndStop(RootScene::INIT);
        ASSERT_TRUE(runUntil(RootScene::TITLE, 3));
    }
};

// The saved review date (days before now; none when empty), whether a game came before the
// title visit, and whether the prompt shows.
struct ReviewCase {
    // A fraction of a day is allowed, which lets the cases test both sides of the limit: 5 and
    // 5.01.
    std::optional<double> daysAgo;
    bool played, shown;
};

class ReviewCheckTest : public RootPromptsTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewCheckTest, ShownOnlyAfterAGameAndFiveDays) {
    const ReviewCase& c = GetParam();
    if (c.daysAgo) Global::G_INIT_SAVE_DATE = Now - *c.daysAgo * Day;
    Global::G_GAME_PLAY_FLAG = c.played;
    // Called directly, so the result depends only on the date and the flag set above and not on
    // the way to the title.
    root->ReviewDialogShow();
    EXPECT_EQ(count("funcReview"), c.shown ? 1 : 0);
    // The flag is used up in every case, shown or not, so the next prompt needs another game.
    EXPECT_FALSE(Global::G_GAME_PLAY_FLAG);
    // Repeats the arithmetic used to set the date, so the two doubles are exactly equal.
    EXPECT_EQ(Global::G_INIT_SAVE_DATE, c.daysAgo ? std::optional<double>(Now - *c.daysAgo * Day) : std::nullopt)
        << "the check itself changes no date";
}

// Both conditions must hold: one day after the last date a game is not enough, and after six days
// a visit without a game shows nothing. With no saved date the game alone decides.
INSTANTIATE_TEST_SUITE_P(Dates, ReviewCheckTest,
                         ::testing::Values(ReviewCase{std::nullopt, true, true}, ReviewCase{std::nullopt, false, false},
                                           ReviewCase{1, true, false}, ReviewCase{1, false, false},
                                           ReviewCase{5, true, false},  // exactly five days is not later
                                           ReviewCase{5.01, true, true}, ReviewCase{6, false, false}));

TEST_F(RootPromptsTest, EveryReviewAnswerSavesTodayAndGivesTheSoundBack) {
    struct Case {
        std::string code;
        bool opensStore;
    };
    for (const Case& c : {Case{"review", true}, Case{"after", false}, Case{"dismiss", false}}) {
        SCOPED_TRACE(c.code);
        // The answer of the pass before has saved today's date and its check has used up the game
        // flag. Unless both are set again, the next pass would show no prompt.
        Global::G_INIT_SAVE_DATE.reset();
        Global::G_REVIEW_FLAG = 0;
        Global::G_GAME_PLAY_FLAG = true;
        std::size_t saves = traced("save").size(), opened = opener->opened().size();
        root->ReviewDialogShow();
        EXPECT_EQ(sound.volume(), 0);
        // The review request is the latest native call, so its index is size() - 1.
        native->answer(native->calls().size() - 1, c.code);
        ticks(1);
        EXPECT_EQ(Global::G_INIT_SAVE_DATE, Now);
        EXPECT_EQ(traced("save").size() - saves, 1u);
        EXPECT_EQ(traced("save").back(), "SaveScore.bin");
        // Only "dismiss" sets the flag. "review" and "after" leave it at 0, though all three save
        // the date.
        EXPECT_EQ(Global::G_REVIEW_FLAG, c.code == "dismiss" ? 1 : 0);
        EXPECT_EQ(opener->opened().size() - opened, c.opensStore ? 1u : 0u);
        if (c.opensStore) {
            EXPECT_EQ(opener->opened().back(), StorePages::android);
        }
        EXPECT_EQ(sound.volume(), 1);
    }
    // The lifecycle handlers are back after the last answer.
    rt->input().focus(false);
    // The mute on losing focus shows that the handlers, off while the prompt was up, work again.
    EXPECT_EQ(sound.volume(), 0);
}

TEST_F(RootPromptsTest, AfterAnAnswerTheNextPromptWaitsFiveDaysAndAGame) {
    // Queued before the prompt opens; the tick after the first visit delivers it, and the answer
    // saves the date from which the five days count.
    native->queueAnswer("funcReview", "after");
    playAndReturn();
    EXPECT_EQ(count("funcReview"), 1) << "first install: the first visit after a game";
    ticks(1);
    playAndReturn();
    EXPECT_EQ(count("funcReview"), 1) << "within five days";
    // Six days ahead of the saved date, so from here on the date no longer holds the prompt back.
    rt->wallClock = [] { return static_cast<std::int64_t>(Now + 6 * Day); };
    // The second game's flag was used up by the check that showed nothing, so the passed days
    // alone open no prompt. The playAndReturn below adds the missing game.
    root->gotoAndStop(RootScene::INIT);
    ASSERT_TRUE(runUntil(RootScene::TITLE, 3));
    EXPECT_EQ(count("funcReview"), 1) << "no game since the last check";
    playAndReturn();
    EXPECT_EQ(count("funcReview"), 2);
}

// A trophy is offered for upload only while the service can be reached.
class TrophyAlertTest : public CompanionFixture {
protected:
    void SetUp() override {
        CompanionFixture::SetUp();
        bootWithService();
    }
    // A new trophy earned in a game, then the title.
    void earnAndReturn() {
        // Makes the review prompt due as well; otherwise its absence beside the trophy alert would
        // prove nothing.
        Global::G_GAME_PLAY_FLAG = true;
        TrophyParam::T_UPDATE_TROPHY = true;
        root->gotoAndStop(RootScene::INIT);
        ASSERT_TRUE(runUntil(RootScene::TITLE, 3));
        ASSERT_NE(root->m_plAlertDialog, nullptr);
        // The root lets go of its pointer once the alert is answered, so the test keeps its own
        // reference to read the alert afterwards.
        alert = root->m_plAlertDialog;
    }
    std::shared_ptr<AlertDialog> alert;
};

TEST_F(TrophyAlertTest, TheTrophyFileIsSavedBeforeTheAlertShowsItsTexts) {
    earnAndReturn();
    EXPECT_EQ(alert->title(), "\u3000\u3000\u3000\u3000☆トロフィー獲得☆");
    EXPECT_EQ(alert->message(), "新しいトロフィーを獲得しました｡\nトロフィー情報を送信しますか?");
    EXPECT_TRUE(alert->showing());
    // The new-trophy mark is already taken back while the alert is still up.
    EXPECT_FALSE(TrophyParam::T_UPDATE_TROPHY);
    EXPECT_EQ(count("funcReview"), 0) << "the trophy prompt comes instead of the review prompt";
    auto lines = rt->trace().lines();
    // Compares line ends, so whatever stands before the text in a trace line does not matter, and
    // searches from the back to find the latest match.
    auto at = [&](const std::string& suffix) {
        // The test comes before the decrement, so with three lines i takes 2, 1 and 0 and the
        // unsigned index is never used after wrapping.
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i].size() >= suffix.size() && lines[i].compare(lines[i].size() - suffix.size(), suffix.size(), suffix) == 0)
                return static_cast<long>(i);
        return -1L;
    };
    EXPECT_LT(at("save TrophySaveData.bin"), at("prompt trophy"));
}

TEST_F(TrophyAlertTest, NoRunsTheReviewCheckAtOnce) {
    earnAndReturn();
    // Button 1 is No and button 0 is Yes; the trace records the index, hence "trophy 1" below.
    tap(*alert->button(1));
    ticks(1);
    EXPECT_FALSE(alert->showing());
    EXPECT_EQ(root->m_plAlertDialog, nullptr);
    EXPECT_EQ(count("funcReview"), 1);
    EXPECT_THAT(traced("answer"), ElementsAre("terms policy", "trophy 1"));
}

TEST_F(TrophyAlertTest, YesUploadsAndRunsTheReviewCheckOnlyWhenTheUploadEnds) {
    earnAndReturn();
    // Stays at -1 if the listener never runs, so the 0 checked below proves both that the upload's
    // end was reported and that no review prompt had opened by then.
    int reviewsWhenUploadEnded = -1;
    // Registered before Yes is tapped, so it sees the event ahead of the review check that hangs
    // on the same event.
    root->addEventListener(NetworkEvents::SEND_COMP,
                           Listener([&](Event&) { reviewsWhenUploadEnded = count("funcReview"); }));
    // Keeps the old client alive, so the new one cannot take its address and the comparison stays
    // meaningful.
    auto first = root->m_nNetWork;
    tap(*alert->button(0));
    ticks(1);
    EXPECT_NE(root->m_nNetWork, first) << "a fresh client for the upload";
    untilAlertOr("none");
    EXPECT_EQ(count("funcReview"), 0);
    // The upload counts as ended only when the notice that the trophy data was sent is answered:
    // no review prompt before this line, one after it.
    answer("トロフィー情報送信完了", 0);
    EXPECT_EQ(reviewsWhenUploadEnded, 0);
    EXPECT_EQ(count("funcReview"), 1);
    // The review check hangs on the upload's end once only.
    NetworkEvents again(NetworkEvents::SEND_COMP);
    // A second end event stands for a later upload; a listener left on the root would run the
    // check again.
    root->dispatchEvent(again);
    EXPECT_EQ(count("funcReview"), 1);
}

TEST_F(TrophyAlertTest, ABackKeyWhileTheAlertIsUpOpensNoExitDialog) {
    earnAndReturn();
    rt->input().back();
    EXPECT_EQ(count("showDialog"), 0);
    tap(*alert->button(1));
    ticks(1);
    // No has opened the review prompt, which must be answered too before the back key can open the
    // exit dialog.
    native->answer(native->calls().size() - 1, "after");
    ticks(1);
    rt->input().back();
    EXPECT_EQ(count("showDialog"), 1);
}

}  // namespace
}  // namespace tesk::testing

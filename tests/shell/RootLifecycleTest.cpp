// Leaving the app and coming back, the back key and its exit dialog.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "core/events/PauseEvents.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;
using Kind = SoundRecord::Kind;

class RootLifecycleTest : public RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        bootToTitle();
        // Added after the boot, so `heard` holds no events from the start-up.
        listenOnRoot({PauseEvents::PAUSE, PauseEvents::RESUME, PauseEvents::ACTIVE});
    }
    // Into a battle (past the tutorial page); its data load for a few frames more.
    void enterBattle() {
        chooseOnTitle("story_btn", "easy");
        tap(*root->getChildByName("start_btn"));
        ASSERT_EQ(root->currentLabel(), RootScene::STORY);
    }
    // An empty name matches every sound of the kind. Each comparison adds 0 or 1 to the count.
    int records(Kind kind, const std::string& name = "") const {
        int n = 0;
        for (auto& r : sound.records()) n += r.kind == kind && (name.empty() || r.sound == name);
        return n;
    }
    // What the battle does on "pause_events".
    void freezeOnPause() {
        // Just after enterBattle the battle's data are still loading, so the test sets the flag
        // itself. It has to be registered before the focus is lost, or the return finds no frozen
        // battle.
        root->addEventListener(PauseEvents::PAUSE, Listener([](Event&) { Global::G_PAUSE_FLAG = true; }));
    }
};

// The second trip matters most: it passes only if the first one put the handlers, the volume and
// the request state back as they were.
TEST_F(RootLifecycleTest, TwoTripsToTheBackgroundInARowBothRestoreTheSound) {
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        sound.clearRecords();
        rt->input().focus(false);
        EXPECT_EQ(sound.volume(), 0);
        EXPECT_EQ(records(Kind::Stop, "bg_0"), 1) << "the title music stops";
        // The queued answer is not delivered inside focus(true) but with the next tick. That gap
        // is where the root can be seen hidden.
        native->queueAnswer("funcFocus", "do_yes");
        rt->input().focus(true);
        EXPECT_FALSE(root->visible) << "hidden until the native side says the app is back";
        ticks(1);
        EXPECT_TRUE(root->visible);
        EXPECT_EQ(sound.volume(), 1);
        EXPECT_EQ(records(Kind::Play, "bg_0"), 1) << "the music goes on";
    }
    EXPECT_EQ(count("funcFocus"), 3) << "the terms screen, then one resume request a trip";
    // Each trip gives "active_events" before "resume_events".
    EXPECT_THAT(heard, ElementsAre("active_events", "resume_events", "active_events", "resume_events"))
        << "and no pause at the title";
    EXPECT_THAT(traced("answer"), ElementsAre("terms policy", "resume do_yes", "resume do_yes"));
}

TEST_F(RootLifecycleTest, ActivationsWhileTheResumeRequestIsOpenAskNothingMore) {
    rt->input().focus(false);
    rt->input().focus(true);
    rt->input().focus(true);
    // One call is the terms screen from the boot, the other the resume request still open; the
    // second activation added none.
    EXPECT_EQ(count("funcFocus"), 2);
    // Answers are addressed by the index of the call. The open request is the latest call, hence
    // size() - 1.
    native->answer(native->calls().size() - 1, "do_yes");
    ticks(1);
    EXPECT_TRUE(root->visible);
    rt->input().focus(false);
    rt->input().focus(true);
    EXPECT_EQ(count("funcFocus"), 3) << "the next real return asks again";
}

TEST_F(RootLifecycleTest, ReturningToAFrozenBattleOpensThePauseMenuAndDoesNotResume) {
    enterBattle();
    freezeOnPause();
    rt->input().focus(false);
    EXPECT_THAT(heard, ElementsAre("pause_events"));
    EXPECT_FALSE(Global::G_ACTIVE_MODE);
    native->queueAnswer("funcFocus", "do_yes");
    rt->input().focus(true);
    // The menu opens on the focus itself, before the tick that brings the native answer.
    EXPECT_TRUE(Global::G_MENU_OPEN_FLAG);
    ASSERT_NE(root->m_mMenu, nullptr);
    EXPECT_EQ(root->m_mMenu->parent(), root.get()) << "the player comes back to the open pause menu";
    EXPECT_TRUE(Global::G_ACTIVE_MODE);
    ticks(1);
    // "active_events" comes without "resume_events", so the battle stays frozen behind the menu.
    EXPECT_THAT(heard, ElementsAre("pause_events", "active_events"));
}

TEST_F(RootLifecycleTest, AMutedGameNeverTouchesTheMixerOrTheMusic) {
    Global::G_SOUND_FLAG = 1;
    // This call is itself a mixer change. The clearRecords below drops it, so the volume count of
    // 0 covers the game's own calls alone.
    sound.setVolume(0);
    enterBattle();
    sound.clearRecords();
    // Both answers are queued ahead under their call names: one serves the return from the
    // background, the other the exit dialog. The test thus covers both ways in which the game
    // mutes and restores its sound.
    native->queueAnswer("funcFocus", "do_yes");
    native->queueAnswer("showDialog", "no");
    rt->input().focus(false);
    rt->input().focus(true);
    ticks(1);
    rt->input().back();
    ticks(2);
    EXPECT_EQ(records(Kind::Volume), 0);
    EXPECT_EQ(records(Kind::Stop), 0);
    EXPECT_EQ(records(Kind::Play), 0);
    EXPECT_EQ(sound.volume(), 0);
}

TEST_F(RootLifecycleTest, RestoreStartsOnlyMusicThatTheMuteStopped) {
    enterBattle();  // the game entry stops the title music; the battle has set none yet
    sound.clearRecords();
    native->queueAnswer("funcFocus", "do_yes");
    rt->input().focus(false);
    rt->input().focus(true);
    ticks(1);
    // At the title the mute itself stops "bg_0", so one Play follows there. Here the music had
    // already ended before the mute, and only the volume comes back.
    EXPECT_EQ(records(Kind::Play), 0) << "no stopped track started again";
    EXPECT_EQ(sound.volume(), 1);
}

TEST_F(RootLifecycleTest, BackKeyAnsweredNoResumesTheBattle) {
    enterBattle();
    rt->input().back();
    EXPECT_FALSE(backDefaultRan) << "the dialog decides, the key does not leave";
    EXPECT_THAT(heard, ElementsAre("pause_events"));
    EXPECT_EQ(sound.volume(), 0);
    ASSERT_EQ(native->calls().back().name, "showDialog");
    // The order of the arguments counts: the yes label, the no label, the dialog's title, then the
    // question whether to end the game.
    EXPECT_THAT(native->calls().back().args,
                ElementsAre(NativeArg("はい"), NativeArg("いいえ"), NativeArg("ゲーム終了"), NativeArg("ゲームを終了しますか?")));
    // While it is up, neither the key nor the lifecycle asks anything.
    rt->input().back();
    rt->input().focus(false);
    rt->input().focus(true);
    // One dialog in all, in spite of the second key press; the single funcFocus is the terms
    // screen from the boot.
    EXPECT_EQ(count("showDialog"), 1);
    EXPECT_EQ(count("funcFocus"), 1);

    // The exit dialog is still the latest call because nothing was asked after it, so size() - 1
    // finds it.
    native->answer(native->calls().size() - 1, "no");
    ticks(1);
    // A single pause and a single resume: the focus changes under the dialog sent no events of
    // their own.
    EXPECT_THAT(heard, ElementsAre("pause_events", "resume_events"));
    EXPECT_EQ(sound.volume(), 1);
    EXPECT_FALSE(rt->exitRequested());
    // The lifecycle handlers are back.
    rt->input().focus(false);
    EXPECT_THAT(heard, ElementsAre("pause_events", "resume_events", "pause_events"));
}

TEST_F(RootLifecycleTest, BackKeyAnsweredYesSavesBothFilesThenExits) {
    // Saves made before the key press are counted first and skipped below.
    std::size_t saves = traced("save").size();
    native->queueAnswer("showDialog", "yes");
    rt->input().back();
    // No battle is running at the title, yet the pause event goes out there too.
    EXPECT_THAT(heard, ElementsAre("pause_events")) << "sent in every mode";
    ticks(1);
    EXPECT_TRUE(rt->exitRequested());
    auto all = traced("save");
    // Exactly these two saves, the score file first, belong to the exit.
    EXPECT_THAT(std::vector<std::string>(all.begin() + static_cast<long>(saves), all.end()),
                ElementsAre("SaveScore.bin", "TrophySaveData.bin"));
    EXPECT_THAT(traced("prompt"), ElementsAre("terms", "exit"));
    EXPECT_THAT(traced("answer"), ElementsAre("terms policy", "exit yes"));
}

// Without bootToTitle in SetUp each test starts the game itself and can stop at an early frame.
class StartupLifecycleTest : public RootFixture {};

TEST_F(StartupLifecycleTest, BackKeyOnAuthDoesNothing) {
    start();
    ASSERT_TRUE(runUntil(RootScene::AUTH));
    int pauses = 0;
    root->addEventListener(PauseEvents::PAUSE, Listener([&](Event&) { ++pauses; }));
    rt->input().back();
    // The key is consumed even though no dialog opens, so the platform's default does not end the
    // app either.
    EXPECT_FALSE(backDefaultRan);
    EXPECT_EQ(pauses, 0);
    EXPECT_TRUE(native->calls().empty());
    // The ignored key has not held up the start-up: it still goes on to the logo.
    EXPECT_TRUE(runUntil(RootScene::LOGO, 3));
}

TEST_F(StartupLifecycleTest, TheActivationAfterTheLaunchAsksNothing) {
    start();
    ASSERT_TRUE(runUntil(RootScene::LOGO));
    // Waits until the launch has been reported, for ten ticks at most, so a launch that never
    // reports cannot hang the test. The focus(true) after it is then the activation that belongs
    // to the launch.
    for (int i = 0; i < 10 && !lifecycle->invokeDelivered(); ++i) ticks(1);
    rt->input().focus(true);
    EXPECT_TRUE(native->calls().empty());
    EXPECT_TRUE(root->visible);
    // The logo waits while the app is away.
    auto logo = root->child<MovieClip>("logoMc");
    rt->input().focus(false);
    // Taken after the focus is lost; the same frame ten ticks later shows that the clip stands
    // still.
    int frame = logo->currentFrame();
    ticks(10);
    EXPECT_EQ(logo->currentFrame(), frame);
    native->queueAnswer("funcFocus", "do_yes");
    rt->input().focus(true);
    ticks(1);
    // The terms screen has not been reached yet, so the one call is the resume request.
    EXPECT_EQ(count("funcFocus"), 1);
    EXPECT_GT(logo->currentFrame(), frame);
}

TEST_F(StartupLifecycleTest, ALaunchActivationThatNeverCameSwallowsNoRealReturn) {
    // The window had its focus before the game listened: the first activation is a real return.
    bootToTitle(false);
    rt->input().focus(false);
    native->queueAnswer("funcFocus", "do_yes");
    ticks(1);
    rt->input().focus(true);
    ticks(1);
    // The terms screen and one resume request. Had this return been taken for the launch
    // activation, the count would stay at 1 and the volume at 0.
    EXPECT_EQ(count("funcFocus"), 2);
    EXPECT_EQ(sound.volume(), 1);
}

}  // namespace
}  // namespace tesk::testing

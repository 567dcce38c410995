// The native extension: the scriptable fake and the desktop implementation.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "TestRuntime.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/DesktopNativeExtension.h"
#include "platform/services/DeviceId.h"
#include "platform/services/DialogLayer.h"
#include "platform/services/FakeNativeExtension.h"

namespace tesk {
namespace {

// What a caller's wrapper sees: the context and the codes of the answers that reached it.
struct Caller {
    std::shared_ptr<NativeContext> context;
    // Shared, not a plain member, because an answer can arrive after the Caller has been destroyed
    // and still needs somewhere to go.
    std::shared_ptr<std::vector<std::string>> codes = std::make_shared<std::vector<std::string>>();
    explicit Caller(NativeExtension& ext) : context(ext.createContext(NativeExtensionId)) {
        // The listener captures this pointer copy and not the Caller, so it stays valid once the
        // Caller is gone.
        auto c = codes;
        context->addEventListener(events::Status, Listener([c](Event& e) { c->push_back(static_cast<StatusEvent&>(e).code); }));
    }
    // The codes go along as the third argument, standing in for the wrapper object that has to
    // live until its answer arrives. Without other arguments a single 0 is passed.
    void call(const std::string& name, std::vector<NativeArg> args = {0}) { context->call(name, args, codes); }
};

class FakeNativeTest : public testing::RuntimeTest {
protected:
    FakeNativeExtension fake;
};

TEST_F(FakeNativeTest, TwoWrappersHearOnlyTheirOwnAnswersAndOnlyOnceTheQueueIsPumped) {
    // Queued answers are used up in call order: the first call gets id-one and the second id-two,
    // whichever context asks.
    fake.queueAnswer("getAndroidID", "id-one");
    fake.queueAnswer("getAndroidID", "id-two");
    Caller first(fake), second(fake);
    first.call("getAndroidID");
    second.call("getAndroidID");
    // An answer must not be delivered inside call(); both lists fill only once the runtime ticks.
    EXPECT_TRUE(first.codes->empty());
    EXPECT_TRUE(second.codes->empty());
    ticks(1);
    EXPECT_EQ(*first.codes, std::vector<std::string>{"id-one"});
    EXPECT_EQ(*second.codes, std::vector<std::string>{"id-two"});
    ASSERT_EQ(fake.calls().size(), 2u);
    // Contexts are numbered from 0 in the order they were created, so the second caller's is 1.
    EXPECT_EQ(fake.calls()[1].context, 1);
    EXPECT_EQ(fake.calls()[1].name, "getAndroidID");
}

TEST_F(FakeNativeTest, LaterAnswerReachesAWrapperItsOwnerAlreadyDropped) {
    std::weak_ptr<std::vector<std::string>> heard;
    {
        Caller c(fake);
        // A weak pointer, so that watching the list does not itself keep it alive.
        heard = c.codes;
        // Nothing is queued for this call, so it stays open when the Caller goes out of scope and
        // is answered by hand further down.
        c.call("funcFocus", {1000});
    }
    EXPECT_FALSE(heard.expired()) << "the wrapper was let go while its answer was due";
    fake.answer(0, "do_yes");
    ticks(1);
    // Once the answer has been delivered the wrapper must be released, or each dropped caller
    // would leak.
    EXPECT_TRUE(heard.expired());
    EXPECT_EQ(fake.createContext("com.example.other"), nullptr);
}

class DesktopNativeTest : public testing::RuntimeTest {
protected:
    testing::TempFolder dir;
    PrivateStorage storage{dir / "files"};
    // This opener has a handler for the spvrim scheme and the one below has none, which is the
    // difference the companion test relies on.
    RecordingUrlOpener opener{{"spvrim"}};
    RecordingUrlOpener noCompanion;
    // Declared after the storage and the opener because it is constructed from them, and members
    // are initialised in order of declaration.
    DesktopNativeExtension ext{storage, opener, {"https://service.example/terms/terms_list.php?id=5", "spvrim"}};

    std::size_t dialogsUp() { return DialogLayer::of(*rt)->numChildren(); }
    // Presses the n-th button of the topmost dialog.
    void pressButton(std::size_t n) {
        auto layer = DialogLayer::of(*rt);
        ASSERT_GT(layer->numChildren(), 0u);
        // The last child is the topmost one, so with several dialogs up the newest is pressed.
        auto alert = std::dynamic_pointer_cast<Container>(layer->getChildAt(layer->numChildren() - 1));
        // Buttons are found by node name, button0 upwards, because the extension creates its
        // dialogs itself and the test has no AlertDialog to ask.
        auto button = alert->getChildByName("button" + std::to_string(n));
        ASSERT_TRUE(button);
        Rect r = button->getBounds();
        rt->input().press(r.x + r.width / 2, r.y + r.height / 2);
        rt->input().release(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::string text(const std::string& name) {
        // Call this only while a dialog is up: unlike pressButton it does not check the count
        // before taking the last child.
        auto layer = DialogLayer::of(*rt);
        auto alert = std::dynamic_pointer_cast<Container>(layer->getChildAt(layer->numChildren() - 1));
        return alert->child<TextNode>(name)->text;
    }
};

TEST_F(DesktopNativeTest, DeviceIdIsMadeOnceKeptPrivateAndStableAcrossRuns) {
    Caller a(ext);
    a.call("getAndroidID");
    ticks(1);
    ASSERT_EQ(a.codes->size(), 1u);
    std::string id = a.codes->front();
    EXPECT_TRUE(isWellFormedDeviceId(id)) << "not 32 hex digits";
    struct stat st {};
    ASSERT_EQ(::stat((storage.folder() + "/" + DeviceIdFile).c_str(), &st), 0);
    // The mask drops the file type bits; 0600 means that only the owner can read or write the id.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A new extension over the same storage stands for the next start of the app. It shares no
    // memory with the first, so an equal id must have come from the file.
    DesktopNativeExtension nextRun(storage, opener);
    Caller b(nextRun);
    b.call("getAndroidID");
    ticks(1);
    EXPECT_EQ(*b.codes, std::vector<std::string>{id});
}

TEST_F(DesktopNativeTest, MalformedDeviceIdIsReplaced) {
    const std::string good(32, 'a');
    // Each entry breaks the 32 lowercase hex digit form in its own way: free text, a trailing line
    // break of either kind, uppercase, one digit too few, and nothing at all.
    for (const std::string& junk : {std::string("not an id"), good + "\r\n", good + "\n", std::string(32, 'A'),
                                    std::string(31, 'a'), std::string()}) {
        ASSERT_TRUE(storage.write(DeviceIdFile, junk));
        std::string id = loadOrMakeDeviceId(storage);
        EXPECT_TRUE(isWellFormedDeviceId(id)) << junk;
        // The replacement must also be on disk, or the next start would make yet another id.
        EXPECT_EQ(storage.read(DeviceIdFile).bytes, id) << junk;
    }
    // The counterpart to the loop: a well-formed id is returned as it is, so the replacing does
    // not go too far.
    ASSERT_TRUE(storage.write(DeviceIdFile, good));
    EXPECT_EQ(loadOrMakeDeviceId(storage), good);
}

// The id file is opened without following links: a link planted at its name is replaced by a
// new id, and the file it pointed at keeps its bytes and mode.
TEST_F(DesktopNativeTest, ALinkAtTheDeviceIdIsNotFollowed) {
    // The target holds a well-formed id on purpose. Had the link been followed, this value would
    // have been accepted and returned, so getting a different id proves that it was not.
    const std::string good(32, 'b');
    dir.put("elsewhere", good);
    // Set explicitly so that the umask has no say, and different from the id file's 0600, so a
    // mode change made through the link would show up.
    ASSERT_EQ(::chmod((dir / "elsewhere").c_str(), 0644), 0);
    ASSERT_TRUE(storage.write("placeholder", ""));  // makes the folder
    ASSERT_EQ(::symlink((dir / "elsewhere").c_str(), (storage.folder() + "/" + DeviceIdFile).c_str()), 0);
    std::string id = loadOrMakeDeviceId(storage);
    EXPECT_NE(id, good);
    EXPECT_EQ(dir.get("elsewhere"), good);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "elsewhere").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // lstat looks at the name itself. stat would follow a link to a regular file and report a
    // regular file either way.
    ASSERT_EQ(::lstat((storage.folder() + "/" + DeviceIdFile).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the link is still there";
    EXPECT_EQ(storage.read(DeviceIdFile).bytes, id);
}

TEST_F(DesktopNativeTest, ResumeAnswersDoYesOnALaterTick) {
    Caller c(ext);
    c.call("funcFocus", {DesktopNativeExtension::FocusResume});
    EXPECT_TRUE(c.codes->empty());
    ticks(1);
    EXPECT_EQ(*c.codes, std::vector<std::string>{"do_yes"});
}

TEST_F(DesktopNativeTest, PromptsAnswerTheCodeOfThePressedButton) {
    struct Case { const char* call; std::vector<NativeArg> args; std::size_t button; const char* code; };
    // The order is label for yes, label for no, title, message; the title and message checks below
    // depend on it.
    std::vector<NativeArg> exitTexts = {std::string("はい"), std::string("いいえ"), std::string("ゲーム終了"),
                                        std::string("ゲームを終了しますか?")};
    // The button position decides the code: 0, 1 and 2 give review, after and dismiss for the
    // review prompt, and 0 and 1 give yes and no for the dialog.
    for (const Case& c : {Case{"funcReview", {}, 0, "review"}, Case{"funcReview", {}, 1, "after"},
                          Case{"funcReview", {}, 2, "dismiss"}, Case{"showDialog", exitTexts, 0, "yes"},
                          Case{"showDialog", exitTexts, 1, "no"}}) {
        Caller caller(ext);
        caller.call(c.call, c.args);
        // The prompt is looked for only after a tick, since the call need not have put it up by
        // the time it returns.
        ticks(1);
        // Exactly one also confirms that the prompt of the previous case is gone, so the press
        // below cannot hit an old one.
        ASSERT_EQ(dialogsUp(), 1u) << c.call;
        if (std::string(c.call) == "showDialog") {
            EXPECT_EQ(text("title"), "ゲーム終了");
            EXPECT_EQ(text("message"), "ゲームを終了しますか?");
        }
        pressButton(c.button);
        ticks(2);  // the alert's answer, then the native one
        EXPECT_EQ(*caller.codes, std::vector<std::string>{c.code}) << c.call << " " << c.button;
        EXPECT_EQ(dialogsUp(), 0u);
    }
}

TEST_F(DesktopNativeTest, TermsScreenIsShownOnceOpensThePageAndAnswersPolicyToEveryAsker) {
    Caller first(ext), second(ext);
    first.call("funcFocus", {DesktopNativeExtension::FocusTermsScreen});
    // Asked before any tick has run, so the second request must join the first screen and not
    // stack another on top of it.
    second.call("funcFocus", {DesktopNativeExtension::FocusTermsScreen});
    ticks(1);
    EXPECT_EQ(dialogsUp(), 1u);
    pressButton(1);  // read the terms
    ticks(1);
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://service.example/terms/terms_list.php?id=5"});
    // Reading the terms is not an answer: the screen stays up and both callers keep waiting until
    // button 0 is pressed.
    EXPECT_EQ(dialogsUp(), 1u) << "reading the terms closed the screen";
    EXPECT_TRUE(first.codes->empty());
    pressButton(0);  // accept
    ticks(2);
    EXPECT_EQ(*first.codes, std::vector<std::string>{"policy"});
    // One press answers both callers, so the second request was remembered although it opened no
    // screen of its own.
    EXPECT_EQ(*second.codes, std::vector<std::string>{"policy"});
    EXPECT_EQ(dialogsUp(), 0u);
}

TEST_F(DesktopNativeTest, CompanionCallsDependOnARegisteredHandler) {
    // It is given the same spvrim scheme as ext, so the different answers come from the opener,
    // which has no handler for it.
    DesktopNativeExtension without(storage, noCompanion, {"https://service.example/terms", "spvrim"});
    Caller with(ext), lacking(without);
    with.call("intentListGet");
    lacking.call("intentListGet");
    with.call("funcFocus", {DesktopNativeExtension::FocusCompanion});
    lacking.call("funcFocus", {DesktopNativeExtension::FocusCompanion});
    ticks(1);
    // A single code for two calls: the list query answers success, while opening the companion
    // answers nothing and shows only as an opened address.
    EXPECT_EQ(*with.codes, std::vector<std::string>{"success"});
    ASSERT_EQ(lacking.codes->size(), 1u);
    EXPECT_NE(lacking.codes->front(), "success");
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"spvrim://"});
    // Without a handler the open is not even attempted, so nothing is recorded.
    EXPECT_TRUE(noCompanion.opened().empty());
}

TEST_F(DesktopNativeTest, TermsPageAndLinkNoteAnswerNothing) {
    Caller c(ext);
    // Opens the page directly with no dialog, so the one dialog counted below belongs to the
    // second call.
    c.call("funcFocus", {DesktopNativeExtension::FocusTermsPage});
    c.call("funcFocus", {DesktopNativeExtension::FocusLinkCode});
    ticks(1);
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://service.example/terms/terms_list.php?id=5"});
    EXPECT_EQ(dialogsUp(), 1u);
    pressButton(0);
    ticks(2);
    // Checked after the note has been closed and two ticks have passed, enough for a prompt's
    // answer to arrive, so silence here means that neither call answers.
    EXPECT_TRUE(c.codes->empty());
    EXPECT_EQ(dialogsUp(), 0u);
}

}  // namespace
}  // namespace tesk

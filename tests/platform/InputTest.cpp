// Pointer routing, clicks, drags, the back key and the headless input script.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/Shape.h"
#include "platform/headless/InputScript.h"

namespace tesk {
namespace {

using testing::RuntimeTest;

// Feeds presses, moves, releases and the back key to the runtime's input object and checks which
// nodes hear of them. Panels are added straight to the stage, later ones above earlier ones, and
// the shared listener logs the name of the node it runs on with the event type. The script tests
// parse text into actions keyed by frame, and one of them queues a frame's actions just before the
// tick that delivers them. The parser's own tests need no runtime.
class InputTest : public RuntimeTest {
protected:
    // The default size covers every point that the tests press, so two default panels overlap
    // completely and only their stacking and flags decide which one is hit.
    std::shared_ptr<Shape> panel(const char* name, double x = 0, double y = 0, double w = 640, double h = 960) {
        auto s = std::make_shared<Shape>();
        s->graphics.drawRect(0, 0, w, h);
        s->x = x;
        s->y = y;
        s->name = name;
        stage().addChild(s);
        return s;
    }
    std::vector<std::string> log;
    // The cast is unchecked, so this listener belongs only on display nodes. It logs the current
    // target, which is why a bubbling press leaves one entry for each node that listens.
    Listener record = Listener([this](Event& e) {
        log.push_back(static_cast<DisplayObject*>(e.currentTarget())->name + ":" + e.type());
    });
};

TEST_F(InputTest, TransparentNodeTakesPressesAndInvisibleOnePassesThem) {
    auto below = panel("below");
    auto cover = panel("cover");
    below->addEventListener(events::Press, record);
    cover->addEventListener(events::Press, record);
    // Zero alpha changes only how the node looks, so the press still lands on it. Clearing visible
    // takes it out of the hit search, and the press falls to the panel below.
    cover->alpha = 0;
    rt->input().press(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"cover:mouseDown"}));
    log.clear();
    cover->visible = false;
    rt->input().press(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"below:mouseDown"}));
}

TEST_F(InputTest, ChildUnderAnInvisibleAncestorIsNotHit) {
    auto below = panel("below");
    below->addEventListener(events::Press, record);
    auto holder = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Shape>();
    leaf->graphics.drawRect(0, 0, 640, 960);
    leaf->addEventListener(events::Press, record);
    holder->addChild(leaf);
    // The leaf's own visible flag stays true. Hit testing has to give up the whole subtree at the
    // hidden holder, or the leaf would take the press as the topmost content.
    holder->visible = false;
    stage().addChild(holder);
    rt->input().press(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"below:mouseDown"}));
}

TEST_F(InputTest, PressBubblesToTheStageAndMissesGoToTheStage) {
    auto button = panel("button", 100, 100, 50, 50);
    button->addEventListener(events::Press, record);
    stage().addEventListener(events::Press, record);
    rt->input().press(110, 110);
    // The button covers 100 to 150 both ways, so this point misses it and the stage becomes the
    // target itself. Hence three entries from two presses: two from the bubbling one and one from
    // the miss.
    rt->input().press(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"button:mouseDown", "stage:mouseDown", "stage:mouseDown"}));
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOnTheSameNode) {
    auto a = panel("a", 0, 0, 100, 100);
    auto b = panel("b", 200, 0, 100, 100);
    a->addEventListener(events::Click, record);
    b->addEventListener(events::Click, record);
    rt->input().press(50, 50);
    // The release is over b, which spans 200 to 300, while the press was on a. Neither gets a
    // click, and nothing of the failed pair carries over to the next press.
    rt->input().release(250, 50);
    EXPECT_TRUE(log.empty());
    rt->input().press(50, 50);
    // The pointer may move between press and release: (50, 50) and (60, 60) differ, but both lie
    // on a.
    rt->input().release(60, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a:click"}));
}

TEST_F(InputTest, ContainerWithoutMouseChildrenTakesItsChildrensPresses) {
    auto holder = std::make_shared<Sprite>();
    holder->name = "holder";
    auto leaf = std::make_shared<Shape>();
    leaf->name = "leaf";
    leaf->graphics.drawRect(0, 0, 10, 10);
    holder->addChild(leaf);
    stage().addChild(holder);
    holder->addEventListener(events::Press, Listener([&](Event& e) {
        // The target is logged, not the current target: this listener runs on the holder in all
        // three cases, and only the target tells which node was picked.
        log.push_back(static_cast<DisplayObject*>(e.target())->name);
    }));
    rt->input().press(5, 5);
    // The leaf's drawn area still counts for the hit, but the holder is reported in its place.
    holder->mouseChildren = false;
    rt->input().press(5, 5);
    // A node with the mouse turned off doesn't let the press through to whatever lies below. It
    // goes to the parent, so the holder is the target again.
    leaf->mouseEnabled = false;
    holder->mouseChildren = true;
    rt->input().press(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "holder", "holder"}));
}

TEST_F(InputTest, DragFollowsThePointerWithinBounds) {
    auto knob = panel("knob", 100, 100, 20, 20);
    rt->input().press(105, 105);
    // The grip is 5 in from the knob's origin both ways and is kept for the whole drag. The
    // rectangle limits the knob's origin, not its edges: x from 50 to 250, and y fixed at 100 by
    // the zero height.
    rt->input().startDrag(knob, Rect{50, 100, 200, 0});
    // Without limits the knob would go to (400, 295), the pointer less the grip. Clamping brings
    // it to (250, 100).
    rt->input().move(405, 300);
    EXPECT_DOUBLE_EQ(knob->x, 250);
    EXPECT_DOUBLE_EQ(knob->y, 100);
    // The position is worked out anew from the pointer, 120 - 5 = 115, so the distance lost to
    // clamping in the move before doesn't build up.
    rt->input().move(120, 0);
    EXPECT_DOUBLE_EQ(knob->x, 115);
    rt->input().stopDrag();
    rt->input().move(300, 0);
    EXPECT_DOUBLE_EQ(knob->x, 115);
}

TEST_F(InputTest, BackKeyIsCancelable) {
    int defaults = 0;
    rt->input().onBackDefault = [&] { ++defaults; };
    // Nobody listens yet, so nothing prevents the default action and the handler runs.
    rt->input().back();
    EXPECT_EQ(defaults, 1);
    Listener keep([](Event& e) {
        // The cast relies on key-down events being KeyEvent objects. Checking the code keeps other
        // keys' defaults working.
        if (static_cast<KeyEvent&>(e).code == KeyCode::Back) e.preventDefault();
    });
    stage().addEventListener(events::KeyDown, keep);
    rt->input().back();
    EXPECT_EQ(defaults, 1);
}

TEST_F(InputTest, ScriptedInputArrivesOnItsFrame) {
    auto target = panel("t");
    target->addEventListener(events::Press, Listener([&](Event&) { log.push_back(std::to_string(rt->frame())); }));
    std::vector<std::string> focus;
    // Focus changes are sent to the application object, not to the stage or its nodes.
    rt->app().addEventListener(events::Deactivate, Listener([&](Event&) { focus.push_back("out"); }));
    rt->app().addEventListener(events::Activate, Listener([&](Event&) { focus.push_back("in"); }));
    auto script = InputScript::parse("# a comment\n\n3 press 10 20\n5 focus out\n6 focus in\n7 press 1 1\n");
    for (long long f = 1; f <= 8; ++f) {
        // Queueing has to come before the tick, so that the actions for frame f are handled while
        // the runtime's frame number is f. Swapped, the presses would be logged a frame late.
        script.queueFrame(f, rt->input());
        ticks(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(focus, (std::vector<std::string>{"out", "in"}));
}

// The README's own example, comments after actions included.
TEST(InputScript, ReadsTheDocumentedForms) {
    // The text mixes in forms that must also read: a carriage return before the newline, a tab as
    // separator, a fraction without a leading zero, and a comment mark directly after a word.
    auto script = InputScript::parse(
        "# frame action\n"
        "12 press 320 480\n"
        "13 move -40.5 .5\r\n"
        "14\trelease 400 480\n"
        "20 back          # the hardware back key\n"
        "30 focus out     # the app loses focus\n"
        "30 focus in#at once\n"
        "50 exit\n"
        "   # indented comment\n");
    std::vector<std::pair<long long, InputAction::Kind>> got;
    // Walking the actions gives them by frame, and the two for frame 30 in the order written.
    // Losing that order would turn "out, then in" into its opposite.
    for (auto& [frame, a] : script.actions) got.emplace_back(frame, a.kind);
    using K = InputAction::Kind;
    EXPECT_EQ(got, (std::vector<std::pair<long long, K>>{{12, K::Press}, {13, K::Move}, {14, K::Release},
                                                         {20, K::Back}, {30, K::FocusOut}, {30, K::FocusIn},
                                                         {50, K::Exit}}));
    auto move = script.actions.find(13)->second;
    EXPECT_DOUBLE_EQ(move.x, -40.5);
    EXPECT_DOUBLE_EQ(move.y, 0.5);
}

TEST(InputScript, BadLinesAreNamed) {
    // The text starts with at least one good line in every case, so the expected number shows that
    // lines are counted from 1 and that the bad one is named, not the first.
    struct Case {
        std::string text;
        const char* says;
    };
    // Numbers are read strictly: a plus sign, hex, nan, and values too large for their type are
    // refused. Frames start at 1 and may not go back, as in 5, 6, 4. The length limit counts
    // blanks and comments too, so a line that would otherwise be ignored can still be refused.
    const Case cases[] = {
        {"1 back\nx press 1 2\n", "line 2"},
        {"1 back\n0 press 1 2\n", "line 2"},
        {"1 back\n3 jump\n", "line 2"},
        {"1 back\n3 press 1\n", "line 2"},
        {"1 back\n3 focus sideways\n", "line 2"},
        {"1 back\n3 back now\n", "line 2"},
        {"1 back\n5back\n", "line 2"},
        {"1 back\n+5 back\n", "line 2"},
        {"1 back\n3 press +1 2\n", "line 2"},
        {"1 back\n3 press nan 2\n", "line 2"},
        {"1 back\n3 press 1e400 2\n", "line 2"},
        {"1 back\n3 press 0x10 2\n", "line 2"},
        {"1 back\n3 press 1..2 2\n", "line 2"},
        {"1 back\n99999999999999999999 back\n", "line 2"},
        {"5 back\n6 back\n4 back\n", "line 3: frame 4 comes after frame 6"},
        {"1 back\n" + std::string(InputScript::MaxLineLength + 1, ' ') + "\n", "line 2: longer than"},
        {"1 back\n2 back #" + std::string(InputScript::MaxLineLength, 'c') + "\n", "line 2: longer than"},
    };
    for (auto& c : cases) {
        try {
            InputScript::parse(c.text);
            // Records the failure and goes on, so one wrongly accepted text doesn't hide the
            // results of the remaining cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// A huge line of binary bytes is quoted short and escaped, never echoed raw.
TEST(InputScript, TheQuotedLineIsShortAndPrintable) {
    // A valid frame number comes first, so the refusal is about the rest of the line. The bytes
    // include an escape sequence that a terminal would act on if it were printed raw.
    std::string junk = "1 \x1b[2J\x07\xff\xfe jump";
    junk += std::string(900, '\x01');
    try {
        InputScript::parse(junk + "\n");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        // Escaped at four characters a byte, the 900 trailing bytes alone would take 3600, so this
        // bound holds only if the quote is cut.
        EXPECT_LT(what.size(), 200u) << what;
        // Reading the bytes as unsigned makes those from 0x80 up compare as large numbers instead
        // of negative ones. The range is printable ASCII.
        for (unsigned char c : what) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << what;
        EXPECT_NE(what.find("\\x1b[2J\\x07\\xff\\xfe"), std::string::npos) << what;
    }
    // Readable text stays readable.
    try {
        // These characters are multi-byte UTF-8, with all their bytes above 0x7f. They must pass
        // unchanged, so escaping can't simply go by the high bit: 0xff and 0xfe are escaped
        // because they never occur in UTF-8.
        InputScript::parse("1 跳ぶ\n");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"1 跳ぶ\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tesk

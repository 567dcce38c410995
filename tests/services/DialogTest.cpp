// Alerts and the spinner drawn in the game window: answers, input swallowing, staying on top.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/DialogLayer.h"
#include "platform/services/ProgressSpinner.h"

namespace tesk {
namespace {

// Presses that get through to the stage and answers given by alerts are collected in two separate
// lists, so a test can tell a swallowed press from one that did its work.
class DialogTest : public testing::RuntimeTest {
protected:
    std::vector<std::string> answers;
    std::vector<std::string> stagePresses;

    void SetUp() override {
        stage().addEventListener(events::Press, Listener([this](Event&) { stagePresses.push_back("press"); }));
    }
    std::shared_ptr<AlertDialog> alert(std::vector<std::string> further = {"いいえ"}) {
        auto a = std::make_shared<AlertDialog>("☆トロフィー獲得☆", "新しいトロフィーを獲得しました｡<BR>\n送信しますか?", "はい",
                                               std::move(further));
        // The listener is attached before show(), so no answer can come ahead of it. The event's
        // index is kept as text, which is why the tests compare with "0" or "1".
        a->addEventListener(AlertCloseEvent::Type, Listener([this](Event& e) {
                                answers.push_back(static_cast<AlertCloseEvent&>(e).index);
                            }));
        a->show();
        return a;
    }
    void tap(const DisplayObject& node) {
        // Aims at the centre of the node's bounds: a node at 100, 200 sized 80 by 40 is tapped at
        // 140, 220.
        Rect r = node.getBounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tap(double x, double y) {
        // No tick runs between press and release or after them, so a caller can check what
        // happened inside the input call before it ticks for the deferred part.
        rt->input().press(x, y);
        rt->input().release(x, y);
    }
};

TEST_F(DialogTest, EachButtonAnswersItsIndexAsTextOnTheNextTickAndClosesTheAlert) {
    // Index 0 is the main button given to the constructor; the further labels follow from 1, so
    // two further labels give three buttons.
    for (std::size_t index : {0u, 1u, 2u}) {
        answers.clear();
        auto a = alert({"あとで", "今後表示しない"});
        ASSERT_TRUE(a->showing());
        auto button = a->button(index);
        tap(*button);
        // The alert closes within the tap, but its answer is delivered on the next tick.
        EXPECT_TRUE(answers.empty()) << "answered inside the press";
        EXPECT_FALSE(a->showing());
        ticks(1);
        EXPECT_EQ(answers, std::vector<std::string>{std::to_string(index)});
        // The button is still held here after the alert has closed, so a second tap on its old
        // place checks that no second answer is sent.
        tap(*button);
        ticks(1);
        EXPECT_EQ(answers.size(), 1u) << "a closed alert answered again";
    }
}

TEST_F(DialogTest, AlertIsClosedOnlyByItsButtonsAndKeepsTheGameFromPresses) {
    auto a = alert();
    tap(5, 5);
    tap(-100, 1200);  // in a band outside the design stage
    rt->input().back();
    ticks(2);
    EXPECT_TRUE(a->showing());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(stagePresses.empty());
}

TEST_F(DialogTest, AlertDroppedByItsOwnerStaysUpAndStillAnswers) {
    auto a = alert();
    std::weak_ptr<AlertDialog> weak = a;
    auto button = a->button(1);
    // This drops the test's only strong reference to the alert. From here on, weak can stay alive
    // only if showing the alert keeps it alive.
    a.reset();
    ticks(1);
    ASSERT_FALSE(weak.expired());
    EXPECT_TRUE(weak.lock()->showing());
    tap(*button);
    ticks(1);
    EXPECT_EQ(answers, std::vector<std::string>{"1"});
    // The test still holds the button, so this also requires that a button does not own its alert.
    EXPECT_TRUE(weak.expired()) << "an answered alert is let go";
}

TEST_F(DialogTest, TextIsShownAsGivenWithoutMarkup) {
    auto a = alert();
    auto message = a->node()->child<TextNode>("message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "新しいトロフィーを獲得しました｡<BR>\n送信しますか?");
    EXPECT_EQ(a->node()->child<TextNode>("title")->text, "☆トロフィー獲得☆");
}

TEST_F(DialogTest, DialogLayerStaysAboveWhatIsAddedLater) {
    auto a = alert();
    auto late = std::make_shared<Sprite>();
    stage().addChild(late);
    ticks(1);
    // The last child is drawn on top. The sprite was added after the layer, so the layer must have
    // moved back to the end by the time the tick is over.
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1)->name, DialogLayer::Name);
    tap(*a->button(0));
    ticks(1);
    EXPECT_EQ(answers, std::vector<std::string>{"0"});
}

TEST_F(DialogTest, SpinnerSwallowsPressesAndShowsAndHidesIdempotently) {
    // The box lies beneath the spinner and counts the presses that reach it; both taps made while
    // the spinner is up fall within its 640 by 960 area.
    auto under = dialog_art::box({0, 0, 640, 960}, {1, 0, 0, 1});
    int underPresses = 0;
    under->addEventListener(events::Press, Listener([&](Event&) { ++underPresses; }));
    stage().addChild(under);

    ProgressSpinner spinner;
    spinner.show("通信中･･･");
    spinner.show("通信中･･･");
    auto layer = DialogLayer::of(*rt);
    // Two show() calls must leave one child in the layer, or a single hide() could not clear it.
    EXPECT_EQ(layer->numChildren(), 1u);
    ticks(1);
    tap(320, 480);
    tap(10, 900);
    EXPECT_EQ(underPresses, 0);
    EXPECT_TRUE(stagePresses.empty());

    spinner.hide();
    spinner.hide();
    EXPECT_FALSE(spinner.showing());
    EXPECT_EQ(layer->numChildren(), 0u);
    // The same point was swallowed while the spinner was up, so a count of exactly 1 shows that
    // hiding it gives input back to the box.
    tap(320, 480);
    EXPECT_EQ(underPresses, 1);
}

}  // namespace
}  // namespace tesk

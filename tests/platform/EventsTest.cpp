// Dispatch order, the listener-copy rule and removal notices.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Events.h"

namespace tesk {
namespace {

// Dispatches events on plain dispatchers and on sprite trees, and checks which listeners run and
// in what order. A bubbling event starts at its target and climbs through the ancestors that were
// there when the dispatch began, while the listeners on each node are looked up as the event gets
// there. Listeners added to a node during its own turn wait for the next dispatch, but removals
// count at once. The live listener count is shared by all dispatchers, so it is compared with an
// earlier reading.
TEST(Events, BubblingEventVisitsTargetThenAncestors) {
    auto top = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>(), leaf = std::make_shared<Sprite>();
    top->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    // Makes a listener that logs its name, with a star when it runs on the target itself rather
    // than on an ancestor. The log is captured by reference and must outlive the listener.
    auto note = [&](const char* who) { return Listener([&log, who](Event& e) {
        log.push_back(std::string(who) + (e.target() == e.currentTarget() ? "*" : ""));
    }); };
    Listener l1 = note("leaf"), l2 = note("mid"), l3 = note("top");
    leaf->addEventListener("ping", l1);
    mid->addEventListener("ping", l2);
    top->addEventListener("ping", l3);
    leaf->dispatchEvent("ping", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf*", "mid", "top"}));
    log.clear();
    leaf->dispatchEvent("ping", false);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf*"}));
}

TEST(Events, ListenerRemovedByAnEarlierOneDoesNotRunAndOneAddedWaits) {
    EventDispatcher d;
    std::vector<int> log;
    Listener second([&](Event&) { log.push_back(2); });
    Listener late([&](Event&) { log.push_back(3); });
    Listener first([&](Event&) {
        log.push_back(1);
        // Both changes happen while "go" is being dispatched. The removed listener is skipped
        // although its turn was still to come, and the added one isn't called in this round.
        d.removeEventListener("go", second);
        d.addEventListener("go", late);
    });
    d.addEventListener("go", first);
    d.addEventListener("go", second);
    d.dispatchEvent("go");
    EXPECT_EQ(log, (std::vector<int>{1}));
    log.clear();
    // The first listener repeats its changes here: removing the absent listener does nothing, and
    // adding the late one again doesn't register it twice, so the log gets a single 3.
    d.dispatchEvent("go");
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

TEST(Events, ListenerRemovedOnAnAncestorBeforeItIsReachedDoesNotRun) {
    auto parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
    parent->addChild(child);
    bool parentRan = false;
    Listener onParent([&](Event&) { parentRan = true; });
    // The parent is already on the event's path at this point, so only a fresh look at its
    // listeners on arrival keeps the removed one from running.
    Listener onChild([&](Event&) { parent->removeEventListener("up", onParent); });
    parent->addEventListener("up", onParent);
    child->addEventListener("up", onChild);
    child->dispatchEvent("up", true);
    EXPECT_FALSE(parentRan);
}

TEST(Events, SameListenerTwiceRegistersOnce) {
    EventDispatcher d;
    int runs = 0;
    Listener l([&](Event&) { ++runs; });
    std::size_t before = EventDispatcher::liveListenerCount();
    d.addEventListener("x", l);
    // Sameness is that of the Listener object. If this made a second entry, the single removal
    // below would leave one behind and the last dispatch would raise runs to 2.
    d.addEventListener("x", l);
    EXPECT_EQ(EventDispatcher::liveListenerCount(), before + 1);
    d.dispatchEvent("x");
    EXPECT_EQ(runs, 1);
    d.removeEventListener("x", l);
    d.dispatchEvent("x");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(EventDispatcher::liveListenerCount(), before);
}

TEST(Events, RemovalIsToldToTheRemovedNodeOnly) {
    auto x = std::make_shared<Sprite>(), kid = std::make_shared<Sprite>(), grandkid = std::make_shared<Sprite>();
    auto holder = std::make_shared<Sprite>();
    holder->addChild(x);
    x->addChild(kid);
    kid->addChild(grandkid);
    int xRemoved = 0, kidRemoved = 0, grandkidRemoved = 0;
    Listener lx([&](Event&) { ++xRemoved; }), lk([&](Event&) { ++kidRemoved; }), lg([&](Event&) { ++grandkidRemoved; });
    x->addEventListener(events::Removed, lx);
    kid->addEventListener(events::Removed, lk);
    grandkid->addEventListener(events::Removed, lg);
    // The notice neither bubbles to the old parent nor goes down to the grandkid, which left the
    // tree's upper part along with kid but is still attached to it.
    x->removeChild(*kid);
    EXPECT_EQ(kidRemoved, 1);
    EXPECT_EQ(xRemoved, 0);
    EXPECT_EQ(grandkidRemoved, 0);
    holder->removeChild(*x);
    EXPECT_EQ(xRemoved, 1);
}

TEST(Events, ListenerMayDropTheNodeItListensOn) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    std::weak_ptr<Sprite> watch = child;
    int parentHeard = 0;
    Listener onParent([&](Event&) { ++parentHeard; });
    Listener dropSelf([&](Event&) {
        // This drops the parent's share of the node, and the reset drops the test's own, all while
        // the node's listener is still running.
        parent->removeChild(*child);
        child.reset();
    });
    parent->addEventListener("bye", onParent);
    child->addEventListener("bye", dropSelf);
    // The temporary from lock() lives until the end of this statement and keeps the node alive
    // during the dispatch. Once it goes, the weak pointer has expired, which shows that the
    // dispatch kept no share.
    watch.lock()->dispatchEvent("bye", true);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(parentHeard, 1);  // the path was fixed when the dispatch began
}

TEST(Events, PreventDefaultOnlyForCancelableEvents) {
    EventDispatcher d;
    Listener stopIt([](Event& e) { e.preventDefault(); });
    d.addEventListener("k", stopIt);
    KeyEvent key("k", KeyCode::Back);
    // The return value is false when a listener prevented the default action. The plain event
    // below meets the same listener, but as it isn't cancelable the call has no effect and the
    // result stays true.
    EXPECT_FALSE(d.dispatchEvent(key));
    Event plain("k");
    EXPECT_TRUE(d.dispatchEvent(plain));
}

}  // namespace
}  // namespace tesk

#pragma once
// Shared by the menu tests: a fresh core state and private storage (CoreTest), fingers that tap
// and drag in stage coordinates, and a root whose frames only stop (or, for "init", play on) so
// that a test sees where the menus send it.
#include <functional>
#include <memory>
#include <string>

#include "core/CoreTest.h"
#include "shell/RootScene.h"

namespace tesk::testing {

class MenusTest : public CoreTest {
protected:
    static Point centre(const DisplayObject& node) {
        Rect b = node.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(Point p) { rt->input().press(p.x, p.y); }
    void move(Point p) { rt->input().move(p.x, p.y); }
    void release(Point p) { rt->input().release(p.x, p.y); }
    void tap(const DisplayObject& node) {
        press(centre(node));
        release(centre(node));
    }
    // Ticks until `done` holds, at most `limit` times; whether it came to hold.
    bool tickUntil(const std::function<bool()>& done, int limit = 90) {
        for (int i = 0; i < limit && !done(); ++i) ticks(1);
        return done();
    }

    std::shared_ptr<RootScene> makeQuietRoot() {
        auto root = std::make_shared<RootScene>();
        for (auto& [label, frame] : root->definition().labels) {
            bool playsOn = label == RootScene::INIT;
            RootScene* r = root.get();
            root->addFrameScript(frame, [r, playsOn] { playsOn ? r->play() : r->stop(); });
        }
        stage().addChild(root);
        return root;
    }
};

}  // namespace tesk::testing

#include "shell/RootScene.h"

#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

TESK_REGISTER_CLIP(RootScene, .minFrames = 12,
                   .labels = {{RootScene::INVOKE, 1, 1},
                              {RootScene::AUTH, 2, 2},
                              {RootScene::LOGO, 3, 3},
                              {RootScene::POLICY, 4, 4},
                              {RootScene::INIT, 5, 5},
                              {RootScene::TITLE, 6, 6},
                              {RootScene::STORY, 7, 7},
                              {RootScene::TUTO, 8, 8},
                              {RootScene::TREANING, 9, 9},
                              {RootScene::LOOP, 10, 10},
                              {RootScene::CONTINUE, 11, 11},
                              {RootScene::STORY_END, 12, 12}},
                   .children = {{"logoMc", 3}, {"start_btn", 8}, {"story_end", 12}});

RootScene::RootScene() : MovieClip("RootScene") { addLabelScripts(); }

RootScene::~RootScene() = default;

RootScene* RootScene::of(const DisplayObject& node) {
    RootScene* found = nullptr;
    for (const DisplayObject* n = &node; n; n = n->parent())
        if (auto* r = dynamic_cast<const RootScene*>(n)) found = const_cast<RootScene*>(r);
    return found;
}

bool RootScene::startingUp() const {
    auto label = currentLabel();
    return label == INVOKE || label == AUTH || label == INIT || label == POLICY;
}

void RootScene::addLabelScripts() {
    const std::pair<const char*, void (RootScene::*)()> entries[] = {
        {INVOKE, &RootScene::onInvoke}, {AUTH, &RootScene::onAuth},         {LOGO, &RootScene::onLogo},
        {POLICY, &RootScene::onPolicy}, {INIT, &RootScene::onInit},         {TITLE, &RootScene::onTitle},
        {STORY, &RootScene::onStory},   {TUTO, &RootScene::onTuto},         {TREANING, &RootScene::onTreaning},
        {LOOP, &RootScene::onLoop},     {CONTINUE, &RootScene::onContinue}, {STORY_END, &RootScene::onStoryEnd},
    };
    for (auto& [label, work] : entries) {
        auto frame = definition().frameOf(label);
        if (!frame) continue;
        addFrameScript(*frame, [this, label = std::string(label), work = work] {
            Runtime::current().traceEvent("root", label);
            // Every screen but "init" waits for someone to send the root on.
            if (label == INIT) play();
            else stop();
            (this->*work)();
        });
    }
}

}  // namespace tesk

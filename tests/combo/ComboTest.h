#pragma once
// A host for the combo games as the battle and the training scene make one: a scene on a quiet
// root with the hero `tesk` at (320, 600), the dimming layer `black_alpha` and, for training, the
// seven score digits `score` and the labels "start" and "remove"; the recording sound device; the
// trace kept in memory; and fingers that press, move and release on the stage.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "core/tables/SoundParam.h"
#include "menus/MenusTest.h"
#include "platform/ClipRegistry.h"
#include "platform/sound/NullSoundDevice.h"

namespace tesk::testing {

class ComboTest : public MenusTest {
protected:
    NullSoundDevice device{*rt, soundLibrary()};
    std::shared_ptr<RootScene> root;
    std::shared_ptr<MovieClip> host;
    std::shared_ptr<MovieClip> hero;
    std::shared_ptr<Sprite> blackAlpha = std::make_shared<Sprite>();

    void SetUp() override {
        MenusTest::SetUp();
        Global::init(stage());
        Global::G_MODE_STATE = Global::G_STORY_MODE;
        rt->trace().keepInMemory(true);
        root = makeQuietRoot();
        root->m_sSoundControl = std::make_shared<SoundControl>();
        host = std::make_shared<MovieClip>(hostDefinition());
        host->stop();
        for (int f = 1; f <= host->totalFrames(); ++f) host->addFrameScript(f, [h = host.get()] { h->stop(); });
        blackAlpha->name = "black_alpha";
        blackAlpha->visible = false;
        hero = ClipRegistry::create("mc_tesk_object");
        hero->name = "tesk";
        hero->x = 320;
        hero->y = 600;
        host->addChild(blackAlpha);
        host->addChild(hero);
        root->addChild(host);
        setRengekiTable();
        device.clearRecords();
    }

    // Frames of the training host: "start" on 2, "remove" on 3; each stops.
    static std::string hostDefinition() {
        return define("combo_test_host", R"({"frames": 3, "labels": {"start": 2, "remove": 3}})");
    }

    // Makes the host a training scene: its score digits, and the mode.
    std::shared_ptr<Container> useTraining() {
        Global::G_MODE_STATE = Global::G_TREANING_MODE;
        auto score = ClipRegistry::createAs<Container>("mc_score");
        score->name = "score";
        host->addChild(score);
        return score;
    }
    // The digits of a seven-digit display, most significant first.
    static std::string digitsOf(const Container& score) {
        static const char* const places[] = {"seven", "six", "five", "four", "three", "two", "one"};
        std::string out;
        for (const char* p : places) {
            auto d = score.child<MovieClip>(p);
            out += d ? char('0' + d->currentFrame() - 1) : '?';
        }
        return out;
    }

    // Level rows: arrows, (not read), spacing in tens of px, score per kill; then the bands.
    void setRengekiTable(int arrows = 3, int perKill = 100) {
        auto& t = OtherParam::COMBO_RENGEKI_PARAM_ARR;
        for (int l = 0; l < 8; ++l) t.setRow(l, {std::min(10, arrows + (l >= 4 ? 1 : 0)), 0, 15, perKill * (l + 1)});
        t.setRow(8, {0, 4, 0, 0});
        t.setRow(9, {5, 9, 1000, 0});
        t.setRow(10, {10, 14, 3000, 0});
        t.setRow(11, {15, 19, 5000, 0});
        t.setRow(12, {19, 0, 10000, 0});
    }

    // Adds the game just above the hero and starts it, as a host does.
    template <class Game>
    std::shared_ptr<Game> start(std::shared_ptr<Game> game) {
        host->addChildAt(game, host->getChildIndex(*hero) + 1);
        game->init();
        return game;
    }

    static SoundLibrary soundLibrary() {
        SoundLibrary lib;
        for (const char* track : {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "ji_0"}) lib.add({track, "", 60000});
        for (int slot = 0; slot <= 37; ++slot) lib.add({"se_" + std::to_string(slot), "", 300});
        return lib;
    }
    int timesPlayed(int slot) const {
        std::string name = "se_" + std::to_string(slot);
        int n = 0;
        for (auto& r : device.records())
            if (r.kind == SoundRecord::Kind::Play && r.sound == name) ++n;
        return n;
    }
    std::vector<std::string> traced(const std::string& subject) const {
        std::vector<std::string> out;
        for (auto& line : rt->trace().lines()) {
            auto first = line.find(' ');
            if (first == std::string::npos) continue;
            auto second = line.find(' ', first + 1);
            if (line.compare(first + 1, second - first - 1, subject) == 0 && second != std::string::npos)
                out.push_back(line.substr(second + 1));
        }
        return out;
    }
    bool onHost(const DisplayObject& node) const { return node.parent() == host.get(); }
};

}  // namespace tesk::testing

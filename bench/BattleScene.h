#pragma once
// A battle of the game's own, for the benchmarks: the battle host with its HUD and the controller,
// with 40 wave members of mixed kinds (soldiers, red soldiers, arrows, knives, axes, barrels)
// coming at the hero from every side, past the countdown. The parameter tables come from the
// built package; the hero's life rate is raised so that he does not fall, and the last row waits
// four seconds, so that the wave does not end while it is measured.
#include <memory>
#include <string>
#include <vector>

#include "battle/GameMain.h"
#include "battle/mc_main_object.h"
#include "core/Global.h"
#include "core/data/OtherParamBynary.h"
#include "core/data/ParamaterBynary.h"
#include "core/tables/OtherParam.h"
#include "platform/ClipDefinition.h"
#include "platform/Runtime.h"
#include "platform/render/BitmapLibrary.h"
#include "platform/services/ServiceAccess.h"

namespace tesk::bench {

constexpr int Members = 40;

inline EnemyData mixedWave() {
    // kind, entry, speed: every kind that walks or flies, from every side.
    const int rows[][3] = {{0, 0, 20}, {0, 10, 25}, {8, 3, 15}, {0, 7, 20},  {1, 0, 6}, {2, 9, 7},
                           {5, 1, 20}, {3, 2, 0},   {0, 11, 20}, {0, 16, 30}, {1, 3, 5}, {5, 9, 25}};
    EnemyData data;
    for (int i = 0; i < Members; ++i) {
        const int* r = rows[i % std::size(rows)];
        bool last = i == Members - 1;
        data.addRow(std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]) + "," +
                    (last ? "120," : "0,") + std::to_string(last ? 100 - 2 * (Members - 1) : 2));
    }
    return data;
}

struct BattleScene {
    std::shared_ptr<mc_main_object> host = std::make_shared<mc_main_object>();
    std::unique_ptr<GameMain> battle;

    explicit BattleScene(Runtime& rt) {
        rt.stage().addChild(host);
        std::vector<std::shared_ptr<DisplayObject>> ui(Global::G_COMBO_TEXT + 1);
        ui[Global::G_COMBO_TEXT] = host->getChildByName("combo");
        battle = std::make_unique<GameMain>(*host, ui, host->getChildByName("tesk_target"), mixedWave());
        Global::G_MAIN_STATE = Global::G_ENEMY_MODE;  // past the countdown
        // What the game has hidden by then: the host's boot hides its markers and the dark covers,
        // the countdown's start the loading cover. Left up, the covers hide the whole battle.
        for (const char* hidden : {"tesk_target", "dammy", "combo", "black_alpha", "black_alpha_max", "black_out"})
            if (auto c = host->getChildByName(hidden)) c->visible = false;
    }
    ~BattleScene() {
        battle.reset();
        if (host->parent()) host->parent()->removeChild(*host);
    }
};

// A battle played on: the wave starts again every second (rebuild() when rebuildDue()), and a
// finger sweeps across the stage, pressed again before each stroke's time runs out.
class BattleRun {
public:
    static constexpr int FramesPerWave = 30;
    explicit BattleRun(Runtime& rt) : rt_(rt) { rebuild(); }
    ~BattleRun() { scene_.reset(); }

    bool rebuildDue() const { return frame_ > 0 && frame_ % FramesPerWave == 0; }
    void rebuild() {
        scene_.reset();
        scene_ = std::make_unique<BattleScene>(rt_);
        rt_.run(2);
    }
    // The next frame: the finger's input, then the tick.
    void tick() {
        ++frame_;
        double x = 80 + 16.0 * static_cast<double>(frame_ % 30);
        if (frame_ % 12 == 0) {
            rt_.input().release(x, 700);
            rt_.input().press(x, 760);
        }
        rt_.input().move(x, 700);
        rt_.tick();
    }
    const BattleScene& scene() const { return *scene_; }

private:
    Runtime& rt_;
    std::unique_ptr<BattleScene> scene_;
    long long frame_ = 0;
};

// The definitions, the package and Easy's tables of stage 1, loaded once per runtime.
inline void loadBattleData(Runtime& rt) {
    ClipLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/clips");
    BitmapLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/bitmaps");
    services::install(std::make_shared<PackageFiles>(TESK_BINARY_DIR "/package"));
    Global::reset();
    Global::G_MODE_STATE = Global::G_STORY_MODE;
    Global::G_DIFFICULTY_STRING = Global::G_DIFFICULTY_EASY;
    ParamaterBynary objects;
    OtherParamBynary others;
    for (int i = 0; i < 40 && !(objects.GetComp() && others.GetComp()); ++i) rt.tick();
    OtherParam::EASY_TESK_PARAM_ARR.set(0, 60000);
}

}  // namespace tesk::bench

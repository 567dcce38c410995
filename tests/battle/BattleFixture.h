#pragma once
// A booted root scene that enters a stage on a pattern of the test's own: the shipped data files
// are copied to a folder of the test, where the stage's pattern file is replaced. Kinds 0, 1, 2 and
// 8 spawn the test members (t_post, t_walker, t_killer, t_tough), kinds 3, 4, 6 and 7 (barrels and
// the special enemy) posts; axes (5) the game's own.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/RootFixture.h"
#include "TestMembers.h"
#include "battle/GameMain.h"
#include "battle/StoryMain.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "bosses/BossBase.h"
#include "bosses/FinishTechnique.h"
#include "bosses/mc_confront_early.h"
#include "bosses/mc_confront_renda.h"
#include "core/data/BinaryRecords.h"
#include "core/data/DataFiles.h"
#include "core/tables/EnemyParam.h"
#include "core/tables/OtherParam.h"
#include "core/tables/ScoreParam.h"
#include "core/tables/UiParam.h"
#include "enemies/StringConvert.h"
#include "hud/GameUiBase.h"

namespace tesk::testing {

class BattleFixture : public RootFixture {
protected:
    struct Row {
        int kind, entry, speed, frame, share;
    };

    TempFolder package;

    void SetUp() override {
        RootFixture::SetUp();
        resetTables();
        std::filesystem::copy(TESK_BINARY_DIR "/package", package.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        services::install(std::make_shared<PackageFiles>(package.path()));
        registerTestMembers();
        GameMain::classOfKind = [](int kind) -> std::string {
            if (kind == 0) return "t_post";
            if (kind == 1) return "t_walker";
            if (kind == 2) return "t_killer";
            if (kind == 8) return "t_tough";
            // Barrels and the special enemy: posts that the battle tells by their kind.
            if (kind == 3 || kind == 4 || kind == 6 || kind == 7) return "t_post";
            return StringConvert::EnemyNameConvert(kind);
        };
        bootToTitle();
    }
    void TearDown() override {
        GameMain::classOfKind = nullptr;
        RootFixture::TearDown();
        resetTables();
    }
    // The tables a stage loads, and the combo bonus that outlives a battle.
    static void resetTables() {
        EnemyParam::reset();
        OtherParam::reset();
        ScoreParam::reset();
        UiParam::reset();
    }

    void writePattern(const std::vector<Row>& rows, int episode = 1, const std::string& difficulty = "Easy") {
        std::vector<double> values;
        for (const Row& r : rows)
            for (int v : {r.kind, r.entry, r.speed, r.frame, r.share}) values.push_back(v);
        package.put(datafiles::enemyPattern(episode, difficulty), encodeValues(values, DataEncoding::SignedByte));
    }

    // The root enters the stage as a choice on the title would; returns once the controller is built.
    void enterStage(const std::vector<Row>& rows, int episode = 1, const std::string& difficulty = "Easy",
                    int mode = Global::G_STORY_MODE) {
        writePattern(rows, episode, difficulty);
        Global::G_MODE_STATE = mode;
        Global::G_DIFFICULTY_STRING = difficulty;
        Global::G_STORY_EPISODES = episode;
        Global::G_MAIN_STATE = Global::G_START_MODE;  // as the title's dialogs leave it
        root->gotoAndStop(RootScene::STORY);
        ASSERT_TRUE(untilBuilt());
    }
    bool untilBuilt(int limit = 60) {
        for (int i = 0; i < limit && !battle(); ++i) ticks(1);
        return battle() != nullptr;
    }
    // The countdown's banner to its end: the wave runs from the next frame.
    void startWave() {
        ASSERT_TRUE(untilState(Global::G_ENEMY_MODE, 200));
    }
    bool untilState(int state, int limit = 400) {
        for (int i = 0; i < limit && Global::G_MAIN_STATE != state; ++i) ticks(1);
        return Global::G_MAIN_STATE == state;
    }

    std::shared_ptr<mc_main_object> host() const { return std::dynamic_pointer_cast<mc_main_object>(root->mc_Story); }
    GameMain* battle() const {
        auto h = host();
        return h && h->t_mcStory ? h->t_mcStory->controller().get() : nullptr;
    }
    std::shared_ptr<mc_tesk_object> hero() const { return host()->child<mc_tesk_object>("tesk"); }
    // The host's first child of that class.
    template <class T>
    std::shared_ptr<T> onHost() const {
        for (auto& c : host()->children())
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        return nullptr;
    }
    std::shared_ptr<TestMember> member(int row) const {
        auto& all = battle()->members();
        return row < static_cast<int>(all.size()) ? std::dynamic_pointer_cast<TestMember>(all[static_cast<std::size_t>(row)])
                                                  : nullptr;
    }
    const BattleRules& numbers() const { return battle()->numbers(); }

    // The stage's boss: one parameter row for every difficulty, and its pattern on Easy.
    void writeBoss(int episode, const std::vector<int>& params, const std::vector<std::array<int, 3>>& pattern) {
        std::vector<double> rows;
        for (int d = 0; d < 3; ++d)
            for (int v : params) rows.push_back(v);
        package.put(datafiles::bossParam(episode), encodeValues(rows, DataEncoding::Word16));
        std::vector<double> moves;
        for (auto& row : pattern)
            for (int v : row) moves.push_back(v);
        package.put(datafiles::bossPattern(episode, "Easy"), encodeValues(moves, DataEncoding::Word16));
    }
    // The stage with a wave that ends at once (its only row is skipped), to the boss state.
    void toBoss(int episode) {
        enterStage({{1, 3, 0, 5, 100}}, episode);
        ASSERT_TRUE(untilState(Global::G_BOSS_MODE, 300));
        ticks(1);
        ASSERT_NE(boss(), nullptr);
    }
    // Taps through the talk cut-in; returns once the boss has started its pattern.
    void throughCutin() {
        ASSERT_TRUE(untilState(Global::G_CUTIN_MODE, 30));
        for (int i = 0; i < 300 && Global::G_MAIN_STATE == Global::G_CUTIN_MODE; ++i) {
            tap(320, 480);
            ticks(1);
        }
        ASSERT_EQ(Global::G_MAIN_STATE, Global::G_BOSS_MODE);
        ASSERT_TRUE(until([&] { return !traced("boss_move").empty(); }, 60));
    }
    std::shared_ptr<BossBase> boss() const { return battle() ? battle()->boss() : nullptr; }
    // Beats the boss that stands on the scene with one cut (it has the life of one), wins the
    // confrontation and the finishing technique, and waits for the stage result.
    void beatBoss() {
        throughCutin();
        cutBoss();
        ASSERT_TRUE(winConfrontation());
        ASSERT_TRUE(winFinish());
        ASSERT_TRUE(until([&] { return !traced("result").empty(); }, 600));
    }
    bool until(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) ticks(1);
        return done();
    }
    // Waits for the boss's window, then cuts down through its body.
    void cutBoss() {
        ASSERT_TRUE(until([&] { return boss() && boss()->m_bHitFlag && boss()->HitFrameChk(); }));
        ticks(2);  // well inside the window
        Rect b = boss()->getChildByName("boss")->getBounds();
        Point c{b.x + b.width / 2, b.y + b.height / 2};
        swipe({{c.x, c.y + 90}, {c.x, c.y + 20}, {c.x, c.y}});
    }
    // Plays the confrontation to a win, as a player does: the rapid-tap target tapped about eight
    // times a second, or each early-strike projectile struck where it shows, one a frame. Returns
    // once the battle has turned to the finish.
    bool winConfrontation(int limit = 600) {
        for (int i = 0; i < limit && Global::G_MAIN_STATE != Global::G_FINISH_MODE; ++i) {
            auto game = battle() ? battle()->confrontGame() : nullptr;
            if (auto renda = std::dynamic_pointer_cast<mc_confront_renda>(game); renda && renda->playing() && i % 4 == 0)
                tap(320, 760);
            if (auto early = std::dynamic_pointer_cast<mc_confront_early>(game))
                for (auto& p : early->projectiles()) {
                    Point at = early->strikePoint(p);
                    if (!p.inPlay || at.x < 20 || at.x > 620 || at.y < 120 || at.y > 880) continue;
                    tap(at.x, at.y);
                    break;
                }
            ticks(1);
        }
        return Global::G_MAIN_STATE == Global::G_FINISH_MODE;
    }
    // Taps through the finish talk cut-in and drags through the finishing technique's buttons in
    // order; returns once the technique has ended on its success frame.
    bool winFinish(int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            auto technique = battle() ? battle()->finishClip() : nullptr;
            if (technique && technique->flag == 2) return true;
            if (technique && technique->flag == 3 && technique->count == 0) {
                Point from = technique->buttons()[0]->localToGlobal({60, 0});
                rt->input().press(from.x, from.y);
                for (auto& button : technique->buttons()) {
                    Point to = button->localToGlobal({0, 0});
                    for (int step = 1; step <= 10; ++step)
                        rt->input().move(from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10);
                    from = to;
                }
                rt->input().release(from.x, from.y);
            } else if (!technique && i % 3 == 0) {
                tap(320, 480);
            }
            ticks(1);
        }
        return false;
    }

    // A stroke in stage coordinates: press, then one move a frame through the points, then release.
    void swipe(const std::vector<Point>& points, bool lift = true) {
        rt->input().press(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            rt->input().move(points[i].x, points[i].y);
            ticks(1);
        }
        if (lift) rt->input().release(points.back().x, points.back().y);
    }
};

}  // namespace tesk::testing

// One frame of the early-strike confrontation with its twenty projectiles crawling, without drawing
// the screen: the frame bitmap cleared and each projectile's turned picture copied onto it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bosses/mc_confront_early.h"
#include "core/Global.h"
#include "core/tables/OtherParam.h"
#include "platform/ClipDefinition.h"
#include "platform/Runtime.h"

namespace {

using namespace tesk;

void BM_EarlyStrikeFrame(benchmark::State& state) {
    Runtime rt;
    // A picture the size of the shipped ones, with the same bounds.
    ClipLibrary::global().addFromJson("mc_early_effect_03", R"({
        "bounds": [-35, -35, 135, 135],
        "art": [ { "polygon": [-12, -14, 36, 0, -12, 14], "fill": "#c8d0e0", "stroke": "#1a1410", "strokeWidth": 3 },
                 { "rect": [-27, -6, 17, 12], "fill": "#5a3a20" } ] })");
    ClipLibrary::global().addFromJson("mc_confront_early", R"({ "frames": 1 })");
    Global::G_STORY_EPISODES = 3;
    Global::G_DIFFICULTY_STRING = "Easy";
    OtherParam::STAGE3_CONFRONT_EARLY_ARR.set(1, mc_confront_early::MaxProjectiles);
    auto scene = std::make_shared<Sprite>();
    rt.stage().addChild(scene);
    std::shared_ptr<mc_confront_early> game;
    auto fresh = [&] {
        if (game) scene->removeChild(*game);
        game = std::make_shared<mc_confront_early>(*scene);
        scene->addChild(game);
        rt.run(6);  // past the burst: all crawl
    };
    fresh();
    for (auto _ : state) {
        if (game->tenthsLeft() < 5) {
            state.PauseTiming();
            fresh();
            state.ResumeTiming();
        }
        rt.tick();
    }
}
BENCHMARK(BM_EarlyStrikeFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

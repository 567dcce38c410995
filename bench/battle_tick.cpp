// One battle tick without drawing: the controller, 40 wave members of mixed kinds coming at the
// hero and the swipe trail following a finger (target: median 0.5 ms or less). Every second
// of play the wave starts again, untimed.
#include <benchmark/benchmark.h>

#include "BattleScene.h"
#include "enemies/EnemyBase.h"

namespace {

using namespace tesk;

constexpr int FramesPerWave = 30;

void BM_BattleTick(benchmark::State& state) {
    Runtime rt;
    bench::loadBattleData(rt);
    auto battle = std::make_unique<bench::BattleScene>(rt);
    rt.run(2);
    long long frame = 0;
    double onStage = 0;
    int waves = 0;
    for (auto _ : state) {
        if (++frame % FramesPerWave == 0) {
            state.PauseTiming();
            for (auto& m : battle->battle->members()) onStage += m && m->parent() && m->visible;
            ++waves;
            battle.reset();
            battle = std::make_unique<bench::BattleScene>(rt);
            rt.run(2);
            state.ResumeTiming();
        }
        // A finger sweeping across the stage, pressed again before each stroke's time runs out.
        double x = 80 + 16.0 * static_cast<double>(frame % 30);
        if (frame % 12 == 0) {
            rt.input().release(x, 700);
            rt.input().press(x, 760);
        }
        rt.input().move(x, 700);
        rt.tick();
    }
    // Members still in play at the end of each wave's second: the tick had that much to drive.
    state.counters["members_in_play"] = waves ? onStage / waves : 0;
    battle.reset();
    services::uninstallAll();
}
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMillisecond)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

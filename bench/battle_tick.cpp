// One battle tick without drawing: the controller, 40 wave members of mixed kinds coming at the
// hero and the swipe trail following a finger (target: median 0.5 ms or less). Every second
// of play the wave starts again, untimed.
#include <benchmark/benchmark.h>

#include "BattleScene.h"
#include "enemies/EnemyBase.h"

namespace {

using namespace tesk;

void BM_BattleTick(benchmark::State& state) {
    Runtime rt;
    bench::loadBattleData(rt);
    bench::BattleRun run(rt);
    double inPlay = 0;
    int waves = 0;
    for (auto _ : state) {
        if (run.rebuildDue()) {
            state.PauseTiming();
            for (auto& m : run.scene().battle->members()) inPlay += m && m->parent() && m->visible;
            ++waves;
            run.rebuild();
            state.ResumeTiming();
        }
        run.tick();
    }
    // Members still in play at the end of each wave's second: the tick had that much to drive.
    state.counters["members_in_play"] = waves ? inPlay / waves : 0;
    services::uninstallAll();
}
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMillisecond)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

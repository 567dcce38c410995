// Ticking 500 playing clips on the stage without drawing (target: median 0.5 ms or less).
#include <benchmark/benchmark.h>

#include "platform/ClipDefinition.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"

namespace {

using namespace tesk;

// The whole stage shares one clip definition, so the 500 walkers run in step and change art, and
// gain or lose their arm, on the same ticks.
void BM_Tick500Clips(benchmark::State& state) {
    Runtime rt;
    ClipLibrary::global().addFromJson("bench_walker", R"({
        "frames": 30,
        "labels": { "walk": 1, "turn": 16 },
        "art": [ { "rect": [0, 0, 40, 80], "fill": "#806040", "frames": [1, 15] },
                 { "rect": [0, 0, 40, 80], "fill": "#604020", "frames": [16, 30] } ],
        "children": [ { "name": "arm", "class": "bench_arm", "frames": [1, 20], "x": 10,
                        "keys": [ { "frame": 1, "rotation": 0 }, { "frame": 20, "rotation": 90 } ] } ] })");
    ClipLibrary::global().addFromJson("bench_arm", R"({ "frames": 4, "art": [ { "rect": [0, 0, 8, 30] } ] })");
    // With i below 500 neither modulo wraps: clip 499 stands at (499, 499), and the clips form a
    // diagonal.
    for (int i = 0; i < 500; ++i) {
        auto clip = std::make_shared<MovieClip>("bench_walker");
        clip->x = i % 640;
        clip->y = i % 960;
        rt.stage().addChild(clip);
    }
    // Two ticks pass before timing starts, so the first frames of the new clips stay out of the
    // measurement.
    rt.run(2);
    for (auto _ : state) rt.tick();
}
BENCHMARK(BM_Tick500Clips)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

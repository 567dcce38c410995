// A battle-like frame at 720 x 1280 against one full-screen opaque blit onto a surface of the
// same size, measured in the same run. Prints the median of each and their ratio (target: 3 or
// less), and how many threads drew the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ClipDefinition.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/Shape.h"
#include "platform/render/Renderer.h"

namespace {

using namespace tesk;

constexpr int DeviceW = 720, DeviceH = 1280;

std::shared_ptr<BitmapData> picture(int w, int h, bool opaque) {
    auto b = std::make_shared<BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = opaque || (x + y) % 7 ? 0xff : 0;
            std::uint32_t c = a ? static_cast<std::uint32_t>((x * 3) & 0xff) << 16 | static_cast<std::uint32_t>((y * 5) & 0xff) << 8 | 0x40 : 0;
            b->setPixel32(x, y, a << 24 | c);
        }
    return b;
}

// The swipe trail's drawing from ten points: gradient strokes, curves and the two triangles.
void drawTrail(Graphics& g) {
    static const std::uint32_t ramp[10] = {0xFF3C00, 0xFF4D18, 0xFF5F31, 0xFF7149, 0xFF8362,
                                           0xFF957A, 0xFFA793, 0xFFB9AB, 0xFFCBC4, 0xFFDDDD};
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) pts.push_back({100.0 + i * 45, 300.0 + 60 * std::sin(i * 0.7)});
    int n = static_cast<int>(pts.size());
    Point prevMid{};
    for (int i = 1; i < n; ++i) {
        Point p = pts[std::size_t(i - 1)], q = pts[std::size_t(i)], m{(p.x + q.x) / 2, (p.y + q.y) / 2};
        double w = 55 * (14.0 * i + 13) / (14.0 * n) * 0.6;
        int c = n - i;
        g.lineStyle(w, ramp[c], 1, CapsStyle::Round, JointStyle::Round, 10);
        double dx = m.x - prevMid.x, dy = m.y - prevMid.y;
        g.lineGradientStyle({{ramp[std::min(c + 1, 9)], ramp[c]}, {1, 1}, {0, 255},
                             gradientBox(std::hypot(dx, dy) / 1153.776 * 0.6, 1, std::atan2(dy, dx),
                                         (m.x + prevMid.x) / 2, (m.y + prevMid.y) / 2)});
        if (i > 1) {
            g.moveTo(prevMid.x, prevMid.y);
            g.cubicCurveTo(p.x, p.y, m.x, m.y, m.x, m.y);
        }
        prevMid = m;
    }
    g.lineStyle(0.1, ramp[1]);
    g.beginFill(ramp[1]);
    g.moveTo(pts[8].x, pts[8].y - 15);
    g.lineTo(pts[9].x, pts[9].y);
    g.lineTo(pts[8].x, pts[8].y + 15);
    g.endFill();
}

void buildBattle(Stage& stage) {
    auto bg = std::make_shared<Bitmap>(picture(720, 1040, true));
    bg->scaleX = bg->scaleY = 1.02;
    bg->x = -49;
    bg->y = -58;
    stage.addChild(bg);
    ClipLibrary::global().addFromJson("bench_soldier", R"({
        "art": [ { "rect": [-30, -60, 60, 100], "fill": "#806040", "stroke": "#000000", "strokeWidth": 2 },
                 { "ellipse": [-20, -90, 40, 40], "fill": "#f0c090" },
                 { "polygon": [-40, 40, 40, 40, 0, 70], "fill": "#303030" } ] })");
    for (int i = 0; i < 40; ++i) {
        auto clip = std::make_shared<MovieClip>("bench_soldier");
        clip->x = 40 + (i % 8) * 80;
        clip->y = 150 + (i / 8) * 160;
        clip->scaleX = i % 2 ? -1 : 1;
        stage.addChild(clip);
    }
    for (int i = 0; i < 15; ++i) {
        bool digit = i >= 4;
        auto hud = std::make_shared<Bitmap>(picture(digit ? 30 : 283, digit ? 36 : 35, false));
        hud->smoothing = digit;
        hud->x = digit ? 300 + (i - 4) * 30 : 24 + (i % 2) * 310;
        hud->y = digit ? -60 : 900 + (i / 2) * 10;
        stage.addChild(hud);
    }
    auto trail = std::make_shared<Shape>();
    drawTrail(trail->graphics);
    stage.addChild(trail);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_BattleFrameAgainstOneBlit(benchmark::State& state) {
    Runtime rt;
    buildBattle(rt.stage());
    const int threads = defaultDrawThreads();
    Renderer renderer(DeviceW, DeviceH, threads);
    BitmapData target(DeviceW, DeviceH, 0xff000000);
    Bitmap screenful(picture(DeviceW, DeviceH, true));
    std::vector<double> frames, blits;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        target.draw(screenful);
        auto t1 = Clock::now();
        renderer.draw(rt.stage());
        auto t2 = Clock::now();
        blits.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        frames.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        benchmark::DoNotOptimize(renderer.frame().pixels());
    }
    double frame = median(frames), blit = median(blits);
    state.counters["frame_ms"] = frame;
    state.counters["blit_ms"] = blit;
    state.counters["ratio"] = blit > 0 ? frame / blit : 0;
    std::printf("battle frame %.3f ms on %d drawing threads, one blit %.3f ms, ratio %.2f (target 3 or less)\n",
                frame, threads, blit, blit > 0 ? frame / blit : 0.0);
}
BENCHMARK(BM_BattleFrameAgainstOneBlit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();

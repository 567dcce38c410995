// What drawing a frame costs the player: CPU time summed over every thread of the process, and
// wall time, per frame at 720 x 1280 (the mean over a run of frames), against one full-screen
// opaque blit measured in the same run. The frames: a battle wave (target: CPU at most 3
// blits); the title standing still (target: CPU at most 0.3 blits); and for comparison the
// battle with the finger swiping without a break, and the wave drawn whole every frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ClipDefinition.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/Shape.h"
#include "platform/render/BitmapLibrary.h"
#include "platform/render/Renderer.h"
#include "shell/title/mc_title_object.h"

#include "BattleScene.h"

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

// The swipe trail's drawing from ten points ending at `tip`: gradient strokes, curves and the
// two triangles.
void drawTrail(Graphics& g, Point tip) {
    static const std::uint32_t ramp[10] = {0xFF3C00, 0xFF4D18, 0xFF5F31, 0xFF7149, 0xFF8362,
                                           0xFF957A, 0xFFA793, 0xFFB9AB, 0xFFCBC4, 0xFFDDDD};
    g.clear();
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) pts.push_back({tip.x - (9 - i) * 45, tip.y + 60 * std::sin(i * 0.7)});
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

// A crowded battle: the background, 40 soldiers, the HUD's bars and digits and the swipe trail,
// one step a frame. In a wave (the pattern tables send an enemy about every 40 frames, which runs
// in for about a second and then holds its attack pose), a soldier starts running in every 10
// frames and runs for 30, and the player swipes at them: a stroke every 30 frames, for the 15
// frames the stroke clock allows, after which the score changes. Swiping without a break, eight
// soldiers run at once, the trail is drawn every frame and the score changes every frame.
class Battle {
public:
    enum class Play { Wave, Swiping };

    Battle(Stage& stage, Play play) : play_(play) {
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
            soldiers_.push_back(clip);
        }
        for (int i = 0; i < 15; ++i) {
            bool digit = i >= 4;
            auto hud = std::make_shared<Bitmap>(picture(digit ? 30 : 283, digit ? 36 : 35, false));
            hud->smoothing = digit;
            hud->x = digit ? 300 + (i - 4) * 30 : 24 + (i % 2) * 310;
            hud->y = digit ? -60 : 900 + (i / 2) * 10;
            stage.addChild(hud);
            if (digit) digits_.push_back(hud);
        }
        for (int i = 0; i < 10; ++i) digitPictures_.push_back(picture(30, 36 - i, false));
        trail_ = std::make_shared<Shape>();
        stage.addChild(trail_);
    }

    void step() {
        ++frame_;
        bool wave = play_ == Play::Wave;
        for (std::size_t i = 0; i < soldiers_.size(); ++i)
            if (wave ? (frame_ + 400 - static_cast<long long>(i) * 10) % 400 < 30 : i % 5 == std::size_t(frame_ / 30 % 5))
                walk(i);
        long long stroke = frame_ % 30;
        if (!wave || stroke < 15)
            drawTrail(trail_->graphics, {505 - 12.0 * double(stroke), 300 + 6.0 * double(stroke)});
        else
            trail_->graphics.clear();
        if (!wave || stroke == 15) digits_.back()->bitmapData = digitPictures_[std::size_t(frame_ % 10)];
    }

private:
    // Towards the hero in the middle, back out now and then so that the crowd stays in place.
    void walk(std::size_t i) {
        auto& s = *soldiers_[i];
        s.x += (frame_ / 150 % 2 ? -1 : 1) * (s.x < 320 ? 1.5 : -1.5);
        s.y += double(i % 3) * 0.5 - 0.5;
    }

    Play play_;
    std::vector<std::shared_ptr<MovieClip>> soldiers_;
    std::vector<std::shared_ptr<Bitmap>> digits_;
    std::vector<std::shared_ptr<BitmapData>> digitPictures_;
    std::shared_ptr<Shape> trail_;
    long long frame_ = 0;
};

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

// CPU and wall milliseconds of one call; the CPU time is the whole process's, every thread's.
struct Cost {
    double cpu, wall;
};
Cost measure(const std::function<void()>& work) {
    timespec c0, c1;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
    auto w0 = std::chrono::steady_clock::now();
    work();
    auto w1 = std::chrono::steady_clock::now();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
    return {double(c1.tv_sec - c0.tv_sec) * 1e3 + double(c1.tv_nsec - c0.tv_nsec) / 1e6,
            std::chrono::duration<double, std::milli>(w1 - w0).count()};
}

// Runs `next` (untimed) and then draws, frame after frame, each frame against one blit.
void frameAgainstBlit(benchmark::State& state, const char* what, double target, const std::function<void()>& next,
                      Renderer& renderer, Stage& stage, bool whole) {
    BitmapData blitInto(DeviceW, DeviceH, 0xff000000);
    Bitmap screenful(picture(DeviceW, DeviceH, true));
    std::vector<double> frameCpu, frameWall, blitCpu, blitWall;
    double repainted = 0;
    for (auto _ : state) {
        next();
        Cost blit = measure([&] { blitInto.draw(screenful); });
        if (whole) renderer.repaintAll();
        Cost frame = measure([&] { renderer.draw(stage); });
        blitCpu.push_back(blit.cpu), blitWall.push_back(blit.wall);
        frameCpu.push_back(frame.cpu), frameWall.push_back(frame.wall);
        repainted += double(renderer.repainted().area());
        state.SetIterationTime(frame.wall / 1e3);
        benchmark::DoNotOptimize(renderer.frame().pixels());
    }
    double cpu = mean(frameCpu), wall = mean(frameWall), bCpu = mean(blitCpu), bWall = mean(blitWall);
    double share = repainted / double(state.iterations()) / (DeviceW * DeviceH);
    state.counters["frame_cpu_ms"] = cpu;
    state.counters["frame_wall_ms"] = wall;
    state.counters["blit_cpu_ms"] = bCpu;
    state.counters["cpu_ratio"] = bCpu > 0 ? cpu / bCpu : 0;
    std::printf("%s: CPU %.3f ms (wall %.3f ms) a frame, %.0f %% of the screen repainted; one blit CPU %.3f ms "
                "(wall %.3f ms); CPU ratio %.2f (wall ratio %.2f)%s\n",
                what, cpu, wall, share * 100, bCpu, bWall, bCpu > 0 ? cpu / bCpu : 0.0, bWall > 0 ? wall / bWall : 0.0,
                target > 0 ? (cpu / bCpu <= target ? ", target met" : ", TARGET MISSED") : "");
}

void battleFrames(benchmark::State& state, Battle::Play play, bool whole) {
    Runtime rt;
    Battle battle(rt.stage(), play);
    Renderer renderer(DeviceW, DeviceH);
    renderer.draw(rt.stage());
    const char* what = whole ? "battle wave drawn whole" : play == Battle::Play::Wave ? "battle wave" : "battle, swiping without a break";
    frameAgainstBlit(state, what, whole || play != Battle::Play::Wave ? 0 : 3, [&] { battle.step(); }, renderer,
                     rt.stage(), whole);
}
void BM_BattleWave(benchmark::State& state) { battleFrames(state, Battle::Play::Wave, false); }
void BM_BattleSwipingWithoutABreak(benchmark::State& state) { battleFrames(state, Battle::Play::Swiping, false); }
void BM_BattleWaveDrawnWhole(benchmark::State& state) { battleFrames(state, Battle::Play::Wave, true); }
BENCHMARK(BM_BattleWave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BattleSwipingWithoutABreak)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_BattleWaveDrawnWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// The game's own battle: its host with the stage picture and HUD, 40 wave members of mixed kinds
// and the swipe trail following a finger (bench/BattleScene.h), drawn as the game draws it.
void BM_GameBattleFrame(benchmark::State& state) {
    Runtime rt;
    bench::loadBattleData(rt);
    bench::BattleRun run(rt);
    Renderer renderer(DeviceW, DeviceH);
    renderer.draw(rt.stage());
    frameAgainstBlit(
        state, "the game's own battle", 3,
        [&] {
            if (run.rebuildDue()) run.rebuild();
            run.tick();
        },
        renderer, rt.stage(), false);
    services::uninstallAll();
}
BENCHMARK(BM_GameBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TitleStandingStill(benchmark::State& state) {
    Runtime rt;
    auto title = std::make_shared<mc_title_object>();
    rt.stage().addChild(title);
    for (int i = 0; i < 90 && title->isPlaying(); ++i) rt.tick();  // the intro plays to its end
    Renderer renderer(DeviceW, DeviceH);
    renderer.draw(rt.stage());
    frameAgainstBlit(state, "title standing still", 0.3, [&] { rt.tick(); }, renderer, rt.stage(), false);
}
BENCHMARK(BM_TitleStandingStill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    for (auto& err : ClipLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/clips"))
        std::fprintf(stderr, "clip definition error: %s\n", err.c_str());
    for (auto& err : BitmapLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/bitmaps"))
        std::fprintf(stderr, "bitmap definition error: %s\n", err.c_str());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

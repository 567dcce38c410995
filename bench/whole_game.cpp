// The whole game as the player pays for it: the built `tesk` started headless, as a process of its own.
// - A story run on Easy played by --autoplay from fresh saves, without drawing (target: at least 300
//   times faster than real time, in the CPU time of every thread of the process, start-up included;
//   peak memory under 150 MB, the process's maximum resident size).
// - Start-up to the title's first frame with the saves present (target: under 300 ms of wall time,
//   from the start of the process to its exit after that frame).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/services/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Process {
    double wallSeconds = 0, cpuSeconds = 0, peakMb = 0;
};

// Runs `tesk --headless ARGS`, its output thrown away, and waits for it.
Process runTesk(const std::vector<std::string>& args) {
    std::vector<std::string> all{TESK_BINARY_DIR "/tesk", "--headless"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) throw std::runtime_error(std::string("cannot start ") + argv[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    Process p;
    p.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    p.cpuSeconds = seconds(use.ru_utime) + seconds(use.ru_stime);
    p.peakMb = static_cast<double>(use.ru_maxrss) / 1024;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("tesk " + all.back() + " failed");
    return p;
}

// The frame of the trace's first line that is `<subject> <value>`, or of its last line for "".
long long frameOf(const fs::path& trace, const std::string& line = "") {
    std::ifstream in(trace);
    long long last = -1;
    for (std::string l; std::getline(in, l);) {
        auto space = l.find(' ');
        last = std::stoll(l.substr(0, space));
        if (!line.empty() && l.substr(space + 1) == line) return last;
    }
    return line.empty() ? last : -1;
}

void BM_StoryOnEasy(benchmark::State& state) {
    tesk::testing::TempFolder dir;
    double cpu = 0, wall = 0, played = 0, peak = 0;
    for (auto _ : state) {
        fs::remove_all(dir / "saves");
        auto p = runTesk({"--autoplay=story:Easy", "--seed", "1", "--save-dir", dir / "saves", "--trace",
                          dir / "trace"});
        state.SetIterationTime(p.cpuSeconds);
        cpu += p.cpuSeconds;
        wall += p.wallSeconds;
        played += static_cast<double>(frameOf(dir / "trace")) / 30;
        peak = std::max(peak, p.peakMb);
    }
    state.counters["played_s"] = played / static_cast<double>(state.iterations());
    state.counters["times_real_time_cpu"] = cpu > 0 ? played / cpu : 0;
    state.counters["times_real_time_wall"] = wall > 0 ? played / wall : 0;
    state.counters["peak_MB"] = peak;
    std::printf("story on Easy: %.0f s of play, %.0f times real time in CPU (%.0f in wall time), peak %.1f MB\n",
                played / static_cast<double>(state.iterations()), cpu > 0 ? played / cpu : 0, wall > 0 ? played / wall : 0,
                peak);
}
BENCHMARK(BM_StoryOnEasy)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

void BM_StartUpToTitle(benchmark::State& state) {
    tesk::testing::TempFolder dir;
    auto saves = dir / "saves", trace = dir / "trace";
    // A first run accepts the terms, so that the saves are those of a player who has played before;
    // a second finds the frame on which the title first stands.
    runTesk({"--autoplay", "--frames", "100", "--save-dir", saves});
    runTesk({"--frames", "600", "--save-dir", saves, "--trace", trace});
    long long title = frameOf(trace, "root title");
    if (title < 0) {
        state.SkipWithError("the title never came");
        return;
    }
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        auto p = runTesk({"--frames", std::to_string(title), "--save-dir", saves});
        state.SetIterationTime(p.wallSeconds);
        wall += p.wallSeconds;
        cpu += p.cpuSeconds;
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["title_frame"] = static_cast<double>(title);
    state.counters["wall_ms"] = 1000 * wall / n;
    state.counters["cpu_ms"] = 1000 * cpu / n;
    std::printf("start-up to the title's first frame (frame %lld): %.0f ms wall, %.0f ms CPU\n", title, 1000 * wall / n,
                1000 * cpu / n);
}
BENCHMARK(BM_StartUpToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// One run of the built `tesk`, headless, on a save folder of the caller's, with what it printed and
// its trace.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tesk::testing {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TeskRun {
    int status = -1;
    std::string out, err, trace;

    struct Line {
        long long frame = 0;
        std::string subject, value;
    };
    std::vector<Line> lines() const {
        std::vector<Line> v;
        std::istringstream in(trace);
        for (std::string line; std::getline(in, line);) {
            auto a = line.find(' '), b = line.find(' ', a + 1);
            if (a == std::string::npos) continue;
            v.push_back({std::atoll(line.substr(0, a).c_str()), line.substr(a + 1, b - a - 1),
                         b == std::string::npos ? "" : line.substr(b + 1)});
        }
        return v;
    }
    // The values of one subject's lines, in order.
    std::vector<std::string> values(const std::string& subject) const {
        std::vector<std::string> v;
        for (auto& l : lines())
            if (l.subject == subject) v.push_back(l.value);
        return v;
    }
    // The kill counts of the combo games of one kind that ended (`combo_end <game> <kills> <score>`).
    std::vector<int> comboKills(const std::string& game) const {
        std::vector<int> kills;
        for (const auto& v : values("combo_end")) {
            std::istringstream in(v);
            std::string name;
            int k = -1;
            if (in >> name >> k && name == game) kills.push_back(k);
        }
        return kills;
    }
};

// `tesk --headless --save-dir SAVES --trace RUN/trace ARGS`, its output kept in RUN.
inline TeskRun runTesk(const std::filesystem::path& saves, const std::filesystem::path& run, const std::string& args) {
    std::filesystem::create_directories(run);
    auto trace = run / "trace", out = run / "out", err = run / "err";
    std::string cmd = std::string(TESK_BINARY_DIR "/tesk --headless --save-dir ") + saves.string() + " --trace " +
                      trace.string() + " " + args + " >" + out.string() + " 2>" + err.string();
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err), slurp(trace)};
}

}  // namespace tesk::testing

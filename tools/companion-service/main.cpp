// companion-service: the companion service on 127.0.0.1, for trying the game's companion features.
// It prints the options that point the game at it and runs until interrupted.
#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "CompanionService.h"

using namespace tesk::companion;

namespace {

const char* const Usage =
    "usage: companion-service [--unlinked] [--adverts N] [--trophies ID,ID,...] [--switch-to URL]\n"
    "                         [--fail PATH=ANSWER[xCOUNT]] ... [--dir DIR]\n"
    "  --unlinked       the link check answers that the device is not linked\n"
    "  --adverts N      adverts in the list (default 2; 0 answers \"null\")\n"
    "  --trophies ...   trophy ids the server already knows\n"
    "  --switch-to URL  the base address the base-address switch names (default: this service)\n"
    "  --fail P=A[xN]   the path P answers A (a status such as 503, badjson, drop or stall),\n"
    "                   N times or always; e.g. --fail /appi/game/game_initiate.php=503x1\n"
    "  --dir DIR        where the certificate is written (default: a new folder under /tmp)\n";

// Reads v as a whole number from 0 up; opt only names the option in the error. n starts at -1 so
// that text std::stoi throws on, such as an empty string or a number too large for int, is refused
// even where used happens to equal the length.
int number(const std::string& opt, const std::string& v) {
    std::size_t used = 0;
    int n = -1;
    try {
        n = std::stoi(v, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Comparing used with the length refuses trailing text: for "12a" std::stoi stops after 2 of
    // the 3 characters.
    if (used != v.size() || n < 0) throw std::runtime_error(opt + " takes a whole number, not \"" + v + "\"");
    return n;
}

TestResponse failure(const std::string& what) {
    if (what == "badjson") return CompanionService::badJson();
    if (what == "drop") return CompanionService::drop();
    if (what == "stall") return CompanionService::stall();
    int code = number("--fail", what);
    if (code < 100 || code > 999) throw std::runtime_error("--fail takes a status from 100 to 999, not " + what);
    return CompanionService::status(code);
}

struct Failure {
    std::string path;
    TestResponse response;
    int times = -1;
};

// Splits at the first '=', so the path itself cannot hold one. "/a=503x2" gives the path "/a", the
// answer "503" and a count of 2; without a count, times stays -1.
Failure failRule(const std::string& v) {
    auto eq = v.find('=');
    if (eq == std::string::npos || eq == 0) throw std::runtime_error("--fail takes PATH=ANSWER, not \"" + v + "\"");
    std::string answer = v.substr(eq + 1);
    Failure f{v.substr(0, eq), {}, -1};
    // None of the answer words holds an x, so the last x can only start a count. "503x" leaves an
    // empty count, which number() refuses.
    if (auto x = answer.rfind('x'); x != std::string::npos && x > 0) {
        f.times = number("--fail count", answer.substr(x + 1));
        answer = answer.substr(0, x);
    }
    f.response = failure(answer);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    ServiceSettings settings;
    std::vector<Failure> failures;
    std::string dir;
    try {
        for (int i = 1; i < argc; ++i) {
            std::string a = argv[i];
            // Moves i on to the option's value, so that the loop's own step then passes over it; a
            // is a copy and still names the option in errors.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
                return argv[++i];
            };
            if (a == "--unlinked") settings.linked = false;
            else if (a == "--adverts") settings.adverts = number(a, value());
            else if (a == "--trophies") {
                std::string list = value();
                // Running while start <= size, not <, lets an empty last piece reach number(),
                // which refuses it: "3," gives 3, then an empty piece at 2. "3,7" ends with start
                // at 4, past its size of 3.
                for (std::size_t start = 0; start <= list.size();) {
                    auto comma = std::min(list.find(',', start), list.size());
                    settings.knownTrophies.insert(number(a, list.substr(start, comma - start)));
                    start = comma + 1;
                }
            } else if (a == "--switch-to") settings.switchTo = value();
            else if (a == "--fail") failures.push_back(failRule(value()));
            else if (a == "--dir") dir = value();
            else if (a == "--help" || a == "-h") {
                std::fputs(Usage, stdout);
                return 0;
            } else throw std::runtime_error("unknown option \"" + a + "\"");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "companion-service: %s\n%s", e.what(), Usage);
        return 2;
    }

    // Remembered now because dir is filled in below: only a folder made here is removed at the
    // end, not one given with --dir.
    bool ownDir = dir.empty();
    if (ownDir) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesk-companion-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in pattern, which is then the folder's
        // path.
        if (!::mkdtemp(pattern.data())) {
            std::perror("companion-service: mkdtemp");
            return 1;
        }
        dir = pattern;
    }
    // Stopped by a signal, waited for below, so that the server shuts down cleanly.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Blocked before the service is made, since new threads inherit the mask; otherwise a signal
    // could end the process at once and skip the cleanup. One that comes early stays pending until
    // sigwait.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    int status = 0;
    try {
        CompanionService service(dir, settings);
        for (auto& f : failures) service.answer(f.path, f.response, f.times);
        std::printf("companion service at %s\nstart the game with:\n  build/tesk --service %s --service-ca %s\n",
                    service.url().c_str(), service.url().c_str(), service.caFile().c_str());
        // Into a pipe or file, stdout would hold these lines back while sigwait blocks.
        std::fflush(stdout);
        int sig = 0;
        sigwait(&stop, &sig);
        std::printf("%zu requests served\n", service.requests().size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "companion-service: %s\n", e.what());
        status = 1;
    }
    // The service is destroyed at the end of the try block, before its folder goes. A failed
    // removal only fills ec and leaves the exit status alone.
    if (ownDir) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return status;
}

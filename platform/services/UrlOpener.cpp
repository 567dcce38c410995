/*
 * Hands addresses to an opener program, or only records them in the headless variant; both ask
 * isOpenableUrl first. SystemUrlOpener::open returns once the child has started and leaves a
 * detached thread to reap it, so true means the program was started, not that the page was shown.
 * hasHandler instead blocks until the query program has ended, because it needs the output and the
 * exit status.
 */
#include "platform/services/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/Runtime.h"

extern char** environ;

namespace tesk {

namespace {
// Only the characters of s are lowered, so prefix must be given in lower case.
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char p, char c) {
               return p == std::tolower(static_cast<unsigned char>(c));
           });
}

// Keeps capitals, blanks and slashes out of the handler name that hasHandler builds.
bool isSchemeName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '+' || c == '.' || c == '-';
    });
}

// Runs the program with the arguments, stdin and stderr on /dev/null; stdout into `out` when given.
pid_t spawn(const std::vector<std::string>& args, int outFd) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    // The duplicate on descriptor 1 loses the close-on-exec flag, so the child keeps its stdout
    // while the pipe's original ends close at exec.
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&fa, outFd, 1);
    pid_t pid = -1;
    // On failure the pid's value is unspecified, so it is set back to -1 for the callers' checks.
    if (posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}
}  // namespace

bool isOpenableUrl(const std::string& url) {
    // The opener program could take a leading '-' for an option.
    if (url.empty() || url.front() == '-') return false;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return false;
    for (const char* scheme : {"http://", "https://", "spvrim://"})
        if (startsWithNoCase(url, scheme)) return true;
    return false;
}

bool SystemUrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    pid_t pid = spawn({open_, url}, -1);
    if (pid < 0) return false;
    // The opener may outlive the call; reap it without holding up the game.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool SystemUrlOpener::hasHandler(const std::string& scheme) const {
    if (!isSchemeName(scheme)) return false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    // Once the child has its copy, the parent must close its own write end, or the read loop would
    // never meet the end of the output.
    pid_t pid = spawn({query_, "query", "default", "x-scheme-handler/" + scheme}, fds[1]);
    ::close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n = 0;
    while (pid >= 0 && (n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    // A successful exit with blank output still means that no handler was named.
    return out.find_first_not_of(" \t\r\n") != std::string::npos;
}

bool RecordingUrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    opened_.push_back(url);
    // Recording works without a runtime; only the trace needs one.
    if (Runtime::exists()) Runtime::current().traceEvent("open_url", url);
    return true;
}

bool RecordingUrlOpener::hasHandler(const std::string& scheme) const {
    return std::find(handled_.begin(), handled_.end(), scheme) != handled_.end();
}

}  // namespace tesk

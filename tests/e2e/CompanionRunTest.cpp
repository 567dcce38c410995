// The game started headless with and without the companion service: the start-up exchange as the
// trace tells it, the device id kept private, and a run that repeats whatever the network's speed.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CompanionService.h"
#include "PrivateDataFolder.h"

namespace tesk::testing {
namespace {

namespace fs = std::filesystem;
using companion::CompanionService;
using ::testing::ElementsAre;

// A file that cannot be opened reads as an empty string, so callers check the exit status or the
// size before relying on the content.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The certificate folder is declared before the service that uses its path, so it exists first and
// is removed last. The service runs in every test, even where the game is not told of it, which
// lets a test prove that nothing was asked.
class CompanionRunTest : public ::testing::Test {
protected:
    fs::path home = PrivateDataFolder::current();
    TempFolder certs;
    CompanionService service{certs.path()};

    struct Run {
        int status = -1;
        std::string trace, err;
        // A trace line is a frame number, a subject and an optional value. For "12 net 5 ok" the
        // subject is net and getline leaves " 5 ok", whose leading space is dropped. The empty
        // check matters because substr(1) throws on an empty string.
        std::vector<std::string> values(const std::string& subject) const {
            std::vector<std::string> out;
            std::istringstream lines(trace);
            for (std::string line; std::getline(lines, line);) {
                std::istringstream in(line);
                std::string frame, s, value;
                in >> frame >> s;
                std::getline(in, value);
                if (s == subject) out.push_back(value.empty() ? value : value.substr(1));
            }
            return out;
        }
    };

    // Each name has its own folder, so runs with different names share no saves. The command goes
    // through the shell unquoted, so paths and extra arguments must hold no spaces or shell
    // characters beyond those meant to separate arguments.
    Run run(const std::string& name, const std::string& extra) {
        fs::path dir = home / name;
        fs::create_directories(dir / "saves");
        std::string cmd = std::string(TESK_BINARY_DIR "/tesk --headless --frames 40") + " --save-dir " +
                          (dir / "saves").string() + " --trace " + (dir / "trace").string() + " " + extra + " 2>" +
                          (dir / "err").string();
        // system() returns a wait status, not the exit code. A run ended by a signal has no exit
        // code and is reported as -1.
        int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "trace"), slurp(dir / "err")};
    }
    std::string withService() const { return "--service " + service.url() + " --service-ca " + service.caFile(); }
};

TEST_F(CompanionRunTest, StartsUpThroughTheServiceAndKeepsTheDeviceIdToItself) {
    Run r = run("linked", withService());
    ASSERT_EQ(r.status, 0) << r.err;
    // ElementsAre fixes the exact order and number of exchanges, so an extra or repeated request
    // fails too.
    EXPECT_THAT(r.values("net"), ElementsAre("5 ok", "0 ok", "4 ok", "3 ok", "3 picture_ok", "3 picture_ok"));
    EXPECT_THAT(r.values("advert"), ElementsAre("2"));
    auto roots = r.values("root");
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(roots[2], "logo");

    // The id the service was sent is the one kept, 0600, in the storage folder, and nowhere else.
    fs::path idFile = home / "linked" / "saves" / "device_id";
    std::string id = slurp(idFile);
    ASSERT_EQ(id.size(), 32u);
    struct stat st {};
    ASSERT_EQ(::stat(idFile.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto requests = service.requestsTo(CompanionService::Initiate);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("X-Device-Id"), id);
    EXPECT_EQ(r.trace.find(id), std::string::npos);
    EXPECT_EQ(r.err.find(id), std::string::npos);
}

// The trace carries frame numbers, so equal text means the same events on the same frames,
// although the replies come from a real service over the network.
TEST_F(CompanionRunTest, TheSameRunRepeatsFrameForFrame) {
    Run a = run("a", withService() + " --seed 3"), b = run("b", withService() + " --seed 3");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.trace, b.trace);
}

TEST_F(CompanionRunTest, WithoutAServiceNothingIsAskedAndTheLogoFollows) {
    Run r = run("none", "");
    ASSERT_EQ(r.status, 0) << r.err;
    // The attempt is recorded and answered at once as not_configured, and start-up goes on to the
    // logo as its third root, just as it does with the service.
    EXPECT_THAT(r.values("net"), ElementsAre("5 not_configured"));
    EXPECT_TRUE(r.values("spinner").empty());
    EXPECT_TRUE(r.values("dialog").empty()) << "no nagging at start-up";
    auto roots = r.values("root");
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(roots[2], "logo");
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(CompanionRunTest, AServiceAddressMustBeHttpsAndItsCertificateAFile) {
    for (std::string bad : {"--service http://127.0.0.1:1", "--service https://user@127.0.0.1:1",
                            "--service not-an-address", "--service-ca /nonexistent/ca.pem"}) {
        Run r = run("bad", bad);
        EXPECT_EQ(r.status, 2) << bad;
        // The message must name the option at fault, which is the text before the first space,
        // such as "--service-ca" for the missing file.
        EXPECT_NE(r.err.find(bad.substr(0, bad.find(' '))), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tesk::testing

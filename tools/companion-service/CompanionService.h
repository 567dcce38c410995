#pragma once
// A companion service for tests and for trying the game: every path the game's client uses,
// answered over loopback HTTPS as the game expects, keeping what it is sent. Any path can be
// told to answer otherwise for a number of requests (a status, bad JSON, a drop, a stall).
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "HttpsTestServer.h"

namespace tesk::companion {

using testing::RecordedRequest;
using testing::TestResponse;

struct ServiceSettings {
    bool linked = true;              // the link check's answer for every device
    int adverts = 2;                 // entries of the advert list; 0 answers "null"
    std::set<int> knownTrophies;     // trophy ids the server already knows
    std::string switchTo;            // the base address the switch names; empty: the service's own
};

class CompanionService {
public:
    // Makes its certificate in `dir` and starts listening on 127.0.0.1. Throws std::runtime_error.
    explicit CompanionService(const std::string& dir, ServiceSettings settings = {});
    // With a certificate made before (tests share one).
    explicit CompanionService(testing::TestCertificate cert, ServiceSettings settings = {});
    ~CompanionService();
    CompanionService(const CompanionService&) = delete;
    CompanionService& operator=(const CompanionService&) = delete;

    // The base address to give the game (`--service`), and the certificate to trust (`--service-ca`).
    std::string url() const;
    const std::string& caFile() const { return cert_.certFile; }

    void setLinked(bool linked);
    void setAdverts(int count);
    void setSwitchTo(const std::string& base);
    void setKnownTrophies(std::set<int> ids);

    // The next `times` requests of `path` (no query; -1: all of them) get `response` instead.
    void answer(const std::string& path, TestResponse response, int times = -1);
    void clearAnswers();
    static TestResponse status(int code);
    static TestResponse body(const std::string& text);
    static TestResponse badJson();
    static TestResponse drop();
    static TestResponse stall();

    // Everything that arrived, in order, headers as sent.
    std::vector<RecordedRequest> requests() const;
    // The requests of one path, in order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    // Scores and trophy lists uploaded, in order; the trophies the server knows now.
    std::vector<long long> scores() const;
    std::vector<std::vector<int>> trophyUploads() const;
    std::set<int> knownTrophies() const;

    // The paths of the game's client.
    static constexpr const char* EnvSwitch = "/appi/env_switch.php";
    static constexpr const char* Initiate = "/appi/game/game_initiate.php";
    static constexpr const char* ScoreSend = "/appi/game/game_score_send.php";
    static constexpr const char* TrophyRegist = "/appi/game/trophy_puzzle_achieve_regist.php";
    static constexpr const char* AdmobInfo = "/appi/admob_info.php";
    static constexpr const char* TrophyInfo = "/appi/trophy_puzzle_achieve_info.php";
    static constexpr const char* Terms = "/terms/terms_list.php";
    // Advert n's picture is "/ads/banner_<n>.png" and its link "/ads/<n>".
    static std::string advertPicturePath(int n) { return "/ads/banner_" + std::to_string(n) + ".png"; }

private:
    TestResponse handle(const RecordedRequest& request);
    TestResponse serve(const std::string& path, const RecordedRequest& request);

    testing::TestCertificate cert_;
    mutable std::mutex mutex_;
    ServiceSettings settings_;
    struct Override {
        TestResponse response;
        int times;
    };
    std::map<std::string, Override> overrides_;
    std::vector<long long> scores_;
    std::vector<std::vector<int>> trophyUploads_;
    std::unique_ptr<testing::HttpsTestServer> server_;
};

}  // namespace tesk::companion

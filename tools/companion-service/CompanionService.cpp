/*
 * Answers HTTPS requests from settings that a test can change while the server runs. Each request
 * goes through handle, which first looks for an override of its path and otherwise calls serve;
 * serve checks the request, builds JSON, an HTML page or a PNG, and keeps uploaded scores and
 * trophies. One mutex guards the settings, overrides and uploads, shared between the request
 * handler and the public methods, while the request log is kept by the server itself.
 */
#include "CompanionService.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "AdvertPicture.h"

namespace tesk::companion {

namespace {

using nlohmann::json;

TestResponse answerJson(const json& j) {
    TestResponse r;
    r.body = j.dump();
    r.headers = {{"Content-Type", "application/json"}};
    return r;
}

TestResponse page(const std::string& title, const std::string& text) {
    TestResponse r;
    r.body = "<!DOCTYPE html><html lang=\"ja\"><meta charset=\"utf-8\"><title>" + title + "</title><h1>" + title +
             "</h1><p>" + text + "</p></html>";
    r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return r;
}

// Exactly 32 hex digits, with letters in lower case. The casts matter because isxdigit and isupper
// are undefined for negative char values.
bool deviceIdForm(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c)); });
}

// A request of the game's client carries the four headers; anything else is a bad request.
bool fromTheGame(const RecordedRequest& r) {
    return r.method == "POST" && !r.header("X-App-Version").empty() && !r.header("X-Platform").empty() &&
           deviceIdForm(r.header("X-Device-Id")) && r.header("X-App-Id") == "2";
}

// "/ads/<n>" or "/ads/banner_<n>.png": n, or 0.
int advertNumber(const std::string& path, const std::string& prefix, const std::string& suffix) {
    // The size check asks for at least one character between prefix and suffix, which also keeps
    // the length below from wrapping. "/ads/banner_12.png" has 18 characters, 12 of prefix and 4
    // of suffix, so the 2 left are "12".
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size()) return 0;
    std::string digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // At most three digits keeps stoi far from overflow.
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
    return std::stoi(digits);
}

}  // namespace

CompanionService::CompanionService(const std::string& dir, ServiceSettings settings)
    : CompanionService(testing::TestCertificate::make(dir, "companion-service"), std::move(settings)) {}

CompanionService::CompanionService(testing::TestCertificate cert, ServiceSettings settings)
    : cert_(std::move(cert)), settings_(std::move(settings)) {
    // Made last, since its handler uses the lock and state of this object.
    server_ = std::make_unique<testing::HttpsTestServer>(cert_, [this](const RecordedRequest& r) { return handle(r); });
}

// The server goes first, while the lock and state its handler uses still exist.
CompanionService::~CompanionService() { server_.reset(); }

std::string CompanionService::url() const { return server_->url(""); }

void CompanionService::setLinked(bool linked) {
    std::lock_guard lock(mutex_);
    settings_.linked = linked;
}

void CompanionService::setAdverts(int count) {
    std::lock_guard lock(mutex_);
    settings_.adverts = count;
}

void CompanionService::setSwitchTo(const std::string& base) {
    std::lock_guard lock(mutex_);
    settings_.switchTo = base;
}

void CompanionService::setKnownTrophies(std::set<int> ids) {
    std::lock_guard lock(mutex_);
    settings_.knownTrophies = std::move(ids);
}

void CompanionService::answer(const std::string& path, TestResponse response, int times) {
    std::lock_guard lock(mutex_);
    overrides_[path] = {std::move(response), times};
}

void CompanionService::clearAnswers() {
    std::lock_guard lock(mutex_);
    overrides_.clear();
}

TestResponse CompanionService::status(int code) {
    TestResponse r;
    r.status = code;
    r.body = "{}";
    return r;
}

TestResponse CompanionService::body(const std::string& text) {
    TestResponse r;
    r.body = text;
    return r;
}

TestResponse CompanionService::badJson() { return body("{\"regist_status\": 1, \"list\": ["); }

TestResponse CompanionService::drop() {
    TestResponse r;
    r.action = TestResponse::Action::Drop;
    return r;
}

TestResponse CompanionService::stall() {
    TestResponse r;
    r.action = TestResponse::Action::Stall;
    return r;
}

std::vector<RecordedRequest> CompanionService::requests() const { return server_->requests(); }

std::vector<RecordedRequest> CompanionService::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : server_->requests())
        if (r.target.substr(0, r.target.find('?')) == path) out.push_back(r);
    return out;
}

std::vector<long long> CompanionService::scores() const {
    std::lock_guard lock(mutex_);
    return scores_;
}

std::vector<std::vector<int>> CompanionService::trophyUploads() const {
    std::lock_guard lock(mutex_);
    return trophyUploads_;
}

std::set<int> CompanionService::knownTrophies() const {
    std::lock_guard lock(mutex_);
    return settings_.knownTrophies;
}

TestResponse CompanionService::handle(const RecordedRequest& request) {
    std::string path = request.target.substr(0, request.target.find('?'));
    // Held until the answer is built, so serve reads and writes the state without locking. The
    // mutex is not recursive: calling a setter or getter that locks it from serve would deadlock.
    std::lock_guard lock(mutex_);
    // A negative count never runs down and 0 means spent, so with times 2 the third request
    // reaches serve again. An override comes before the header checks, and what its request
    // carries is not stored as a score or trophy upload.
    if (auto o = overrides_.find(path); o != overrides_.end() && o->second.times != 0) {
        if (o->second.times > 0) --o->second.times;
        return o->second.response;
    }
    return serve(path, request);
}

TestResponse CompanionService::serve(const std::string& path, const RecordedRequest& request) {
    const std::string base = url();
    if (path.starts_with("/appi/")) {
        if (!fromTheGame(request)) return status(400);
        if (path == EnvSwitch) return answerJson({{"url", settings_.switchTo.empty() ? base : settings_.switchTo}});
        if (path == Initiate) return answerJson({{"regist_status", settings_.linked ? 1 : 0}});
        if (path == AdmobInfo) {
            if (settings_.adverts <= 0) return body("null");
            json list = json::array();
            for (int n = 1; n <= settings_.adverts; ++n)
                list.push_back({{"admob_image_url", base + advertPicturePath(n)}, {"admob_url", base + "/ads/" + std::to_string(n)}});
            return answerJson({{"list", list}});
        }
        if (path == TrophyInfo) {
            json ids = json::array();
            for (int id : settings_.knownTrophies) ids.push_back({{"achieve_id", id}});
            // The ids sit two levels down: with trophy 3 known the body is
            // {"puzzle_list":[{"achieve_id_list":[{"achieve_id":3}]}]}.
            return answerJson({{"puzzle_list", json::array({{{"achieve_id_list", ids}}})}});
        }
        // With exceptions off, a body that does not parse becomes a discarded value, which fails
        // the is_object checks below and so gets 400.
        json sent = json::parse(request.body, nullptr, false);
        if (path == ScoreSend) {
            if (!sent.is_object() || !sent.contains("score") || !sent["score"].is_number_integer()) return status(400);
            scores_.push_back(sent["score"].get<long long>());
            return answerJson({{"result", 1}});
        }
        if (path == TrophyRegist) {
            if (!sent.is_object() || !sent.contains("list") || !sent["list"].is_array()) return status(400);
            std::vector<int> ids;
            // Every entry is checked before anything is stored, so one bad entry leaves the known
            // trophies and the uploads as they were.
            for (auto& entry : sent["list"]) {
                if (!entry.is_object() || !entry.contains("achieve_id") || !entry["achieve_id"].is_number_integer())
                    return status(400);
                ids.push_back(entry["achieve_id"].get<int>());
            }
            // Insert before the move, which takes the contents of ids. Ids known already merge in
            // the set, but the upload list keeps them as sent.
            settings_.knownTrophies.insert(ids.begin(), ids.end());
            trophyUploads_.push_back(std::move(ids));
            return answerJson({{"result", 1}});
        }
        return status(404);
    }
    if (request.method != "GET") return status(405);
    if (path == Terms) return page("利用規約", "この利用規約は、試験用のコンパニオンサービスのものです。");
    // 0 means no match here, so number 0 ends in the 404 below. The advert count is not consulted:
    // picture 7 is served even when the list has 2 entries.
    if (int n = advertNumber(path, "/ads/banner_", ".png")) {
        TestResponse r;
        r.body = advertPng(n);
        r.headers = {{"Content-Type", "image/png"}};
        return r;
    }
    if (int n = advertNumber(path, "/ads/", "")) return page("AD " + std::to_string(n), "広告 " + std::to_string(n) + " のページです。");
    return status(404);
}

}  // namespace tesk::companion

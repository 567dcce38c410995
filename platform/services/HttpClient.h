#pragma once
// HTTP over TLS for the companion service and pictures: libcurl's multi interface, pumped once a
// tick. Outcomes (status, completion, failure) are posted and so arrive in step 1 of a later tick.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Callback.h"

namespace tesk {

class Runtime;

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Post;
    std::string url;
    // Sent in this order; no others but Host and Content-Length (no default content type or Accept).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

enum class HttpFailure {
    Io,        // refused, dropped, timed out, too large, unreadable answer
    Security,  // certificate or host check failed, an address not allowed, a header with a line break
};

struct HttpSettings {
    std::string caFile;              // trust anchors to use instead of the system's (tests)
    bool allowLoopbackHttp = false;  // tests only: plain http to 127.0.0.1, ::1 or localhost
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    std::size_t maxAnswerBytes = 4u << 20;
    // Headless runs and tests: each tick waits until every transfer in flight has ended (within
    // its timeouts), so that answers arrive on the next tick however fast the network is.
    bool waitEachTick = false;
};

struct HttpHandlers {
    // The final answer's status, before its completion or failure.
    std::function<void(int status)> onStatus;
    std::function<void(const std::string& body)> onComplete;
    std::function<void(HttpFailure, const std::string& why)> onFailure;
};

// One request in flight. After abort() nothing more is delivered.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    virtual void abort() = 0;
    virtual bool finished() const = 0;
};

// An https address with a host, and no user part, query or fragment: one that paths can be
// appended to and that names the server it goes to.
bool isHttpsBaseAddress(const std::string& url);

class HttpClient {
public:
    explicit HttpClient(Runtime& rt, HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpSettings& settings() const { return settings_; }

    // POST never follows redirects; GET follows up to five, to https only. `maxBytes` (0: the
    // setting) caps this answer.
    std::shared_ptr<HttpTransfer> send(const HttpRequest& request, HttpHandlers handlers, std::size_t maxBytes = 0);
    // The same, with the status and the body delivered together at completion.
    std::shared_ptr<HttpTransfer> fetch(const HttpRequest& request,
                                        std::function<void(int status, const std::string& body)> onAnswer,
                                        std::function<void(HttpFailure, const std::string& why)> onFailure,
                                        std::size_t maxBytes = 0);
    std::size_t activeCount() const;

    // Whether the client would send to this address: https, or with the test setting plain http to loopback.
    bool allows(const std::string& url) const;

private:
    class Transfer;
    void pump();

    Runtime& rt_;
    HttpSettings settings_;
    void* multi_;  // CURLM
    std::vector<std::shared_ptr<Transfer>> active_;
    Callback ticker_;
};

}  // namespace tesk

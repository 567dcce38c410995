/*
 * Runs real HTTPS transfers against a local test server and records what the client reports. A
 * test sends through the fixture's client with an Outcome's handlers, then ticks the runtime until
 * a body or a failure has arrived; fetch does all of this in one call. The handlers hold the
 * Outcome's address, so it must stay where it is while they can still be called. The client trusts
 * only the shared certificate named trusted unless a test replaces it.
 */
#pragma once
// An HTTP client on a fresh runtime, with certificates made once for the whole test program.
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "HttpsTestServer.h"
#include "TempFolder.h"
#include "TestRuntime.h"
#include "platform/services/HttpClient.h"

namespace tesk::testing {

struct Certificates {
    // Must stay the first member: the certificates below are written into this folder as they are
    // initialised, and it is destroyed after them.
    TempFolder dir;
    TestCertificate trusted = TestCertificate::make(dir.path(), "trusted");
    TestCertificate stranger = TestCertificate::make(dir.path(), "stranger");
    TestCertificate otherHost = TestCertificate::make(dir.path(), "other-host", "DNS:other.invalid");
    static const Certificates& get() {
        // Made on the first call and then shared, so the certificates are generated once per
        // process.
        static Certificates c;
        return c;
    }
};

// What one transfer delivered, in order.
struct Outcome {
    std::vector<std::string> order;
    int status = 0;
    std::optional<std::string> body;
    std::optional<HttpFailure> failure;
    std::string why;
    // A status alone does not end a transfer; the body or a failure still has to follow.
    bool finished() const { return body || failure; }

    HttpHandlers handlers() {
        return {[this](int s) { status = s; order.push_back("status"); },
                [this](const std::string& b) { body = b; order.push_back("complete"); },
                [this](HttpFailure f, const std::string& w) { failure = f; why = w; order.push_back("failure"); }};
    }
};

class HttpTest : public RuntimeTest {
protected:
    static HttpSettings trusting(const TestCertificate& cert) {
        HttpSettings s;
        s.caFile = cert.certFile;
        // Short timeouts and a small cap let the stall and size tests finish quickly with little
        // data.
        s.connectTimeoutMs = 1500;
        s.totalTimeoutMs = 1500;
        s.maxAnswerBytes = 1000;
        return s;
    }
    // Built while the fixture is being constructed, so the base class must already have made rt by
    // then, not later in SetUp.
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>(*rt, trusting(Certificates::get().trusted));

    // Ticks (sleeping between them) until `done` or the wall-clock limit; returns the milliseconds spent.
    template <class Pred>
    long long tickUntil(Pred done, long long limitMs = 8000) {
        auto start = std::chrono::steady_clock::now();
        auto spent = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        };
        // The condition is tested before the first tick, so one that already holds costs nothing.
        // Running into the limit is not reported, so callers must check the outcome themselves.
        while (!done() && spent() < limitMs) {
            rt->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return spent();
    }

    Outcome fetch(const std::string& url, HttpRequest::Method method = HttpRequest::Method::Post) {
        Outcome o;
        HttpRequest req;
        req.method = method;
        req.url = url;
        client->send(req, o.handlers());
        tickUntil([&] { return o.finished(); });
        return o;
    }
};

}  // namespace tesk::testing

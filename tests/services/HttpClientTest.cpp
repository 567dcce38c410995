// HTTP against a loopback HTTPS server: headers, outcomes, TLS checks, timeouts, size cap, address rules.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "HttpFixture.h"

namespace tesk {
namespace {

using testing::Certificates;
using testing::HttpsTestServer;
using testing::HttpTest;
using testing::Outcome;
using testing::RecordedRequest;
using testing::TestResponse;

// Only status and body are set; headers and action keep their defaults, and callers that need
// others change the returned value.
TestResponse answer(int status, std::string body) {
    TestResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

TEST_F(HttpTest, PostCarriesExactlyTheGivenHeadersAndBodyAndAnswersStatusThenBody) {
    HttpsTestServer server(Certificates::get().trusted, [](const RecordedRequest&) { return answer(200, "{\"ok\":1}"); });
    HttpRequest req;
    req.url = server.url("/appi/game/game_initiate.php");
    req.headers = {{"X-App-Version", "1.0.0"}, {"X-Platform", "Android"}, {"X-Device-Id", "0123abcd"}, {"X-App-Id", "2"}};
    req.body = "{\"appli_id\":2}";
    Outcome o;
    client->send(req, o.handlers());
    // Checked before the first tick: send() returns without having posted anything to the runtime.
    EXPECT_EQ(rt->pendingPosts(), 0u);
    tickUntil([&] { return o.finished(); });

    // Stops the test here when the transfer failed, because the body dereferenced below is set
    // only by the complete handler.
    ASSERT_EQ(o.order, (std::vector<std::string>{"status", "complete"})) << o.why;
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(*o.body, "{\"ok\":1}");
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].target, "/appi/game/game_initiate.php");
    EXPECT_EQ(got[0].body, req.body);
    std::vector<std::pair<std::string, std::string>> custom, others;
    // rfind with position 0 can match only at the start, so this is a prefix test: names beginning
    // with "X-" go to custom, the rest to others.
    for (auto& h : got[0].headers) (h.first.rfind("X-", 0) == 0 ? custom : others).push_back(h);
    // The vectors are compared whole, so the order of the custom headers has to survive as well as
    // their names and values.
    EXPECT_EQ(custom, req.headers);
    std::vector<std::string> otherNames;
    for (auto& h : others) otherNames.push_back(h.first);
    // Sorted so that the order of the remaining headers does not matter. The exact list also rules
    // out extras such as User-Agent or Accept.
    std::sort(otherNames.begin(), otherNames.end());
    EXPECT_EQ(otherNames, (std::vector<std::string>{"Content-Length", "Host"}));
}

TEST_F(HttpTest, ServerErrorStatusStillDeliversItsBody) {
    HttpsTestServer server(Certificates::get().trusted, [](const RecordedRequest&) { return answer(503, "down"); });
    auto o = fetch(server.url("/x"));
    // An HTTP error status is a completed transfer, not a failure: the status handler runs first,
    // then the body arrives through complete.
    EXPECT_EQ(o.order, (std::vector<std::string>{"status", "complete"}));
    EXPECT_EQ(o.status, 503);
}

// A listening socket that never accepts: connections hang in the TLS handshake.
struct SilentListener {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentListener() {
        // The port stays 0, so the system picks a free one at bind. getsockname then writes the
        // chosen address back into this same struct, where the port is read.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), len);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::listen(fd, 4);
        // The port is stored in network byte order and must be converted before it goes into a
        // URL. After listen the system completes TCP connections by itself, so a client connects
        // and then waits for a TLS reply that never comes.
        port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd); }
};

TEST_F(HttpTest, RefusedDroppedAndStalledConnectionsAreIoErrorsWithinTheTimeout) {
    HttpsTestServer dropping(Certificates::get().trusted, [](const RecordedRequest&) {
        TestResponse r;
        r.action = TestResponse::Action::Drop;
        return r;
    });
    HttpsTestServer stalling(Certificates::get().trusted, [](const RecordedRequest&) {
        TestResponse r;
        r.action = TestResponse::Action::Stall;
        return r;
    });
    SilentListener silent;
    struct Case { const char* what; std::string url; };
    // The cases fail at successive stages: no connection at all, a closed connection, silence
    // after the request, and silence before TLS is set up. The caller sees the same Io failure for
    // each.
    for (const Case& c : {Case{"refused", "https://127.0.0.1:" + std::to_string(HttpsTestServer::unusedPort()) + "/"},
                          Case{"dropped after the request", dropping.url("/")},
                          Case{"stalled after the request", stalling.url("/")},
                          Case{"stalled before the handshake", "https://127.0.0.1:" + std::to_string(silent.port) + "/"}}) {
        // A fresh outcome for each case, since order, status and failure would otherwise carry
        // over and make finished() true at once.
        Outcome o;
        HttpRequest req;
        req.url = c.url;
        client->send(req, o.handlers());
        long long ms = tickUntil([&] { return o.finished(); });
        ASSERT_TRUE(o.failure) << c.what;
        EXPECT_EQ(*o.failure, HttpFailure::Io) << c.what << ": " << o.why;
        EXPECT_FALSE(o.body) << c.what;
        // The fixture sets a total timeout of 1500 ms, so each case must end in under 2500 ms. The
        // extra second leaves room for ticking and a busy machine, yet stays far below tickUntil's
        // own limit of 8000 ms.
        EXPECT_LT(ms, client->settings().totalTimeoutMs + 1000) << c.what;
    }
}

TEST_F(HttpTest, CertificateThatIsUntrustedOrForAnotherHostIsASecurityErrorNeverSuccess) {
    // Pointers into the shared certificates are used so that the address comparison below can tell
    // which case is running.
    for (auto* cert : {&Certificates::get().stranger, &Certificates::get().otherHost}) {
        HttpsTestServer server(*cert, [](const RecordedRequest&) { return answer(200, "secret"); });
        // For the other-host case the client is rebuilt to trust that very certificate, leaving
        // the host name as the only reason to refuse it. The stranger case keeps the fixture's
        // client, which trusts a different certificate.
        if (cert == &Certificates::get().otherHost)
            client = std::make_unique<HttpClient>(*rt, trusting(*cert));  // trusted, but names another host
        auto o = fetch(server.url("/"));
        ASSERT_TRUE(o.failure) << cert->certFile;
        EXPECT_EQ(*o.failure, HttpFailure::Security) << o.why;
        // Not even a status may be delivered ahead of the failure.
        EXPECT_EQ(o.order, std::vector<std::string>{"failure"});
        // The refusal has to come during the handshake, before any request is sent, so headers and
        // body never reach the wrong server.
        EXPECT_TRUE(server.requests().empty());
    }
}

TEST_F(HttpTest, AnswersUpToTheCapArriveAndLargerOnesFail) {
    std::size_t cap = client->settings().maxAnswerBytes;
    // The comparison adds 0 or 1 to the length: with the fixture's cap of 1000, /fits answers 1000
    // bytes and /big answers 1001, one on each side of the limit.
    HttpsTestServer server(Certificates::get().trusted,
                           [cap](const RecordedRequest& r) { return answer(200, std::string(cap + (r.target == "/big"), 'x')); });
    auto fits = fetch(server.url("/fits"));
    ASSERT_TRUE(fits.body) << fits.why;
    EXPECT_EQ(fits.body->size(), cap);
    auto big = fetch(server.url("/big"));
    ASSERT_TRUE(big.failure);
    EXPECT_EQ(*big.failure, HttpFailure::Io);
    // An answer that is too large must not be handed over cut short.
    EXPECT_FALSE(big.body);
    // A smaller cap for one request holds too.
    Outcome small;
    // The last argument is the cap for this request alone. The server still answers 1000 bytes to
    // /fits, which passed under the client's own cap but is far over 10.
    client->send({HttpRequest::Method::Get, server.url("/fits"), {}, ""}, small.handlers(), 10);
    tickUntil([&] { return small.finished(); });
    EXPECT_TRUE(small.failure);
}

TEST_F(HttpTest, PostDoesNotFollowRedirectsButGetDoes) {
    HttpsTestServer server(Certificates::get().trusted, [](const RecordedRequest& r) {
        if (r.target == "/moved") {
            TestResponse m = answer(302, "");
            m.headers = {{"Location", "/final"}};
            return m;
        }
        return answer(200, "final");
    });
    // The 302 itself is the POST's result, and the count below shows that /final was not asked
    // for.
    auto post = fetch(server.url("/moved"));
    EXPECT_EQ(post.status, 302);
    EXPECT_EQ(server.requests().size(), 1u);
    auto get = fetch(server.url("/moved"), HttpRequest::Method::Get);
    EXPECT_EQ(get.status, 200);
    ASSERT_TRUE(get.body) << get.why;
    EXPECT_EQ(*get.body, "final");
    // One request from the POST plus two from the GET, /moved and then /final, make three.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(HttpTest, AbortedTransferDeliversNothingMore) {
    HttpsTestServer server(Certificates::get().trusted, [](const RecordedRequest&) { return answer(200, "late"); });
    Outcome o;
    auto t = client->send({HttpRequest::Method::Post, server.url("/"), {}, ""}, o.handlers());
    // Waits until the server has recorded the request, so that the abort hits a transfer already
    // under way and not one that has yet to start.
    tickUntil([&] { return !server.requests().empty(); });
    t->abort();
    // The predicate is never true, so this ticks for the full 300 ms and gives a late answer every
    // chance to show up before the order is checked.
    tickUntil([] { return false; }, 300);
    EXPECT_TRUE(o.order.empty());
    EXPECT_EQ(client->activeCount(), 0u);
}

TEST_F(HttpTest, OnlyHttpsIsSentUnlessTheLoopbackTestSettingAllowsPlainHttpThere) {
    struct Case { const char* url; bool strict, loopbackHttp; };
    for (auto c : {Case{"https://example.com/a", true, true}, Case{"http://example.com/a", false, false},
                   Case{"http://127.0.0.1:8080/a", false, true}, Case{"http://localhost/a", false, true},
                   Case{"http://[::1]/a", false, true}, Case{"http://127.0.0.2/a", false, false},
                   Case{"ftp://127.0.0.1/a", false, false}, Case{"file:///etc/passwd", false, false},
                   Case{"not a url", false, false}}) {
        HttpSettings strict;
        HttpSettings loose;
        loose.allowLoopbackHttp = true;
        EXPECT_EQ(HttpClient(*rt, strict).allows(c.url), c.strict) << c.url;
        EXPECT_EQ(HttpClient(*rt, loose).allows(c.url), c.loopbackHttp) << c.url;
    }
    // A refused address is reported through the failure handler like any other error, so callers
    // need no separate check before sending.
    auto refused = fetch("http://example.com/");
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(*refused.failure, HttpFailure::Security);
}

TEST_F(HttpTest, HeaderThatWouldSplitTheRequestIsRefusedUnsent) {
    HttpsTestServer server(Certificates::get().trusted, [](const RecordedRequest&) { return answer(200, ""); });
    // Covers a line break in the value, with and without the carriage return, a line break in the
    // name, and a colon in the name. The last would be read as the name X-A with the value "B: c".
    for (auto header : {std::pair<std::string, std::string>{"X-Device-Id", "abc\r\nX-Evil: 1"},
                        {"X-Device-Id", "abc\nX-Evil: 1"}, {"X-Evil: 1\r\nX-Id", "2"}, {"X-A:B", "c"}}) {
        Outcome o;
        client->send({HttpRequest::Method::Post, server.url("/"), {header}, ""}, o.handlers());
        tickUntil([&] { return o.finished(); });
        ASSERT_TRUE(o.failure) << header.first;
        EXPECT_EQ(*o.failure, HttpFailure::Security);
    }
    // One server serves all four cases, so an empty list proves that none of the requests went
    // out.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace tesk

#pragma once
// A loopback HTTPS/1.1 server for tests. Each connection carries one request; the handler decides
// the answer, or that the connection is dropped or left stalled until the server stops.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TestCertificate.h"

namespace tesk::testing {

struct RecordedRequest {
    std::string method, target, body;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    // The first header of that name (any case), or "".
    std::string header(const std::string& name) const;
};

struct TestResponse {
    enum class Action { Answer, Drop, Stall };
    Action action = Action::Answer;
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

class HttpsTestServer {
public:
    using Handler = std::function<TestResponse(const RecordedRequest&)>;

    // Listens on 127.0.0.1 at a port chosen by the system. Throws std::runtime_error on failure.
    HttpsTestServer(const TestCertificate& cert, Handler handler);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    std::vector<RecordedRequest> requests() const;
    void setHandler(Handler handler);

    // A loopback port that nothing listens on (refused connections).
    static int unusedPort();

private:
    void acceptLoop();
    void serve(int fd);
    bool stopping() const;

    void* ctx_ = nullptr;  // SSL_CTX
    int listenFd_ = -1;
    int port_ = 0;
    Handler handler_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::vector<RecordedRequest> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace tesk::testing

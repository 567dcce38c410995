#include "HttpsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tesk::testing {

namespace {
std::string lower(std::string s) {
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The port in addr stays 0, so the system chooses one, and getsockname reads it back for the
// caller, who then owns the socket. SOCK_CLOEXEC keeps it out of programs started meanwhile.
int loopbackSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("bind on 127.0.0.1 failed");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Reads one request: the head up to the blank line, then Content-Length bytes of body.
bool readRequest(SSL* ssl, RecordedRequest& req) {
    std::string data;
    char buf[4096];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        int n = SSL_read(ssl, buf, sizeof buf);
        // SSL_read gives 0 or less on a close, an error or the time limit set in serve. The size
        // test ends a head that goes past 1 MiB without its blank line.
        if (n <= 0 || data.size() > (1u << 20)) return false;
        data.append(buf, static_cast<std::size_t>(n));
    }
    std::size_t lineEnd = data.find("\r\n");
    std::string requestLine = data.substr(0, lineEnd);
    // The target is what lies between the first and the last space: in "GET /x HTTP/1.1" they are
    // at 3 and 6, which leaves "/x". A line with fewer than two spaces is refused.
    std::size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
    if (sp1 == std::string::npos || sp2 <= sp1) return false;
    req.method = requestLine.substr(0, sp1);
    req.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t pos = lineEnd + 2;
    // The last header line ends at headEnd itself, so pos then goes past it and the loop stops.
    // Without headers it starts past headEnd and is skipped.
    while (pos < headEnd) {
        std::size_t e = data.find("\r\n", pos);
        std::string line = data.substr(pos, e - pos);
        std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::size_t v = line.find_first_not_of(' ', colon + 1);
            req.headers.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
        }
        pos = e + 2;
    }
    std::size_t length = 0;
    if (auto cl = req.header("Content-Length"); !cl.empty()) length = std::stoul(cl);
    // Reads for the head may already have brought in part of the body, so that part is kept and
    // only the rest is read.
    req.body = data.substr(headEnd + 4);
    while (req.body.size() < length) {
        int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) return false;
        req.body.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

void writeAll(SSL* ssl, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        // SSL_write takes its length as an int, so long text goes out in pieces of up to 64 KiB. A
        // failed write ends the answer quietly, as the client may have gone.
        int n = SSL_write(ssl, s.data() + done, static_cast<int>(std::min<std::size_t>(s.size() - done, 1 << 16)));
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}
}  // namespace

std::string RecordedRequest::header(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (lower(k) == lower(name)) return v;
    return "";
}

HttpsTestServer::HttpsTestServer(const TestCertificate& cert, Handler handler) : handler_(std::move(handler)) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, cert.certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, cert.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        // The destructor does not run for a constructor that throws, so the context is freed by
        // hand; SSL_CTX_free accepts null.
        SSL_CTX_free(ctx);
        throw std::runtime_error("the test server cannot load " + cert.certFile);
    }
    ctx_ = ctx;
    listenFd_ = loopbackSocket(port_);
    if (::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        SSL_CTX_free(ctx);
        throw std::runtime_error("listen failed");
    }
    // Started last, because the new thread uses the context and the listening socket without
    // taking the lock.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

HttpsTestServer::~HttpsTestServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so that a stalled connection cannot miss the wake-up between testing
        // stop_ and going to sleep.
        stop_ = true;
    }
    stopped_.notify_all();
    // The acceptor goes first: it alone adds to connections_, so after this the list can be walked
    // without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
    SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::string HttpsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> HttpsTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Counts for requests recorded from now on; a connection that has already copied the old handler
// goes on with it.
void HttpsTestServer::setHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

int HttpsTestServer::unusedPort() {
    int port = 0;
    ::close(loopbackSocket(port));
    return port;
}

bool HttpsTestServer::stopping() const {
    std::lock_guard lock(mutex_);
    return stop_;
}

void HttpsTestServer::acceptLoop() {
    while (!stopping()) {
        pollfd p{listenFd_, POLLIN, 0};
        // Waits at most 20 ms at a time, so that stop_ is soon noticed; a blocking accept would
        // leave the destructor waiting in join.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void HttpsTestServer::serve(int fd) {
    // A client that hangs up mid-handshake must give EPIPE here, not kill the test program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    // Bounds each wait for data to 5 seconds, so that a silent client does not keep this thread,
    // and the destructor joining it, waiting for good.
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, fd);
    RecordedRequest req;
    bool got = SSL_accept(ssl) == 1 && readRequest(ssl, req);
    TestResponse res;
    // Drop holds until a whole request has been read, so a failed handshake or a broken request is
    // closed without an answer or a record.
    res.action = TestResponse::Action::Drop;
    if (got) {
        Handler h;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
            // Copied so that it runs outside the lock: a handler may then call requests() or
            // setHandler() without a deadlock. The request is recorded first, so a client that has
            // its answer will find it in requests().
            h = handler_;
        }
        res = h ? h(req) : TestResponse{};
    }
    if (res.action == TestResponse::Action::Answer) {
        std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + reason(res.status) + "\r\n";
        for (auto& [k, v] : res.headers) out += k + ": " + v + "\r\n";
        // The length and the close are added here for every answer, so a handler should not set
        // these headers itself.
        out += "Content-Length: " + std::to_string(res.body.size()) + "\r\nConnection: close\r\n\r\n";
        writeAll(ssl, out);
        writeAll(ssl, res.body);
        // Tells the client that the answer is complete; a dropped connection is closed without
        // this.
        SSL_shutdown(ssl);
    } else if (res.action == TestResponse::Action::Stall) {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [this] { return stop_; });
    }
    SSL_free(ssl);
    ::close(fd);
    ERR_clear_error();
}

}  // namespace tesk::testing

#include "platform/services/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/Runtime.h"

namespace tesk {

namespace {
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isSecurityFailure(CURLcode code) {
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return true;
    default:
        return false;
    }
}

bool isLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

bool redirectsOn(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }
}  // namespace

class HttpClient::Transfer : public HttpTransfer {
public:
    HttpClient* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpHandlers handlers;
    std::string requestBody;
    std::string body;
    std::size_t cap = 0;
    bool follows = false;
    bool tooBig = false;
    bool headEnded = false;
    bool statusSent = false;
    bool aborted = false;
    bool done = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() override { release(); }

    void abort() override {
        aborted = true;
        if (owner) owner->active_.erase(std::remove_if(owner->active_.begin(), owner->active_.end(),
                                                       [this](auto& t) { return t.get() == this; }),
                                        owner->active_.end());
        release();
    }
    bool finished() const override { return done || aborted; }

    void release() {
        if (easy) {
            if (owner) curl_multi_remove_handle(static_cast<CURLM*>(owner->multi_), easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        curl_slist_free_all(headers);
        headers = nullptr;
        owner = nullptr;
    }

    long responseCode() const {
        long code = 0;
        if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::size_t n = size * count;
        if (t->body.size() + n > t->cap) {
            t->tooBig = true;
            return 0;
        }
        t->body.append(data, n);
        return n;
    }

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::size_t n = size * count;
        if (n == 2 && data[0] == '\r' && data[1] == '\n') {
            long code = t->responseCode();
            bool interim = code < 200 || (t->follows && redirectsOn(code));
            if (!interim) t->headEnded = true;
        }
        return n;
    }
};

HttpClient::HttpClient(Runtime& rt, HttpSettings settings) : rt_(rt), settings_(std::move(settings)) {
    initCurlOnce();
    multi_ = curl_multi_init();
    ticker_ = Callback([this] { pump(); });
    rt_.addTicker(ticker_);
}

HttpClient::~HttpClient() {
    rt_.removeTicker(ticker_);
    for (auto& t : active_) {
        t->aborted = true;
        t->release();
    }
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::size_t HttpClient::activeCount() const { return active_.size(); }

bool HttpClient::allows(const std::string& url) const {
    CURLU* u = curl_url();
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        std::string s = scheme, h = host;
        ok = !h.empty() && (s == "https" || (s == "http" && settings_.allowLoopbackHttp && isLoopbackHost(h)));
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

bool isHttpsBaseAddress(const std::string& url) {
    // curl would read "https:///x" as the host x; an authority must follow the scheme.
    if (url.size() < 9 || strncasecmp(url.c_str(), "https://", 8) != 0 || url[8] == '/') return false;
    CURLU* u = curl_url();
    bool ok = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        auto has = [u](CURLUPart part) {
            char* text = nullptr;
            bool there = curl_url_get(u, part, &text, 0) == CURLUE_OK && text && *text;
            curl_free(text);
            return there;
        };
        char* scheme = nullptr;
        bool https = curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "https";
        curl_free(scheme);
        ok = https && has(CURLUPART_HOST) && !has(CURLUPART_USER) && !has(CURLUPART_PASSWORD) &&
             !has(CURLUPART_QUERY) && !has(CURLUPART_FRAGMENT);
    }
    curl_url_cleanup(u);
    return ok;
}

std::shared_ptr<HttpTransfer> HttpClient::send(const HttpRequest& request, HttpHandlers handlers, std::size_t maxBytes) {
    auto t = std::make_shared<Transfer>();
    t->handlers = std::move(handlers);
    t->cap = maxBytes ? maxBytes : settings_.maxAnswerBytes;
    std::string refusal;
    if (!allows(request.url)) refusal = "address not allowed: " + request.url;
    for (auto& [name, value] : request.headers)
        if ((name + value).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos || name.find(':') != std::string::npos)
            refusal = "header " + name + " would break the request apart";
    if (!refusal.empty()) {
        t->done = true;
        rt_.post([t, refusal] {
            if (!t->aborted && t->handlers.onFailure) t->handlers.onFailure(HttpFailure::Security, refusal);
        });
        return t;
    }
    CURL* e = curl_easy_init();
    t->easy = e;
    t->follows = request.method == HttpRequest::Method::Get;
    bool plainHttp = request.url.rfind("http:", 0) == 0;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, plainHttp ? "http" : "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->follows ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!settings_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());

    bool ownContentType = false;
    for (auto& [name, value] : request.headers) {
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        if (strcasecmp(name.c_str(), "Content-Type") == 0) ownContentType = true;
    }
    // curl's own defaults would add to what the caller asked for.
    t->headers = curl_slist_append(t->headers, "Accept:");
    t->headers = curl_slist_append(t->headers, "Expect:");
    if (!ownContentType) t->headers = curl_slist_append(t->headers, "Content-Type:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (request.method == HttpRequest::Method::Post) {
        t->requestBody = request.body;
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
    }
    t->owner = this;
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    active_.push_back(t);
    return t;
}

std::shared_ptr<HttpTransfer> HttpClient::fetch(const HttpRequest& request,
                                               std::function<void(int, const std::string&)> onAnswer,
                                               std::function<void(HttpFailure, const std::string&)> onFailure,
                                               std::size_t maxBytes) {
    auto status = std::make_shared<int>(0);
    HttpHandlers h;
    h.onStatus = [status](int s) { *status = s; };
    h.onComplete = [status, onAnswer = std::move(onAnswer)](const std::string& body) {
        if (onAnswer) onAnswer(*status, body);
    };
    h.onFailure = std::move(onFailure);
    return send(request, std::move(h), maxBytes);
}

void HttpClient::pump() {
    if (active_.empty()) return;
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);
    while (settings_.waitEachTick && running > 0) {
        curl_multi_poll(m, nullptr, 0, 50, nullptr);
        curl_multi_perform(m, &running);
    }

    auto postStatus = [this](const std::shared_ptr<Transfer>& t) {
        long code = t->responseCode();
        t->statusSent = true;
        if (code <= 0) return;
        rt_.post([t, code] {
            if (!t->aborted && t->handlers.onStatus) t->handlers.onStatus(static_cast<int>(code));
        });
    };
    for (auto& t : active_)
        if (t->headEnded && !t->statusSent) postStatus(t);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
        if (it == active_.end()) continue;
        std::shared_ptr<Transfer> t = *it;
        active_.erase(it);
        CURLcode result = msg->data.result;
        if (t->headEnded && !t->statusSent) postStatus(t);
        t->done = true;
        if (result == CURLE_OK) {
            rt_.post([t] {
                if (!t->aborted && t->handlers.onComplete) t->handlers.onComplete(t->body);
            });
        } else {
            HttpFailure kind = isSecurityFailure(result) ? HttpFailure::Security : HttpFailure::Io;
            std::string why = (t->tooBig || result == CURLE_FILESIZE_EXCEEDED)
                                  ? "answer larger than " + std::to_string(t->cap) + " bytes"
                                  : std::string(curl_easy_strerror(result)) + (t->errorText[0] ? ": " : "") + t->errorText;
            rt_.post([t, kind, why] {
                if (!t->aborted && t->handlers.onFailure) t->handlers.onFailure(kind, why);
            });
        }
        t->release();
    }
}

}  // namespace tesk

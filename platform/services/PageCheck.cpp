/*
 * Fetches a page with one GET and reduces the outcome to yes or no: a 2xx status is yes, while
 * another status or a failed transfer gives no with a reason.
 */
#include "platform/services/PageCheck.h"

namespace tesk {

std::shared_ptr<HttpTransfer> checkPage(HttpClient& http, const std::string& url,
                                        std::function<void(bool, const std::string&)> done) {
    return http.fetch(
        {HttpRequest::Method::Get, url, {}, ""},
        [done](int status, const std::string&) {
            bool ok = status >= 200 && status < 300;
            if (done) done(ok, ok ? "" : "page answered status " + std::to_string(status));
        },
        [done](HttpFailure, const std::string& why) {
            if (done) done(false, why);
        });
}

}  // namespace tesk

#pragma once
// The off-screen page check: loads a page and says whether it loaded. Nothing in it is run or shown.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/HttpClient.h"

namespace tesk {

// `done(true, "")` when the page answered 2xx and arrived whole, else `done(false, why)`; on a later tick.
// Aborting the returned transfer releases the check without an answer.
std::shared_ptr<HttpTransfer> checkPage(HttpClient& http, const std::string& url,
                                        std::function<void(bool loaded, const std::string& why)> done);

}  // namespace tesk

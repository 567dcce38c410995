/*
 * Hands a link to the system's opener only when both the scheme test, which ignores case, and
 * isOpenableUrl accept it.
 */
#include "shell/title/BannerLink.h"

#include <algorithm>
#include <cctype>

#include "platform/services/ServiceAccess.h"

namespace tesk {

namespace {

bool isWebLink(const std::string& url) {
    // Eight characters cover the longer prefix, and a shorter or empty string is simply taken
    // whole.
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("https://") || head.starts_with("http://");
}

}  // namespace

bool OpenBannerLink(const std::string& url) {
    if (!isWebLink(url) || !isOpenableUrl(url)) return false;
    return services::urlOpener().open(url);
}

}  // namespace tesk

#pragma once
// The link of a house-advert banner, opened in the system browser.
#include <string>

namespace tesk {

// Opens http and https links only (the service may send anything); false when refused or
// when the opener could not hand it on.
bool OpenBannerLink(const std::string& url);

}  // namespace tesk

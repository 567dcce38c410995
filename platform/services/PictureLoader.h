#pragma once
// Pictures by URL (the house adverts): fetched over https, size-checked, decoded into bitmap data.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/services/HttpClient.h"

namespace tesk {

struct PictureLimits {
    std::size_t maxBytes = 2u << 20;
    std::size_t maxPixels = 2048u * 2048u;  // checked from the header, before decoding
};

struct DecodedPicture {
    std::shared_ptr<BitmapData> bitmap;  // null on failure
    std::string error;
};

// PNG, JPEG or GIF (first frame) bytes into premultiplied ARGB.
DecodedPicture decodePicture(const std::string& bytes, std::size_t maxPixels);

class PictureLoader {
public:
    explicit PictureLoader(HttpClient& http, PictureLimits limits = {}) : http_(http), limits_(limits) {}

    // One of the two callbacks runs on a later tick; a status other than 200 is a failure.
    std::shared_ptr<HttpTransfer> load(const std::string& url, std::function<void(std::shared_ptr<BitmapData>)> onLoaded,
                                       std::function<void(const std::string& why)> onFailed);

private:
    HttpClient& http_;
    PictureLimits limits_;
};

}  // namespace tesk

/*
 * Turns downloaded picture bytes into premultiplied ARGB bitmap data. PictureLoader::load passes
 * its byte limit to the HTTP fetch and hands a body answered with status 200 to decodePicture,
 * which checks the size in the header before it decodes. A failure, whether in the transfer, the
 * status or the decoding, reaches onFailed as a text.
 */
#include "platform/services/PictureLoader.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#include <stb_image.h>

namespace tesk {

DecodedPicture decodePicture(const std::string& bytes, std::size_t maxPixels) {
    DecodedPicture out;
    // stb_image takes the length as an int, so a larger buffer must be turned away before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        out.error = "not a picture";
        return out;
    }
    auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &channels) || w <= 0 || h <= 0) {
        out.error = "not a PNG, JPEG or GIF picture";
        return out;
    }
    // Widened before multiplying, because 65536 x 65536 would overflow an int.
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > maxPixels) {
        out.error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " is over the " +
                    std::to_string(maxPixels) + "-pixel limit";
        return out;
    }
    // The final 4 asks for RGBA whatever the file holds, which lets the loop step four bytes a
    // pixel.
    stbi_uc* rgba = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!rgba) {
        out.error = std::string("picture cannot be decoded: ") + stbi_failure_reason();
        return out;
    }
    auto bmp = std::make_shared<BitmapData>(w, h);
    std::uint32_t* px = bmp->pixels();
    std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t r = rgba[4 * i], g = rgba[4 * i + 1], b = rgba[4 * i + 2], a = rgba[4 * i + 3];
        // Adding 127 before dividing by 255 rounds to the nearest value: r = 200 at a = 128 gives
        // 25727 / 255 = 100.
        px[i] = (a << 24) | ((r * a + 127) / 255 << 16) | ((g * a + 127) / 255 << 8) | ((b * a + 127) / 255);
    }
    stbi_image_free(rgba);
    out.bitmap = std::move(bmp);
    return out;
}

std::shared_ptr<HttpTransfer> PictureLoader::load(const std::string& url,
                                                  std::function<void(std::shared_ptr<BitmapData>)> onLoaded,
                                                  std::function<void(const std::string& why)> onFailed) {
    // The lambdas copy the pixel limit and the callbacks instead of holding the loader, so the
    // answer does not need it alive.
    return http_.fetch(
        {HttpRequest::Method::Get, url, {}, ""},
        [maxPixels = limits_.maxPixels, onLoaded, onFailed](int status, const std::string& body) {
            if (status != 200) {
                if (onFailed) onFailed("picture answered status " + std::to_string(status));
                return;
            }
            auto pic = decodePicture(body, maxPixels);
            if (pic.bitmap) {
                if (onLoaded) onLoaded(pic.bitmap);
            } else if (onFailed) {
                onFailed(pic.error);
            }
        },
        [onFailed](HttpFailure, const std::string& why) {
            if (onFailed) onFailed(why);
        },
        limits_.maxBytes);
}

}  // namespace tesk

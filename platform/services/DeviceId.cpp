#include "platform/services/DeviceId.h"

#include <sys/random.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace tesk {

namespace {
std::string randomHex128() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got < sizeof bytes) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}
}  // namespace

bool isWellFormedDeviceId(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string loadOrMakeDeviceId(const PrivateStorage& storage) {
    storage.removeLeftoverTemporaries(DeviceIdFile);
    // A link at the name is not followed: a new id then replaces the link itself.
    FileRead stored = storage.readPrivate(DeviceIdFile);
    if (stored.ok && isWellFormedDeviceId(stored.bytes)) return stored.bytes;
    std::string id = randomHex128();
    std::string error;
    if (!storage.write(DeviceIdFile, id, &error)) std::fprintf(stderr, "tesk: the device id is not kept: %s\n", error.c_str());
    return id;
}

}  // namespace tesk

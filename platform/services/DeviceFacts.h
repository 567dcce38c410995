#pragma once
// What the game asks of the device: its OS name, its screen, and the system build properties.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

struct DeviceFacts {
    std::string osName;  // "Linux <release>": never names an iPhone, so neither iPhone flag applies
    int screenWidth = 720, screenHeight = 1280;
};

// The running system's name and release, from uname.
std::string systemOsName();

// The text of the first of the files that exists, or nothing when it cannot be read. On a phone
// the build properties are "/system/build.prop"; a desktop has "/etc/os-release" instead, which
// is enough for the service client's check that the device's properties can be read.
std::optional<std::string> readBuildProperties(
    const std::vector<std::string>& candidates = {"/system/build.prop", "/etc/os-release"});

using BuildPropertiesSource = std::function<std::optional<std::string>()>;

}  // namespace tesk

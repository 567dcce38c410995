#pragma once
// The device id the companion service knows this install by: 128 random bits in lowercase hex,
// made on first use and kept in private storage with mode 0600. It is never logged or shown.
#include <string>

#include "platform/services/PrivateStorage.h"

namespace tesk {

inline constexpr const char* DeviceIdFile = "device_id";

// Exactly 32 lowercase hex digits, nothing else (no line ends).
bool isWellFormedDeviceId(const std::string& text);
// The stored id, or a new one (stored) when there is none or it is malformed. When it cannot be
// stored the new id still serves this run.
std::string loadOrMakeDeviceId(const PrivateStorage& storage);

}  // namespace tesk

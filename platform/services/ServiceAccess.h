#pragma once
// Where game code finds the services; main() and tests install them.
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AppLifecycle.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/HttpClient.h"
#include "platform/services/NativeExtension.h"
#include "platform/services/PackageFiles.h"
#include "platform/services/PrivateStorage.h"
#include "platform/services/UrlOpener.h"

namespace tesk::services {

// Each throws std::logic_error when nothing was installed, so that a missing set-up is loud.
const PackageFiles& packageFiles();
const PrivateStorage& privateStorage();
HttpClient& http();
NativeExtension& nativeExtension();
UrlOpener& urlOpener();
AppLifecycle& lifecycle();
const DeviceFacts& device();
// The installed source's answer; without one, the system's (readBuildProperties()).
std::optional<std::string> buildProperties();

void install(std::shared_ptr<PackageFiles> files);
void install(std::shared_ptr<PrivateStorage> storage);
void install(std::shared_ptr<HttpClient> http);
void install(std::shared_ptr<NativeExtension> extension);
void install(std::shared_ptr<UrlOpener> opener);
void install(std::shared_ptr<AppLifecycle> lifecycle);
void install(std::shared_ptr<DeviceFacts> device);
void install(BuildPropertiesSource source);
// Lets go of everything installed (before the runtime the HTTP client and lifecycle tick on goes).
void uninstallAll();

}  // namespace tesk::services

/*
 * Holds one shared pointer per service type and hands out references to what it points at. install
 * fills or replaces a slot, the reference getters go through require, which throws while the slot
 * is empty, and uninstallAll empties the slots. A reference lasts only while something owns the
 * service, so don't keep one across a new install or uninstallAll. The slots have no lock of their
 * own.
 */
#include "platform/services/ServiceAccess.h"

#include <stdexcept>

namespace tesk::services {

namespace {
template <class T>
std::shared_ptr<T>& slot() {
    // One static for each T, so the type alone picks the slot, and a second install of a type
    // replaces the first.
    static std::shared_ptr<T> s;
    return s;
}
template <class T>
T& require(const char* what) {
    auto& p = slot<T>();
    if (!p) throw std::logic_error(std::string("no ") + what + " installed");
    return *p;
}
}  // namespace

const PackageFiles& packageFiles() { return require<PackageFiles>("package files"); }
const PrivateStorage& privateStorage() { return require<PrivateStorage>("private storage"); }
HttpClient& http() { return require<HttpClient>("HTTP client"); }
NativeExtension& nativeExtension() { return require<NativeExtension>("native extension"); }
UrlOpener& urlOpener() { return require<UrlOpener>("URL opener"); }
AppLifecycle& lifecycle() { return require<AppLifecycle>("app lifecycle"); }
const DeviceFacts& device() { return require<DeviceFacts>("device facts"); }

std::optional<std::string> buildProperties() {
    auto& source = slot<BuildPropertiesSource>();
    // Unlike in the getters, an empty slot is no error here, and an installed but empty function
    // counts as none.
    return source && *source ? (*source)() : readBuildProperties();
}

void install(std::shared_ptr<PackageFiles> f) { slot<PackageFiles>() = std::move(f); }
void install(std::shared_ptr<PrivateStorage> s) { slot<PrivateStorage>() = std::move(s); }
void install(std::shared_ptr<HttpClient> h) { slot<HttpClient>() = std::move(h); }
void install(std::shared_ptr<NativeExtension> e) { slot<NativeExtension>() = std::move(e); }
void install(std::shared_ptr<UrlOpener> o) { slot<UrlOpener>() = std::move(o); }
void install(std::shared_ptr<AppLifecycle> l) { slot<AppLifecycle>() = std::move(l); }
void install(std::shared_ptr<DeviceFacts> d) { slot<DeviceFacts>() = std::move(d); }
void install(BuildPropertiesSource source) {
    slot<BuildPropertiesSource>() = std::make_shared<BuildPropertiesSource>(std::move(source));
}

void uninstallAll() {
    slot<HttpClient>().reset();
    slot<AppLifecycle>().reset();
    slot<NativeExtension>().reset();
    slot<UrlOpener>().reset();
    slot<DeviceFacts>().reset();
    slot<PackageFiles>().reset();
    slot<PrivateStorage>().reset();
    slot<BuildPropertiesSource>().reset();
}

}  // namespace tesk::services

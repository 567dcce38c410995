/*
 * Builds the services from the options and registers them for game code to look up.
 * installFileServices must run first, because the InstalledServices constructor fetches the
 * private storage for the native extension. Headless runs differ in the link opener and in how the
 * HTTP client times its answers.
 */
#include "app/Services.h"

#include <memory>

#include "online/DialogStinrgParam.h"
#include "platform/services/DesktopNativeExtension.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {

void installFileServices(const Options& opt) {
    services::install(std::make_shared<PackageFiles>(opt.packageDir.empty() ? PackageFiles::defaultFolder()
                                                                            : opt.packageDir));
    services::install(std::make_shared<PrivateStorage>(opt.saveDir.empty() ? PrivateStorage::defaultFolder()
                                                                           : opt.saveDir));
}

InstalledServices::InstalledServices(const Options& opt, Runtime& rt) {
    // Headless runs record the links they would open.
    std::shared_ptr<UrlOpener> opener;
    if (opt.headless) opener = std::make_shared<RecordingUrlOpener>();
    else opener = std::make_shared<SystemUrlOpener>();
    services::install(opener);
    HttpSettings http;
    http.caFile = opt.serviceCa;
    // Headless runs keep to the virtual clock: an answer comes on the tick after its request.
    http.waitEachTick = opt.headless;
    services::install(std::make_shared<HttpClient>(rt, http));
    // This is empty when no --service was given.
    DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL = opt.service;
    DesktopNativeSettings native;
    // parseOptions has dropped trailing slashes, so the joined address has a single one here.
    // Without a service the setting keeps its own default.
    if (!opt.service.empty()) native.termsPageUrl = opt.service + "/terms/terms_list.php?id=5";
    services::install(std::shared_ptr<NativeExtension>(
        std::make_shared<DesktopNativeExtension>(services::privateStorage(), *opener, native)));
    auto device = std::make_shared<DeviceFacts>();
    device->osName = systemOsName();
    device->screenWidth = opt.deviceWidth;
    device->screenHeight = opt.deviceHeight;
    services::install(device);
    auto lifecycle = std::make_shared<AppLifecycle>(rt);
    services::install(lifecycle);
    // Comes last, so that the other services are already installed when the application counts as
    // started.
    lifecycle->started();
}

InstalledServices::~InstalledServices() { services::uninstallAll(); }

}  // namespace tesk

#pragma once
// The services game code reaches through platform/services/ServiceAccess.h, installed for one run.
#include "app/Options.h"
#include "platform/Runtime.h"

namespace tesk {

// Installs every service on construction and lets go of them on destruction (before the runtime
// that the HTTP client and the lifecycle tick on).
class InstalledServices {
public:
    InstalledServices(const Options& opt, Runtime& rt);
    ~InstalledServices();
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;
};

// The shipped files and the save folder, which are needed before the runtime exists.
void installFileServices(const Options& opt);

}  // namespace tesk

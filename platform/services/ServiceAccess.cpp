#include "platform/services/ServiceAccess.h"

#include <stdexcept>

namespace tesk::services {

namespace {
std::shared_ptr<PackageFiles>& files() {
    static std::shared_ptr<PackageFiles> f;
    return f;
}
std::shared_ptr<PrivateStorage>& storage() {
    static std::shared_ptr<PrivateStorage> s;
    return s;
}
template <class T>
const T& require(const std::shared_ptr<T>& p, const char* what) {
    if (!p) throw std::logic_error(std::string("no ") + what + " installed");
    return *p;
}
}  // namespace

const PackageFiles& packageFiles() { return require(files(), "package files"); }
const PrivateStorage& privateStorage() { return require(storage(), "private storage"); }

void install(std::shared_ptr<PackageFiles> f) { files() = std::move(f); }
void install(std::shared_ptr<PrivateStorage> s) { storage() = std::move(s); }

}  // namespace tesk::services

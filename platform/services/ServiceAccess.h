#pragma once
// Where game code finds the services; main() and tests install them.
#include <memory>

#include "platform/services/PackageFiles.h"
#include "platform/services/PrivateStorage.h"

namespace tesk::services {

// Throw std::logic_error when nothing was installed, so that a missing set-up is loud.
const PackageFiles& packageFiles();
const PrivateStorage& privateStorage();

void install(std::shared_ptr<PackageFiles> files);
void install(std::shared_ptr<PrivateStorage> storage);

}  // namespace tesk::services

#include "platform/services/PackageFiles.h"

#include <memory>

#include "platform/Paths.h"
#include "platform/Runtime.h"

namespace tesk {

std::string PackageFiles::defaultFolder() { return executableDir() + "/package"; }

FileRead PackageFiles::readNow(const std::string& relative) const { return readInside(folder_, relative); }

void PackageFiles::read(const std::string& relative, std::function<void(const FileRead&)> done) const {
    auto result = std::make_shared<FileRead>(readNow(relative));
    Runtime::current().post([result, done = std::move(done)] {
        if (done) done(*result);
    });
}

}  // namespace tesk

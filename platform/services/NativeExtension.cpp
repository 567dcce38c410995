#include "platform/services/NativeExtension.h"

#include "platform/Runtime.h"

namespace tesk {

void NativeContext::postAnswer(const std::string& code, std::shared_ptr<void> keepAlive) {
    auto self = std::static_pointer_cast<NativeContext>(shared_from_this());
    Runtime::current().post([self, code, keepAlive = std::move(keepAlive)] {
        StatusEvent e(events::Status, code);
        self->dispatchEvent(e);
    });
}

const int* intArg(const std::vector<NativeArg>& args, std::size_t n) {
    return n < args.size() ? std::get_if<int>(&args[n]) : nullptr;
}

const std::string* textArg(const std::vector<NativeArg>& args, std::size_t n) {
    return n < args.size() ? std::get_if<std::string>(&args[n]) : nullptr;
}

}  // namespace tesk

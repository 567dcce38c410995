#include "platform/services/FakeNativeExtension.h"

namespace tesk {

class FakeNativeExtension::Context : public NativeContext {
public:
    Context(FakeNativeExtension& owner, int index) : owner_(owner), index_(index) {}
    void call(const std::string& name, const std::vector<NativeArg>& args, std::shared_ptr<void> keepAlive) override {
        owner_.calls_.push_back({index_, name, args});
        owner_.pending_.push_back({std::static_pointer_cast<NativeContext>(shared_from_this()), keepAlive});
        auto& q = owner_.queued_[name];
        auto always = owner_.always_.find(name);
        if (q.empty() && always == owner_.always_.end()) return;
        std::string code = q.empty() ? always->second : q.front();
        if (!q.empty()) q.pop_front();
        owner_.answer(owner_.calls_.size() - 1, code);
    }
    using NativeContext::postAnswer;

private:
    FakeNativeExtension& owner_;
    int index_;
};

std::shared_ptr<NativeContext> FakeNativeExtension::createContext(const std::string& extensionId) {
    if (extensionId != NativeExtensionId) return nullptr;
    auto c = std::make_shared<Context>(*this, static_cast<int>(contexts_.size()));
    contexts_.push_back(c);
    return c;
}

void FakeNativeExtension::queueAnswer(const std::string& callName, std::string code) {
    queued_[callName].push_back(std::move(code));
}

void FakeNativeExtension::answer(std::size_t callIndex, const std::string& code) {
    if (callIndex >= pending_.size()) return;
    auto& p = pending_[callIndex];
    if (!p.context) return;
    std::static_pointer_cast<Context>(p.context)->postAnswer(code, p.keepAlive);
    p = {};
}

}  // namespace tesk

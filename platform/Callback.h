#pragma once
// A callable with an identity, so that registering it twice registers it once
// and it can be unregistered by handle.
#include <functional>
#include <memory>

namespace tesk {

class Callback {
public:
    Callback() = default;
    template <class F>
        requires std::is_invocable_v<F>
    Callback(F fn) : fn_(std::make_shared<std::function<void()>>(std::move(fn))) {}

    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const Callback& o) const { return fn_ == o.fn_; }
    void operator()() const { (*fn_)(); }

private:
    std::shared_ptr<std::function<void()>> fn_;
};

}  // namespace tesk

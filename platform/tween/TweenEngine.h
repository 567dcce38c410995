#pragma once
// The tween engine of a runtime, which owns it: advances the live leaves once a tick and stops
// the tweens of a scope when the scope clears.
#include <map>
#include <memory>
#include <vector>

namespace tesk {

class Runtime;
class Scope;
class TweenNode;

class TweenEngine : public std::enable_shared_from_this<TweenEngine> {
public:
    explicit TweenEngine(Runtime& runtime) : runtime_(runtime) {}

    long long tick() const;
    void add(std::shared_ptr<TweenNode> node) { live_.push_back(std::move(node)); }
    void registerWith(Scope& scope, const std::shared_ptr<TweenNode>& node);
    // Step 3 of the runtime's tick, before the per-frame handlers.
    void advance();

private:
    void clearScope(Scope* scope);

    Runtime& runtime_;
    std::vector<std::shared_ptr<TweenNode>> live_;
    std::map<Scope*, std::vector<std::weak_ptr<TweenNode>>> scopes_;
};

}  // namespace tesk

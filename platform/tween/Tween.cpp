/*
 * Gives callers value handles onto shared tween nodes. The factories build a node on the current
 * runtime's engine and register it with a scope; the remaining calls pass straight to the node, or
 * do nothing on an inert handle. Copies of a handle steer the same node. Groups are built from
 * finished handles, whose nodes then get the group as their parent.
 */
#include "platform/tween/Tween.h"

#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenNode.h"

namespace tesk {

namespace {

// Every node is made here, so none escapes its scope. Registering does not start it: that waits
// for play().
template <class Node, class... Args>
std::shared_ptr<Node> made(Scope& scope, Args&&... args) {
    auto engine = Runtime::current().tweens();
    auto node = std::make_shared<Node>(engine, std::forward<Args>(args)...);
    engine->registerWith(scope, node);
    return node;
}

}  // namespace

Tween Tween::to(Scope& scope, const std::shared_ptr<DisplayObject>& target, const TweenProps& props) {
    if (!target) throw std::invalid_argument("Tween::to needs a target");
    return Tween(made<TweenLeaf>(scope, target, props));
}

Tween Tween::wait(Scope& scope, double seconds, double delay) {
    TweenProps props;
    props.seconds = seconds;
    props.delay = delay;
    // With a null target the leaf has nothing to move and only counts time.
    return Tween(made<TweenLeaf>(scope, nullptr, props));
}

Tween Tween::serial(Scope& scope, std::vector<Tween> children) { return group(scope, std::move(children), true); }

Tween Tween::parallel(Scope& scope, std::vector<Tween> children) { return group(scope, std::move(children), false); }

Tween Tween::group(Scope& scope, std::vector<Tween> children, bool serial) {
    std::vector<std::shared_ptr<TweenNode>> nodes;
    for (auto& c : children) {
        if (!c.node_) throw std::invalid_argument("a tween group cannot hold an inert tween");
        // A child already played or already owned would report to the wrong group or at the wrong
        // time. The checks run before the group is made, so a throw leaves the children's parents
        // untouched.
        if (c.node_->state() != TweenNode::State::Idle || !c.node_->parent.expired())
            throw std::invalid_argument("a tween group takes only idle tweens of no other group");
        nodes.push_back(c.node_);
    }
    // An empty group completes on its first advance, like a zero-length wait.
    if (nodes.empty()) nodes.push_back(made<TweenLeaf>(scope, nullptr, TweenProps{}));
    // At least one child is certain here, which the group's use of front() and children_[next_]
    // relies on.
    auto node = made<TweenGroup>(scope, nodes, serial);
    // The group owns its children while they refer back weakly, so the two do not keep each other
    // alive.
    for (auto& n : nodes) n->parent = node;
    return Tween(node);
}

Tween& Tween::onStart(std::function<void()> fn) {
    if (node_) node_->onStart = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    if (node_) node_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (node_) node_->onComplete = std::move(fn);
    return *this;
}

void Tween::play() {
    if (node_) node_->play();
}

void Tween::pause() {
    if (node_) node_->pause();
}

void Tween::stop() {
    if (node_) node_->stop();
}

bool Tween::running() const { return node_ && node_->running(); }

bool Tween::completed() const { return node_ && node_->state() == TweenNode::State::Completed; }

}  // namespace tesk

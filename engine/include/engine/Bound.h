#pragma once
// A callback bound to the node it belongs to: once that owner is released the callback never
// runs again, on whatever node, timer list or registry it was handed to. The owner is watched
// through its shared pointer (which expires before its destructor runs) and held for the length
// of each call, so a call that releases it returns first.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

template <class Signature>
class Bound;

template <class... Args>
class Bound<void(Args...)> {
  public:
    using Function = std::function<void(Args...)>;

    // Never runs.
    Bound() = default;

    // Runs while `owner` lives. An owner that no shared pointer holds yet (inside its
    // constructor) cannot be watched: the callback is refused and never runs.
    Bound(const Node* owner, Function function)
        : owner_(owner ? owner->weak_from_this() : std::weak_ptr<const Node>()), watched_(true) {
        if (owner_.expired()) {
            if (function) log("bound callback refused: its owner is not held by a shared pointer");
            return;
        }
        if (function) function_ = std::make_shared<const Function>(std::move(function));
    }

    // Lives exactly as long as what holds it (an action or timer that dies with its node).
    static Bound ofHolder(Function function) {
        Bound bound;
        if (function) bound.function_ = std::make_shared<const Function>(std::move(function));
        return bound;
    }

    // True while there is a function and its owner (if watched) lives.
    bool isLive() const { return function_ && (!watched_ || !owner_.expired()); }

    // Calls the function if it is live; true if it ran. Safe when the call replaces or drops
    // this binding.
    bool operator()(Args... args) const {
        std::shared_ptr<const Node> owner;
        if (watched_ && !(owner = owner_.lock())) return false;
        std::shared_ptr<const Function> function = function_;
        if (!function) return false;
        (*function)(std::forward<Args>(args)...);
        return true;
    }

  private:
    std::weak_ptr<const Node> owner_;
    std::shared_ptr<const Function> function_;
    bool watched_ = false;
};

}  // namespace engine

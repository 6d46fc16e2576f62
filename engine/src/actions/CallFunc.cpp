#include "engine/actions/CallFunc.h"

namespace engine {

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return std::make_unique<CallFunc>(std::move(function));
}

void CallFunc::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float) {
    if (called_) return;
    called_ = true;
    // A copy: the call may end whatever owns this action.
    std::function<void()> function = function_;
    if (function) function();
}

std::unique_ptr<Action> CallFunc::clone() const {
    return create(function_);
}

}  // namespace engine

/*
 * Calls a function once per run, on the first update after a start.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return std::make_unique<CallFunc>(Bound<void()>::ofHolder(std::move(function)));
}

std::unique_ptr<CallFunc> CallFunc::create(const Node* owner, std::function<void()> function) {
    return std::make_unique<CallFunc>(Bound<void()>(owner, std::move(function)));
}

void CallFunc::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Lets a restarted action, such as one inside RepeatForever, call again.
    called_ = false;
}

void CallFunc::update(float) {
    if (called_) return;
    // Set before the call, so an update made from within the function doesn't call it again.
    called_ = true;
    // The binding copes with a call that ends whatever owns this action.
    call_();
}

std::unique_ptr<Action> CallFunc::clone() const {
    return std::make_unique<CallFunc>(call_);
}

}  // namespace engine

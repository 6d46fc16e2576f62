/*
 * Runs an inner action over and over until stopped, restarting it as soon as it is done.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/Scheduler.h"
#include "engine/actions/ActionList.h"

namespace engine {

RepeatForever::RepeatForever(std::unique_ptr<FiniteTimeAction> inner) : inner_(std::move(inner)) {}

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<FiniteTimeAction> inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    stopped_ = false;
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!inner_) return;
    inner_->step(dt);
    // A long frame may finish several laps. `stopped_` is tested each time because a step can run
    // code that stops this action.
    while (!stopped_ && inner_->isDone()) {
        // Time past the lap's end goes to the next one, so laps don't drift: 0.6 elapsed of 0.5
        // leaves 0.1.
        float leftover = std::max(0.0f, inner_->getElapsed() - inner_->getDuration());
        inner_->stop();
        inner_->startWithTarget(target_);
        // A lap that takes no time runs once per frame, not endlessly.
        if (inner_->getDuration() <= kTimeEpsilon) return;
        inner_->step(leftover);
    }
}

void RepeatForever::stop() {
    if (stopped_) return;
    // Set first, so a stop() arriving from the inner action's own stop returns at once.
    stopped_ = true;
    if (inner_) inner_->stop();
}

std::unique_ptr<Action> RepeatForever::clone() const {
    return create(inner_ ? cloneAs(*inner_) : nullptr);
}

}  // namespace engine

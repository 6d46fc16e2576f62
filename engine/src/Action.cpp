/*
 * Turns elapsed time into progress from 0 to 1; step and isDone share one tolerance, so the step
 * that completes an action has updated it at exactly 1.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Scheduler.h"

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void FiniteTimeAction::step(float dt) {
    elapsed_ += dt;
    float progress = 1;
    if (duration_ > kTimeEpsilon && elapsed_ < duration_ - kTimeEpsilon)
        progress = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    update(progress);
}

bool FiniteTimeAction::isDone() const {
    return elapsed_ >= duration_ - kTimeEpsilon;
}

}  // namespace engine

/*
 * Runs actions one after another, handing the time one leaves over to the next, so several short
 * ones can finish in a single frame.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {
namespace {

float totalDuration(const ActionList& actions) {
    float sum = 0;
    for (const auto& a : actions)
        sum += a->getDuration();
    return sum;
}

}  // namespace

Sequence::Sequence(ActionList actions)
    : CompositeAction(totalDuration(actions), std::move(actions)) {}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    stopped_ = false;
}

void Sequence::advance(float dt) {
    float remaining = dt;
    while (!stopped_ && current_ < actions_.size()) {
        FiniteTimeAction& action = *actions_[current_];
        // Started only now, so that it takes the node as the previous one left it.
        if (!currentStarted_) {
            action.startWithTarget(target_);
            currentStarted_ = true;
        }
        action.step(remaining);
        // The step may have stopped the whole sequence, and stop() has then already stopped this
        // action.
        if (stopped_ || !action.isDone()) return;
        // An action of 0.5 with 0.7 elapsed leaves 0.2 for the next.
        remaining = std::max(0.0f, action.getElapsed() - action.getDuration());
        ++current_;
        currentStarted_ = false;
        // Comes after the index has moved on, so a stop() of the sequence from in here doesn't
        // stop this action twice.
        action.stop();
    }
}

bool Sequence::isDone() const {
    return current_ >= actions_.size();
}

void Sequence::stop() {
    if (stopped_) return;
    stopped_ = true;
    // Actions not reached yet were never started, so they get no stop.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
}

}  // namespace engine

/*
 * Runs its actions side by side: they start together and each gets the full time step until it is
 * done. `finished_` marks those already stopped, so that they are neither stepped nor stopped
 * again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {
namespace {

float longestDuration(const ActionList& actions) {
    float longest = 0;
    for (const auto& a : actions)
        longest = std::max(longest, a->getDuration());
    return longest;
}

}  // namespace

Spawn::Spawn(ActionList actions) : CompositeAction(longestDuration(actions), std::move(actions)) {}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    stopped_ = false;
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_)
        action->startWithTarget(target);
}

void Spawn::advance(float dt) {
    for (size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        if (finished_[i]) continue;
        actions_[i]->step(dt);
        // The step may have stopped the spawn, and with it this action.
        if (stopped_) return;
        if (actions_[i]->isDone()) {
            // Marked before its stop, so a stop() of the spawn from in there passes it over.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

bool Spawn::isDone() const {
    // True for an empty list, so a spawn of nothing is done at once.
    return std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; });
}

void Spawn::stop() {
    if (stopped_) return;
    stopped_ = true;
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
}

}  // namespace engine

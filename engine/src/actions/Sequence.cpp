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
    : FiniteTimeAction(totalDuration(actions)), actions_(std::move(actions)) {}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    stopped_ = false;
}

void Sequence::step(float dt) {
    elapsed_ += dt;
    advance(dt);
}

void Sequence::update(float progress) {
    float ahead = progress * duration_ - elapsed_;
    if (ahead <= 0) return;
    elapsed_ += ahead;
    advance(ahead);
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
        if (stopped_ || !action.isDone()) return;
        remaining = std::max(0.0f, action.getElapsed() - action.getDuration());
        ++current_;
        currentStarted_ = false;
        action.stop();
    }
}

bool Sequence::isDone() const {
    return current_ >= actions_.size();
}

void Sequence::stop() {
    if (stopped_) return;
    stopped_ = true;
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
}

std::unique_ptr<Action> Sequence::clone() const {
    return create(cloneActionList(actions_));
}

}  // namespace engine

/*
 * Runs an inner action on a curve that overshoots the end and settles back; start, update and stop
 * are passed on to it. Without an inner action it lasts no time and does nothing.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/ActionList.h"

namespace engine {

EaseBackOut::EaseBackOut(std::unique_ptr<FiniteTimeAction> inner)
    : FiniteTimeAction(inner ? inner->getDuration() : 0), inner_(std::move(inner)) {}

std::unique_ptr<EaseBackOut> EaseBackOut::create(std::unique_ptr<FiniteTimeAction> inner) {
    return std::make_unique<EaseBackOut>(std::move(inner));
}

// Gives 0 at progress 0 and exactly 1 at progress 1, where `t` is 0.
float EaseBackOut::ease(float progress) {
    float t = progress - 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

void EaseBackOut::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EaseBackOut::update(float progress) {
    if (inner_) inner_->update(ease(progress));
}

void EaseBackOut::stop() {
    if (inner_) inner_->stop();
}

std::unique_ptr<Action> EaseBackOut::clone() const {
    return create(inner_ ? cloneAs(*inner_) : nullptr);
}

}  // namespace engine

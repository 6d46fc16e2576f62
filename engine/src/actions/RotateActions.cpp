/*
 * Turns a node by an angle or to an angle, from the rotation it has at the start. RotateBy keeps
 * full turns, so 720 degrees spins twice, while RotateTo takes the shorter way round.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "Lerp.h"
#include "engine/Node.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

}  // namespace

std::unique_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    target_->setRotation(lerp(start_, start_ + degrees_, progress));
}

std::unique_ptr<Action> RotateBy::clone() const {
    return create(duration_, degrees_);
}

std::unique_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
    // Brings the turn within half a circle either way: from 350 to 10 is -340, which becomes +20.
    // Exactly half a turn keeps its sign.
    turn_ = std::fmod(end_ - start_, kFullTurn);
    if (turn_ > kHalfTurn) turn_ -= kFullTurn;
    if (turn_ < -kHalfTurn) turn_ += kFullTurn;
}

void RotateTo::update(float progress) {
    // That turn would end at 370, so the last step sets the requested 10 itself.
    target_->setRotation(progress == 1.0f ? end_ : start_ + turn_ * progress);
}

std::unique_ptr<Action> RotateTo::clone() const {
    return create(duration_, end_);
}

}  // namespace engine

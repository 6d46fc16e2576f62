/*
 * Moves a node to a point, by an offset, or by an offset in hops. Each action takes the node's
 * position when it starts and sets later positions from that, so other changes to the position
 * during the run are overwritten.
 */
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "Lerp.h"
#include "engine/Node.h"

namespace engine {

std::unique_ptr<MoveTo> MoveTo::create(float duration, Vec2 end) {
    return std::make_unique<MoveTo>(duration, end);
}

void MoveTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    target_->setPosition(lerp(start_, end_, progress));
}

std::unique_ptr<Action> MoveTo::clone() const {
    return create(duration_, end_);
}

std::unique_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Worked out anew at each start, so a repeated MoveBy goes on from where the last lap ended;
    // MoveTo::update() does the rest.
    end_ = start_ + delta_;
}

std::unique_ptr<Action> MoveBy::clone() const {
    return create(duration_, delta_);
}

// A negative count becomes 0, which leaves a straight move without hops.
JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : FiniteTimeAction(duration), delta_(delta), height_(height), jumps_(jumps < 0 ? 0 : jumps) {}

std::unique_ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float progress) {
    if (progress == 1.0f) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // Each hop is a parabola over its share of the time, peaking at `height`.
    float hop = std::fmod(progress * float(jumps_), 1.0f);
    // With 2 jumps, progress 0.25 is halfway through the first hop: 4 * height * 0.5 * 0.5 is the
    // full height.
    float lift = 4 * height_ * hop * (1 - hop);
    target_->setPosition(start_ + Vec2{delta_.x * progress, delta_.y * progress + lift});
}

std::unique_ptr<Action> JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

}  // namespace engine

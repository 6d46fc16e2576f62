/*
 * Fades a node from the opacity it has at the start to a fixed one, whatever it was when the
 * action was made.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "Lerp.h"
#include "engine/Node.h"

namespace engine {
namespace {

constexpr float kOpaque = 255;

}  // namespace

std::unique_ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    // An eased fade may pass the ends; opacity cannot.
    float value = std::clamp(lerp(float(start_), float(end_), progress), 0.0f, kOpaque);
    // Rounded to the nearest, since a bare cast would drop the fraction: 254.6 becomes 255, not
    // 254.
    target_->setOpacity(uint8_t(std::lround(value)));
}

std::unique_ptr<Action> FadeTo::clone() const {
    return create(duration_, end_);
}

}  // namespace engine

/*
 * Scales a node to fixed x and y factors, each axis on its own, from the scale it has at the
 * start.
 */
#include "engine/actions/ScaleTo.h"

#include "Lerp.h"
#include "engine/Node.h"

namespace engine {

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
    return std::make_unique<ScaleTo>(duration, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    target_->setScale(lerp(startX_, endX_, progress), lerp(startY_, endY_, progress));
}

std::unique_ptr<Action> ScaleTo::clone() const {
    // Passes both factors, since the one-factor create() would make the axes equal.
    return create(duration_, endX_, endY_);
}

}  // namespace engine

/*
 * Makes a delay from its duration alone, which is also all a clone takes.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

std::unique_ptr<DelayTime> DelayTime::create(float duration) {
    return std::make_unique<DelayTime>(duration);
}

std::unique_ptr<Action> DelayTime::clone() const {
    return create(duration_);
}

}  // namespace engine

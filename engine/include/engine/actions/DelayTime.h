#pragma once
// Waits; in a sequence it puts time between two actions.
#include <memory>

#include "engine/Action.h"

namespace engine {

class DelayTime : public FiniteTimeAction {
  public:
    explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
    static std::unique_ptr<DelayTime> create(float duration);

    void update(float) override {}
    std::unique_ptr<Action> clone() const override;
};

}  // namespace engine

#pragma once
// Changes a node's opacity (0 to 255) to an absolute value from the one at its start.
#include <cstdint>
#include <memory>

#include "engine/Action.h"

namespace engine {

class FadeTo : public FiniteTimeAction {
  public:
    FadeTo(float duration, uint8_t opacity) : FiniteTimeAction(duration), end_(opacity) {}
    static std::unique_ptr<FadeTo> create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  private:
    uint8_t start_ = 255, end_;
};

}  // namespace engine

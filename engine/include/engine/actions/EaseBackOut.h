#pragma once
// Runs a timed action with a back-out curve: it goes past the end, then settles back on it.
#include <memory>

#include "engine/Action.h"

namespace engine {

class EaseBackOut : public FiniteTimeAction {
  public:
    // How far the curve goes past the end (the classic back-out constant, about 10 %).
    static constexpr float kOvershoot = 1.70158f;

    explicit EaseBackOut(std::unique_ptr<FiniteTimeAction> inner);
    static std::unique_ptr<EaseBackOut> create(std::unique_ptr<FiniteTimeAction> inner);

    // The eased progress: 0 at 0, 1 at 1, above 1 in between near the end.
    static float ease(float progress);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

  private:
    std::unique_ptr<FiniteTimeAction> inner_;
};

}  // namespace engine

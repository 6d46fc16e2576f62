#pragma once
// Runs a timed action over and over until stopped; each lap starts where the last one ended,
// with the rest of that frame's time.
#include <memory>

#include "engine/Action.h"

namespace engine {

class RepeatForever : public Action {
  public:
    explicit RepeatForever(std::unique_ptr<FiniteTimeAction> inner);
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<FiniteTimeAction> inner);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    std::unique_ptr<Action> clone() const override;

  private:
    std::unique_ptr<FiniteTimeAction> inner_;
    bool stopped_ = false;  // a call inside may stop this or release the target
};

}  // namespace engine

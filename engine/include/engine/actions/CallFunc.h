#pragma once
// Calls a function once, taking no time. The function may stop actions, start new ones (they
// begin next frame) or release the node.
#include <functional>
#include <memory>

#include "engine/Action.h"

namespace engine {

class CallFunc : public FiniteTimeAction {
  public:
    explicit CallFunc(std::function<void()> function)
        : FiniteTimeAction(0), function_(std::move(function)) {}
    static std::unique_ptr<CallFunc> create(std::function<void()> function);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    bool isDone() const override { return called_; }
    std::unique_ptr<Action> clone() const override;

  private:
    std::function<void()> function_;
    bool called_ = false;
};

}  // namespace engine

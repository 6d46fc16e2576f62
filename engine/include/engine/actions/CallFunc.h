#pragma once
// Calls a function once, taking no time. The function may stop actions, start new ones (they
// begin next frame) or release the node.
#include <functional>
#include <memory>

#include "engine/Action.h"
#include "engine/Bound.h"

namespace engine {

class CallFunc : public FiniteTimeAction {
  public:
    explicit CallFunc(Bound<void()> call) : FiniteTimeAction(0), call_(std::move(call)) {}
    // A call that belongs to the node it runs on: it dies with that node's actions.
    static std::unique_ptr<CallFunc> create(std::function<void()> function);
    // A call that belongs to `owner` (often not the node it runs on): once the owner is
    // released it never runs, wherever the action has gone since.
    static std::unique_ptr<CallFunc> create(const Node* owner, std::function<void()> function);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    bool isDone() const override { return called_; }
    std::unique_ptr<Action> clone() const override;

  private:
    Bound<void()> call_;
    bool called_ = false;
};

}  // namespace engine

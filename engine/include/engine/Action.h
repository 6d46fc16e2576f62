#pragma once
// The base of every action: something that changes a node over time, one step per frame.
// Actions with a duration map elapsed time onto progress 0..1 and apply it in update().
#include <memory>

namespace engine {

class Node;

class Action {
  public:
    virtual ~Action() = default;

    // Called when the action starts on a node; records the start state.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action ends or is stopped; the node stays where the last step left it.
    virtual void stop() {}
    // A fresh copy that has not started, so the same recipe can run again.
    virtual std::unique_ptr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }

  protected:
    Node* target_ = nullptr;
};

// An action that lasts `duration` seconds. The first frame already advances by its dt.
class FiniteTimeAction : public Action {
  public:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Progress 0..1 (an eased action may pass values outside while it overshoots).
    virtual void update(float progress) = 0;

  protected:
    float duration_;
    float elapsed_ = 0;
};

}  // namespace engine

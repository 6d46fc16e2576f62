#pragma once
// Actions that turn a node (degrees, positive clockwise on screen).
#include <memory>

#include "engine/Action.h"

namespace engine {

// Turns by an angle from the rotation at its start.
class RotateBy : public FiniteTimeAction {
  public:
    RotateBy(float duration, float degrees) : FiniteTimeAction(duration), degrees_(degrees) {}
    static std::unique_ptr<RotateBy> create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  private:
    float start_ = 0, degrees_;
};

// Turns to an absolute angle the short way round (never more than half a turn); ends at
// exactly that angle.
class RotateTo : public FiniteTimeAction {
  public:
    RotateTo(float duration, float degrees) : FiniteTimeAction(duration), end_(degrees) {}
    static std::unique_ptr<RotateTo> create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  private:
    float start_ = 0, turn_ = 0, end_;
};

}  // namespace engine

#pragma once
// Actions that change a node's position: straight moves and hops.
#include <memory>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

// Moves in a straight line from the position at its start to an absolute one.
class MoveTo : public FiniteTimeAction {
  public:
    MoveTo(float duration, Vec2 end) : FiniteTimeAction(duration), end_(end) {}
    static std::unique_ptr<MoveTo> create(float duration, Vec2 end);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  protected:
    Vec2 start_, end_;
};

// Moves by a displacement from the position at its start.
class MoveBy : public MoveTo {
  public:
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, {}), delta_(delta) {}
    static std::unique_ptr<MoveBy> create(float duration, Vec2 delta);

    void startWithTarget(Node* target) override;
    std::unique_ptr<Action> clone() const override;

  private:
    Vec2 delta_;
};

// Hops `jumps` times of `height` points while moving by `delta`. Each step sets the position
// from the start point, so stopping mid-hop leaves the node in the air where it was.
class JumpBy : public FiniteTimeAction {
  public:
    JumpBy(float duration, Vec2 delta, float height, int jumps);
    static std::unique_ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  private:
    Vec2 start_, delta_;
    float height_;
    int jumps_;
};

}  // namespace engine

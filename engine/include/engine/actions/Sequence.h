#pragma once
// Runs timed actions one after another. Each starts when the one before ends, in the same frame,
// with the rest of that frame's time; a zero-duration one (a call) runs in the frame where the
// previous one ends.
#include "engine/actions/CompositeAction.h"

namespace engine {

class Sequence : public CompositeAction<Sequence> {
  public:
    explicit Sequence(ActionList actions);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void stop() override;

  private:
    void advance(float dt) override;

    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine

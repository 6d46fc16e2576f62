#pragma once
// Runs timed actions one after another. Each starts when the one before ends, in the same frame,
// with the rest of that frame's time; a zero-duration one (a call) runs in the frame where the
// previous one ends.
#include <memory>

#include "engine/actions/ActionList.h"

namespace engine {

class Sequence : public FiniteTimeAction {
  public:
    explicit Sequence(ActionList actions);
    template <class... Actions>
    static std::unique_ptr<Sequence> create(std::unique_ptr<Actions>... actions) {
        return std::make_unique<Sequence>(makeActionList(std::move(actions)...));
    }
    static std::unique_ptr<Sequence> create(ActionList actions) {
        return std::make_unique<Sequence>(std::move(actions));
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Jumps ahead to that share of the whole (used under an ease); never goes back.
    void update(float progress) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

  private:
    void advance(float dt);

    ActionList actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    // Set by stop(), which a call inside may cause (directly or by releasing the target):
    // from then on the target may be gone, so nothing more is touched.
    bool stopped_ = false;
};

}  // namespace engine

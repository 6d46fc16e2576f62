#pragma once
// What sequences and spawns share: a list of timed actions stepped by the subclass's rule, and a
// stopped flag, set by stop(), which a call inside may cause (directly or by releasing the
// target): from then on the target may be gone, so nothing more is touched.
#include <memory>

#include "engine/actions/ActionList.h"

namespace engine {

template <class Derived>
class CompositeAction : public FiniteTimeAction {
  public:
    template <class... Actions>
    static std::unique_ptr<Derived> create(std::unique_ptr<Actions>... actions) {
        return std::make_unique<Derived>(makeActionList(std::move(actions)...));
    }
    static std::unique_ptr<Derived> create(ActionList actions) {
        return std::make_unique<Derived>(std::move(actions));
    }

    void step(float dt) override {
        elapsed_ += dt;
        advance(dt);
    }
    // Jumps ahead to that share of the whole (used under an ease); never goes back.
    void update(float progress) override {
        float ahead = progress * duration_ - elapsed_;
        if (ahead <= 0) return;
        elapsed_ += ahead;
        advance(ahead);
    }
    std::unique_ptr<Action> clone() const override { return create(cloneActionList(actions_)); }

  protected:
    // By reference: the duration is worked out from the list before it is moved in.
    CompositeAction(float duration, ActionList&& actions)
        : FiniteTimeAction(duration), actions_(std::move(actions)) {}
    virtual void advance(float dt) = 0;

    ActionList actions_;
    bool stopped_ = false;
};

}  // namespace engine

#pragma once
// Runs timed actions together, all started at once, in list order each frame; ends with the
// longest.
#include <memory>
#include <vector>

#include "engine/actions/ActionList.h"

namespace engine {

class Spawn : public FiniteTimeAction {
  public:
    explicit Spawn(ActionList actions);
    template <class... Actions>
    static std::unique_ptr<Spawn> create(std::unique_ptr<Actions>... actions) {
        return std::make_unique<Spawn>(makeActionList(std::move(actions)...));
    }
    static std::unique_ptr<Spawn> create(ActionList actions) {
        return std::make_unique<Spawn>(std::move(actions));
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
    std::vector<bool> finished_;
    bool stopped_ = false;  // as in Sequence: the target may be gone
};

}  // namespace engine

#pragma once
// Runs timed actions together, all started at once, in list order each frame; ends with the
// longest.
#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine {

class Spawn : public CompositeAction<Spawn> {
  public:
    explicit Spawn(ActionList actions);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void stop() override;

  private:
    void advance(float dt) override;

    std::vector<bool> finished_;
};

}  // namespace engine

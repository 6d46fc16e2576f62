#pragma once
// Runs every node's actions once per frame, in the order they were started, so that of two
// actions on the same property the newest one has the last word. Actions are known by ids, so a
// stale id can never reach a released action.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

class ActionManager {
  public:
    static ActionManager& instance();

    ActionId addAction(Node* target, std::unique_ptr<Action> action);
    void stopAction(ActionId id);
    void removeAllActionsFromTarget(Node* target);
    int numberOfRunningActionsInTarget(const Node* target) const;
    bool isRunning(ActionId id) const;
    // The nodes with an action not yet finished or stopped, each once: for checks of the tree.
    std::vector<const Node*> targets() const;

    // One frame: actions of running targets step by dt; finished ones are dropped.
    void update(float dt);
    void clear();

  private:
    struct Entry {
        ActionId id;
        Node* target;
        std::unique_ptr<Action> action;
        bool alive;
    };
    std::vector<Entry> entries_;
    ActionId nextId_ = 1;
};

}  // namespace engine

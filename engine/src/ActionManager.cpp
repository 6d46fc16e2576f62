#include "engine/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager& ActionManager::instance() {
    static ActionManager manager;
    return manager;
}

ActionId ActionManager::addAction(Node* target, std::unique_ptr<Action> action) {
    if (!target || !action) return 0;
    target->markRegistered();
    ActionId id = nextId_++;
    action->startWithTarget(target);
    entries_.push_back(Entry{id, target, std::move(action), true});
    return id;
}

void ActionManager::stopAction(ActionId id) {
    for (auto& e : entries_)
        if (e.id == id && e.alive) {
            e.alive = false;
            e.action->stop();
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& e : entries_)
        if (e.target == target && e.alive) {
            e.alive = false;
            e.action->stop();
        }
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.alive && e.target == target; }));
}

bool ActionManager::isRunning(ActionId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.alive && e.id == id; });
}

std::vector<const Node*> ActionManager::targets() const {
    std::vector<const Node*> out;
    for (const Entry& e : entries_)
        if (e.alive && std::find(out.begin(), out.end(), e.target) == out.end())
            out.push_back(e.target);
    return out;
}

void ActionManager::update(float dt) {
    // Actions started during this update join next frame; index-based because steps may add.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || !entries_[i].target->isRunning()) continue;
        Action* action = entries_[i].action.get();
        action->step(dt);
        // The step may have stopped it, or released its node (which stops it).
        if (entries_[i].alive && action->isDone()) {
            entries_[i].alive = false;
            action->stop();
        }
    }
    // A dropped action may hold the last reference to a node, whose death calls back in here:
    // destroy the dropped ones only once the list is whole again.
    std::vector<std::unique_ptr<Action>> dropped;
    for (auto& e : entries_)
        if (!e.alive) dropped.push_back(std::move(e.action));
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void ActionManager::clear() {
    // As above: the list is empty before any action dies.
    std::vector<Entry> dropped;
    dropped.swap(entries_);
}

}  // namespace engine

#pragma once
// An ordered list of timed actions, as sequences and spawns hold them.
#include <memory>
#include <vector>

#include "engine/Action.h"

namespace engine {

using ActionList = std::vector<std::unique_ptr<FiniteTimeAction>>;

// Collects factory results of any timed action type; empty pointers are left out.
template <class... Actions>
ActionList makeActionList(std::unique_ptr<Actions>... actions) {
    ActionList list;
    list.reserve(sizeof...(actions));
    (
        [&] {
            if (actions) list.push_back(std::move(actions));
        }(),
        ...);
    return list;
}

ActionList cloneActionList(const ActionList& list);

// clone() as the concrete type; safe because every clone() returns its own type.
template <class T>
std::unique_ptr<T> cloneAs(const T& action) {
    return std::unique_ptr<T>(static_cast<T*>(action.clone().release()));
}

}  // namespace engine

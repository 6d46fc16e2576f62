/*
 * Clones each action in order, so the lists share none; entries must not be null.
 */
#include "engine/actions/ActionList.h"

namespace engine {

ActionList cloneActionList(const ActionList& list) {
    ActionList copy;
    copy.reserve(list.size());
    for (const auto& action : list)
        copy.push_back(cloneAs(*action));
    return copy;
}

}  // namespace engine

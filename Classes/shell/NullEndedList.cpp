/*
 * Copies action pointers into plain vectors, taking no reference to the actions, so something else
 * must keep them alive while the vector is in use.
 */
#include "shell/NullEndedList.h"

#include "shell/QUVArray.h"

namespace shell {

std::vector<engine::FiniteTimeAction*> nullEnded(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& rest) {
    std::vector<engine::FiniteTimeAction*> kept;
    if (!first) return kept;
    kept.push_back(first);
    for (auto* action : rest) {
        // Stops instead of skipping: a, null, b after `first` keeps only `first` and a.
        if (!action) break;
        kept.push_back(action);
    }
    return kept;
}

std::vector<engine::FiniteTimeAction*> actionsOf(QUVArray* actions) {
    std::vector<engine::FiniteTimeAction*> list;
    for (unsigned i = 0; actions && i < actions->fetchObjectCount(); ++i)
        if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(actions->fetchObject(i))) list.push_back(action);
    return list;
}

} // namespace shell

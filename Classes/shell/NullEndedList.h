#pragma once
// The old shorthand lists end at the first null pointer; this keeps what comes before it.
#include <engine/Action.h>

#include <initializer_list>
#include <vector>

class QUVArray;

namespace shell {

inline std::vector<engine::FiniteTimeAction*> nullEnded(std::initializer_list<engine::FiniteTimeAction*> list) {
    std::vector<engine::FiniteTimeAction*> kept;
    for (auto* item : list) {
        if (!item) break;
        kept.push_back(item);
    }
    return kept;
}

// `first`, then the list up to its first null; nothing at all when `first` is null.
std::vector<engine::FiniteTimeAction*> nullEnded(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& rest);

// The actions held by an array, in order (other objects are skipped).
std::vector<engine::FiniteTimeAction*> actionsOf(QUVArray* actions);

} // namespace shell

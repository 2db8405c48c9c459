#pragma once
// The old shorthand lists end at the first null pointer; this keeps what comes before it.
#include <engine/Action.h>

#include <initializer_list>
#include <vector>

namespace shell {

inline std::vector<engine::FiniteTimeAction*> nullEnded(std::initializer_list<engine::FiniteTimeAction*> list) {
    std::vector<engine::FiniteTimeAction*> kept;
    for (auto* item : list) {
        if (!item) break;
        kept.push_back(item);
    }
    return kept;
}

} // namespace shell

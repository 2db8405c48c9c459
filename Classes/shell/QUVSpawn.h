#pragma once
// Shorthand for actions run together; the list forms end at the first null pointer.
#include "shell/NullEndedList.h"

#include <engine/Spawn.h>

#include <vector>

class QUVArray;

class QUVSpawn {
public:
    // The list ends at the first null, written as a null pointer, `nullptr` or `NULL`.
    template <class... More>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More... more) {
        return engine::Spawn::create(shell::nullEnded({first, shell::listEntry<engine::FiniteTimeAction>(more)...}));
    }
    static engine::Spawn* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
        return engine::Spawn::createWithTwoActions(first, second);
    }
    // The array's actions in order; elements that are not actions are skipped.
    static engine::Spawn* applyWithArray(QUVArray* actions);
    // `first`, then the list up to its first null.
    static engine::Spawn* applyWithVariableList(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& list);
};

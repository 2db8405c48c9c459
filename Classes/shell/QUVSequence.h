#pragma once
// Shorthand for actions one after another; the list forms end at the first null pointer.
#include "shell/NullEndedList.h"

#include <engine/Sequence.h>

#include <vector>

class QUVArray;

class QUVSequence {
public:
    // The list ends at the first null, written as a null pointer, `nullptr` or `NULL`.
    template <class... More>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More... more) {
        return engine::Sequence::create(shell::nullEnded({first, shell::listEntry<engine::FiniteTimeAction>(more)...}));
    }
    static engine::Sequence* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
        return engine::Sequence::createWithTwoActions(first, second);
    }
    // The array's actions in order; elements that are not actions are skipped.
    static engine::Sequence* applyWithArray(QUVArray* actions);
    // `first`, then the list up to its first null.
    static engine::Sequence* applyWithVariableList(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& list);
};

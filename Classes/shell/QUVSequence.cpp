/*
 * Reduces an array or a null-ended vector to a plain action list, then builds the sequence from
 * it.
 */
#include "shell/QUVSequence.h"

engine::Sequence* QUVSequence::applyWithArray(QUVArray* actions) { return engine::Sequence::create(shell::actionsOf(actions)); }

engine::Sequence* QUVSequence::applyWithVariableList(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& list) {
    return engine::Sequence::create(shell::nullEnded(first, list));
}

/*
 * Reduces an array or a null-ended vector to a plain action list, then builds the spawn from it.
 */
#include "shell/QUVSpawn.h"

engine::Spawn* QUVSpawn::applyWithArray(QUVArray* actions) { return engine::Spawn::create(shell::actionsOf(actions)); }

engine::Spawn* QUVSpawn::applyWithVariableList(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& list) {
    return engine::Spawn::create(shell::nullEnded(first, list));
}

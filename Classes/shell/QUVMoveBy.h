#pragma once
// Shorthand for a move-by action.
#include <engine/MoveActions.h>

class QUVMoveBy {
public:
    static engine::MoveBy* applyMove(float duration, float x, float y) { return engine::MoveBy::create(duration, {x, y}); }
};

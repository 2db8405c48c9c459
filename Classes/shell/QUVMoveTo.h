#pragma once
// Shorthand for a move-to action.
#include <engine/MoveActions.h>

class QUVMoveTo {
public:
    static engine::MoveTo* applyMove(float duration, float x, float y) { return engine::MoveTo::create(duration, {x, y}); }
};

/*
 * Moves a node to the point (x, y) in its parent's space, in hops.
 */
#pragma once
// Shorthand for a jump-to action.
#include <engine/MoveActions.h>

class QUVJumpTo {
public:
    static engine::JumpTo* applyJump(float duration, float x, float y, float height, unsigned jumps) {
        return engine::JumpTo::create(duration, {x, y}, height, jumps);
    }
};

/*
 * Moves a node by the offset (x, y) from its start, in `jumps` hops.
 */
#pragma once
// Shorthand for a jump-by action.
#include <engine/MoveActions.h>

class QUVJumpBy {
public:
    static engine::JumpBy* applyJump(float duration, float x, float y, float height, unsigned jumps) {
        return engine::JumpBy::create(duration, {x, y}, height, jumps);
    }
};

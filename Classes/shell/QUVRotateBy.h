#pragma once
// Shorthand for a rotate-by action (degrees, clockwise).
#include <engine/RotateActions.h>

class QUVRotateBy {
public:
    static engine::RotateBy* applyRotate(float duration, float degrees) { return engine::RotateBy::create(duration, degrees); }
};

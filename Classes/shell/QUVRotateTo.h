#pragma once
// Shorthand for a rotate-to action (degrees, clockwise).
#include <engine/RotateActions.h>

class QUVRotateTo {
public:
    static engine::RotateTo* applyRotate(float duration, float degrees) { return engine::RotateTo::create(duration, degrees); }
};

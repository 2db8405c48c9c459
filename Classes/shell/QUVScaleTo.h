/*
 * Builds engine scale-to actions, from one target for both axes or from a separate target for
 * each.
 */
#pragma once
// Shorthand for a scale-to action.
#include <engine/ScaleActions.h>

class QUVScaleTo {
public:
    static engine::ScaleTo* applyScale(float duration, float s) { return engine::ScaleTo::create(duration, s); }
    static engine::ScaleTo* applyScale(float duration, float sx, float sy) { return engine::ScaleTo::create(duration, sx, sy); }
};

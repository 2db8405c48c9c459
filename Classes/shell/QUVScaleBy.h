/*
 * Builds engine scale-by actions, from one factor for both axes or from a separate factor for
 * each.
 */
#pragma once
// Shorthand for a scale-by action.
#include <engine/ScaleActions.h>

class QUVScaleBy {
public:
    static engine::ScaleBy* applyScale(float duration, float s) { return engine::ScaleBy::create(duration, s); }
    static engine::ScaleBy* applyScale(float duration, float sx, float sy) { return engine::ScaleBy::create(duration, sx, sy); }
};

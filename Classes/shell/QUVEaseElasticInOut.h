/*
 * Forwards to the engine's factory; without a period, the engine's default applies.
 */
#pragma once
// Shorthand for elastic easing at both ends.
#include <engine/ActionEase.h>

class QUVEaseElasticInOut {
public:
    static engine::EaseElasticInOut* applyEaseElasticInOut(engine::ActionInterval* action) { return engine::EaseElasticInOut::create(action); }
    // A smaller period fits more swings into the same duration.
    static engine::EaseElasticInOut* applyEaseElasticInOut(engine::ActionInterval* action, float period) { return engine::EaseElasticInOut::create(action, period); }
};

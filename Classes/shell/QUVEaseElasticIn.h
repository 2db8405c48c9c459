#pragma once
// Shorthand for elastic easing: a spring that winds up.
#include <engine/ActionEase.h>

class QUVEaseElasticIn {
public:
    static engine::EaseElasticIn* applyEaseElasticIn(engine::ActionInterval* action) { return engine::EaseElasticIn::create(action); }
    static engine::EaseElasticIn* applyEaseElasticIn(engine::ActionInterval* action, float period) { return engine::EaseElasticIn::create(action, period); }
};

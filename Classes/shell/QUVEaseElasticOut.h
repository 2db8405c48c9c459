#pragma once
// Shorthand for elastic easing: a spring that settles.
#include <engine/ActionEase.h>

class QUVEaseElasticOut {
public:
    static engine::EaseElasticOut* applyEaseElasticOut(engine::ActionInterval* action) { return engine::EaseElasticOut::create(action); }
    static engine::EaseElasticOut* applyEaseElasticOut(engine::ActionInterval* action, float period) { return engine::EaseElasticOut::create(action, period); }
};

#pragma once
// Shorthand for elastic easing; the plain form is the settling spring, as the engine has no other.
#include <engine/ActionEase.h>

class QUVEaseElastic {
public:
    static engine::EaseElasticOut* applyEaseElastic(engine::ActionInterval* action) { return engine::EaseElasticOut::create(action); }
    static engine::EaseElasticOut* applyEaseElastic(engine::ActionInterval* action, float period) { return engine::EaseElasticOut::create(action, period); }
};

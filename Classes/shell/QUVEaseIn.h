#pragma once
// Shorthand for rate easing (EaseIn).
#include <engine/ActionEase.h>

class QUVEaseIn {
public:
    static engine::EaseIn* applyEaseIn(engine::ActionInterval* action, float rate) { return engine::EaseIn::create(action, rate); }
};

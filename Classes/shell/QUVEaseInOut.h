#pragma once
// Shorthand for rate easing (EaseInOut).
#include <engine/ActionEase.h>

class QUVEaseInOut {
public:
    static engine::EaseInOut* applyEaseInOut(engine::ActionInterval* action, float rate) { return engine::EaseInOut::create(action, rate); }
};

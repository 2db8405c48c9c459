#pragma once
// Shorthand for rate easing (EaseOut).
#include <engine/ActionEase.h>

class QUVEaseOut {
public:
    static engine::EaseOut* applyEaseOut(engine::ActionInterval* action, float rate) { return engine::EaseOut::create(action, rate); }
};

#pragma once
// Shorthand for bounce easing; the plain form bounces at the end, as the engine has no other.
#include <engine/ActionEase.h>

class QUVEaseBounce {
public:
    static engine::EaseBounceOut* applyEaseBounce(engine::ActionInterval* action) { return engine::EaseBounceOut::create(action); }
};

#pragma once
// Shorthand for bounce easing at both ends.
#include <engine/ActionEase.h>

class QUVEaseBounceInOut {
public:
    static engine::EaseBounceInOut* applyEaseBounceInOut(engine::ActionInterval* action) { return engine::EaseBounceInOut::create(action); }
};

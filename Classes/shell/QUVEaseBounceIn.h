#pragma once
// Shorthand for bounce easing at the start.
#include <engine/ActionEase.h>

class QUVEaseBounceIn {
public:
    static engine::EaseBounceIn* applyEaseBounceIn(engine::ActionInterval* action) { return engine::EaseBounceIn::create(action); }
};

#pragma once
// Shorthand for bounce easing at the end.
#include <engine/ActionEase.h>

class QUVEaseBounceOut {
public:
    static engine::EaseBounceOut* applyEaseBounceOut(engine::ActionInterval* action) { return engine::EaseBounceOut::create(action); }
};

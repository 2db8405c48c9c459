#pragma once
// Shorthand for back easing: back easing at both ends.
#include <engine/ActionEase.h>

class QUVEaseBackInOut {
public:
    static engine::EaseBackInOut* applyAction(engine::ActionInterval* action) { return engine::EaseBackInOut::create(action); }
};

#pragma once
// Shorthand for back easing: overshoots, then settles.
#include <engine/ActionEase.h>

class QUVEaseBackOut {
public:
    static engine::EaseBackOut* applyAction(engine::ActionInterval* action) { return engine::EaseBackOut::create(action); }
};

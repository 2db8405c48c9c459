#pragma once
// Shorthand for back easing: pulls back, then moves.
#include <engine/ActionEase.h>

class QUVEaseBackIn {
public:
    static engine::EaseBackIn* applyAction(engine::ActionInterval* action) { return engine::EaseBackIn::create(action); }
};

#pragma once
// Shorthand for repeating an action a number of times.
#include <engine/Repeat.h>

class QUVRepeat {
public:
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times) { return engine::Repeat::create(action, times); }
};

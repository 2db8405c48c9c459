#pragma once
// Shorthand for an empty action: it does nothing and ends on its first step.
#include <engine/ActionInterval.h>

class QUVAction {
public:
    static engine::Action* create() { return engine::ActionInterval::create(0); }
};

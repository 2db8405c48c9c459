#pragma once
// Shorthand for the instant that hides its node.
#include <engine/ActionInstant.h>

class QUVHide {
public:
    static engine::Hide* create() { return engine::Hide::create(); }
};

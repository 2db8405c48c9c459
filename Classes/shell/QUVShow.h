#pragma once
// Shorthand for the instant that shows its node.
#include <engine/ActionInstant.h>

class QUVShow {
public:
    static engine::Show* create() { return engine::Show::create(); }
};

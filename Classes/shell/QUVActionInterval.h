#pragma once
// Shorthand for an empty interval action: it does nothing for its duration.
#include <engine/ActionInterval.h>

class QUVActionInterval {
public:
    static engine::ActionInterval* applyActionInterval(float duration) { return engine::ActionInterval::create(duration); }
};

#pragma once
// Shorthand for a wait of some seconds.
#include <engine/ActionInterval.h>

class QUVDelayTime {
public:
    static engine::DelayTime* applyDelayTime(float seconds) { return engine::DelayTime::create(seconds); }
};

#pragma once
// Shorthand for repeating an action until it is stopped.
#include <engine/Repeat.h>

class QUVRepeatForever {
public:
    static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action) { return engine::RepeatForever::create(action); }
};

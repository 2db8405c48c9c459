#pragma once
// Shorthand for a fade to fully transparent.
#include <engine/FadeActions.h>

class QUVFadeOut {
public:
    static engine::FadeOut* applyFadeOut(float duration) { return engine::FadeOut::create(duration); }
};

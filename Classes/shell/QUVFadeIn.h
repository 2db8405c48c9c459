#pragma once
// Shorthand for a fade to fully opaque.
#include <engine/FadeActions.h>

class QUVFadeIn {
public:
    static engine::FadeIn* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};

#pragma once
// Shorthand for a fade to an opacity on the 0-255 scale.
#include <engine/FadeActions.h>

class QUVFadeTo {
public:
    static engine::FadeTo* applyFade(float duration, std::uint8_t opacity) { return engine::FadeTo::create(duration, opacity); }
};

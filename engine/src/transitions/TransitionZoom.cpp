/*
 * Changes scenes by scaling, alone or combined with a jump or a spin. Each effect derives both
 * scenes' looks from the progress alone, so no state is kept between frames. Where an effect has
 * parts, phase() stretches each part to its own run from 0 to 1.
 */
#include "Build.h"

#include <engine/Director.h>

#include <algorithm>

namespace engine {

namespace {
// Progress through one part of the change: 0 before `from`, 1 after `to`.
float phase(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }
} // namespace

TransitionJumpZoom* TransitionJumpZoom::create(float d, Scene* s) { return buildTransition<TransitionJumpZoom>(d, s); }

void TransitionJumpZoom::apply(float t) {
    // Thirds: the outgoing scene shrinks, both jump across, the incoming scene grows.
    float width = Director::get().winSize().width;
    // Halfway through, in a window 480 wide, this is 0.5: the scenes stand at x = -240 and 240,
    // both at half size.
    float across = phase(t, 1.0f / 3, 2.0f / 3);
    if (outScene()) {
        outScene()->setScale(1 - 0.5f * phase(t, 0, 1.0f / 3));
        outScene()->setPosition({-width * across, 0});
    }
    inScene()->setPosition({width * (1 - across), 0});
    inScene()->setScale(0.5f + 0.5f * phase(t, 2.0f / 3, 1));
}

TransitionRotoZoom* TransitionRotoZoom::create(float d, Scene* s) { return buildTransition<TransitionRotoZoom>(d, s); }

void TransitionRotoZoom::apply(float t) {
    // `back` stays 0 during the first half, so the incoming scene has no size until the outgoing
    // one has shrunk away.
    float away = phase(t, 0, 0.5f), back = phase(t, 0.5f, 1);
    if (outScene()) {
        outScene()->setScale(1 - away);
        outScene()->setRotation(720 * away);
    }
    inScene()->setScale(back);
    // Unwinds two full turns and ends upright: at t = 0.75 the scene is at half size and 360
    // degrees.
    inScene()->setRotation(720 * (1 - back));
}

TransitionShrinkGrow* TransitionShrinkGrow::create(float d, Scene* s) { return buildTransition<TransitionShrinkGrow>(d, s); }

void TransitionShrinkGrow::apply(float t) {
    // The two scales add up to 1: at t = 0.25 they are 0.75 and 0.25.
    if (outScene()) outScene()->setScale(1 - t);
    inScene()->setScale(t);
}

} // namespace engine

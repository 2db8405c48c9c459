/*
 * Turns the outgoing scene edge-on by moving its camera, then turns the incoming one from edge-on
 * to face the viewer. Only one of them is visible at a time, and they swap at the halfway point.
 * The zooming variants also shrink both scenes towards the middle of the change.
 */
#include "Build.h"

#include <cmath>

namespace engine {

namespace {
// The camera of a scene turned by `radians` about the flip's axis (0: facing the viewer).
Camera turned(FlipAxis axis, float radians) {
    Camera c;
    // The eye moves on a unit circle: sine gives the sideways part, cosine the depth.
    float s = std::sin(radians), k = std::cos(radians);
    switch (axis) {
    case FlipAxis::Horizontal: c.eyeX = s; break;
    case FlipAxis::Vertical: c.eyeY = s; break;
    // Splitting the sine by 1/√2 on each axis keeps the eye at distance 1 on the diagonal too.
    case FlipAxis::Angular: c.eyeX = s * float(M_SQRT1_2); c.eyeY = s * float(M_SQRT1_2); break;
    }
    c.eyeZ = k;
    return c;
}
} // namespace

void TransitionFlip::apply(float t) {
    constexpr float kQuarter = float(M_PI) / 2;
    bool secondHalf = t >= 0.5f;
    if (outScene()) {
        outScene()->setVisible(!secondHalf);
        // Reaches 45 degrees at t = 0.25 and 90 at 0.5, just as the scene is hidden.
        outScene()->camera() = turned(axis_, kQuarter * std::min(1.0f, 2 * t));
    }
    inScene()->setVisible(secondHalf);
    // Waits edge-on during the first half, then turns to face the viewer.
    inScene()->camera() = turned(axis_, -kQuarter * (secondHalf ? 2 - 2 * t : 1));
    if (zoom_) {
        // The scale is 1 at both ends and 0.5 at t = 0.5.
        float s = 1 - 0.5f * std::sin(float(M_PI) * t);
        if (outScene()) outScene()->setScale(s);
        inScene()->setScale(s);
    }
}

// No axis or zoom is passed in these create functions, so each class has to set its own.
TransitionFlipX* TransitionFlipX::create(float d, Scene* s) { return buildTransition<TransitionFlipX>(d, s); }
TransitionFlipY* TransitionFlipY::create(float d, Scene* s) { return buildTransition<TransitionFlipY>(d, s); }
TransitionFlipAngular* TransitionFlipAngular::create(float d, Scene* s) { return buildTransition<TransitionFlipAngular>(d, s); }
TransitionZoomFlipX* TransitionZoomFlipX::create(float d, Scene* s) { return buildTransition<TransitionZoomFlipX>(d, s); }
TransitionZoomFlipY* TransitionZoomFlipY::create(float d, Scene* s) { return buildTransition<TransitionZoomFlipY>(d, s); }
TransitionZoomFlipAngular* TransitionZoomFlipAngular::create(float d, Scene* s) { return buildTransition<TransitionZoomFlipAngular>(d, s); }

} // namespace engine

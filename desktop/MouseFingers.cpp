/*
 * Turns mouse gestures into one or two touches on the session, converting each window point to
 * canvas coordinates first. A press opens a gesture, and drags or releases outside one are
 * dropped.
 */
#include "MouseFingers.h"

#include <engine/Director.h>

namespace desktop {
namespace {
engine::Vec2 toCanvas(engine::Vec2 windowPoint) { return engine::Director::get().convertToGL(windowPoint); }
} // namespace

engine::Vec2 MouseFingers::mirrored(engine::Vec2 p) {
    engine::Size canvas = engine::Director::get().winSize();
    // On a canvas of 768 by 1024, (100, 200) maps to (668, 824).
    return {canvas.width - p.x, canvas.height - p.y};
}

void MouseFingers::press(engine::Vec2 windowPoint, bool secondFinger) {
    if (down_) return;
    down_ = true;
    // Kept for the whole gesture, so letting go of Ctrl midway still moves and lifts finger 1.
    two_ = secondFinger;
    engine::Vec2 p = toCanvas(windowPoint);
    session_.touchDown(0, p);
    if (two_) session_.touchDown(1, mirrored(p));
}

void MouseFingers::drag(engine::Vec2 windowPoint) {
    if (!down_) return;
    engine::Vec2 p = toCanvas(windowPoint);
    session_.touchMove(0, p);
    if (two_) session_.touchMove(1, mirrored(p));
}

void MouseFingers::release(engine::Vec2 windowPoint) {
    if (!down_) return;
    down_ = false;
    engine::Vec2 p = toCanvas(windowPoint);
    session_.touchUp(0, p);
    if (two_) session_.touchUp(1, mirrored(p));
}

} // namespace desktop

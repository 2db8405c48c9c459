#pragma once
// The mouse as fingers: the left button is one finger; pressed with Ctrl held it is two, the
// second mirrored about the canvas centre (a pinch or a two-finger tap).
#include "runner/Session.h"

namespace desktop {

class MouseFingers {
public:
    explicit MouseFingers(runner::Session& session) : session_(session) {}
    // Window points (pixels, y down).
    void press(engine::Vec2 windowPoint, bool secondFinger);
    void drag(engine::Vec2 windowPoint);
    void release(engine::Vec2 windowPoint);

private:
    static engine::Vec2 mirrored(engine::Vec2 canvasPoint);

    runner::Session& session_;
    bool down_ = false;
    bool two_ = false;
};

} // namespace desktop

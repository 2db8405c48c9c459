#pragma once
// Rules the ball-throwing games share for a held ball (design units).
#include <engine/Geometry.h>
#include <engine/Touch.h>

namespace physicsgames {

// A touch grabs the ball when it lies inside the ball's circle.
inline bool Touch_In_Ball(engine::Vec2 ballCentre, float radius, engine::Vec2 touch) {
    const engine::Vec2 d = touch - ballCentre;
    return d.x * d.x + d.y * d.y <= radius * radius;
}

// A held ball follows the finger while its centre is below y 264 and the finger above y 80;
// past either line it is let go.
inline bool Drag_Keeps_Hold(engine::Vec2 ballCentre, engine::Vec2 touch) {
    return ballCentre.y < 264 && touch.y > 80;
}

// The touch of finger `id` in a set, or null: only the finger that holds a ball moves or drops it.
inline engine::Touch* Touch_Of_Finger(const engine::TouchSet& touches, int id) {
    for (auto* touch : touches)
        if (touch->id() == id) return touch;
    return nullptr;
}

} // namespace physicsgames

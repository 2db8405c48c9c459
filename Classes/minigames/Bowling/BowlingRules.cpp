/*
 * Stateless rules for pin placement, contact points and when the ball may be grabbed.
 */
#include "minigames/Bowling/BowlingRules.h"
#include "minigames/Physics/DragRules.h"

namespace bowling {

engine::Vec2 Pin_Spot(int i, std::uint32_t draw) {
    // Dividing by 2^32 maps the draw to 0 up to but not including 1.
    const double u = draw / 4294967296.0;
    const float x = 100.0f + 110.0f * float(i);
    // Odd pins stand farther up the table: with u = 0.5, pin 0 is at (100, 525) and pin 1 at (210,
    // 775).
    const float y = (i % 2 == 1) ? float(700 + u * 150) : float(400 + u * 250);
    return {x, y};
}

int Contact_Points(Body_Kind a, Body_Kind b, bool touching) {
    if (!touching) return 0;
    if ((a == Body_Kind::Ball && b == Body_Kind::Pin) || (a == Body_Kind::Pin && b == Body_Kind::Ball)) return kBallPinPoints;
    if (a == Body_Kind::Pin && b == Body_Kind::Pin) return kPinPinPoints;
    return 0;
}

bool Can_Grab(engine::Vec2 ballCentre, engine::Vec2 touch, bool thrown) {
    return !thrown && ballCentre.y <= kBallSpot.y && physicsgames::Touch_In_Ball(ballCentre, kBallRadius, touch);
}

} // namespace bowling

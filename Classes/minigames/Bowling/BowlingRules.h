#pragma once
// The bowling table's rules without drawing: where pins stand, what a contact scores, when the
// ball can be grabbed, and the coins a score earns.
#include <engine/Geometry.h>

#include <cstdint>

namespace bowling {

constexpr int kPinCount = 6;
constexpr float kBallRadius = 42.2f;             // 1.31875 m
constexpr engine::Vec2 kBallSpot{384, 200};
constexpr int kBallPinPoints = 20;
constexpr int kPinPinPoints = 10;
constexpr float kResetDelay = 7.0f;
constexpr float kStep = 0.01f;

inline int Bowling_Coins(int score) { return score / 121; }

// Pin i's spot for one 32-bit draw: x 100 + 110 i; odd pins 700 + U * 150 up, even 400 + U * 250.
engine::Vec2 Pin_Spot(int i, std::uint32_t draw);

// What the fixtures of one contact are to the table.
enum class Body_Kind { Ball, Pin, Other };
// Points for one touching contact during a throw: ball against pin 20, pin against pin 10.
int Contact_Points(Body_Kind a, Body_Kind b, bool touching);

// A grab needs the touch in the ball, the ball at its spot's height or lower and no throw on.
bool Can_Grab(engine::Vec2 ballCentre, engine::Vec2 touch, bool thrown);

} // namespace bowling

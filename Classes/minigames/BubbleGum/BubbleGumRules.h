#pragma once
// Bubble gum's rules without drawing: blowing and releasing, the bees' steering, keeping bodies
// in the arena, the progress bar and the score made at the end of a level.
#include <engine/Geometry.h>

#include <box2d/b2_math.h>
#include <cstdint>

namespace engine { class Random; }

namespace bubblegum {

constexpr int kGumsPerLevel = 5;
constexpr int kFirstGumTag = 50;
constexpr float kFullTotal = 1.6f;        // released scales that fill the bar
constexpr float kMaxBlowScale = 0.95f;
constexpr float kMinReleaseScale = 0.05f;
constexpr float kBeeRadius = 10;          // design units
constexpr float kGumRadiusPerScale = 368; // design units at scale 1
constexpr float kStep = 0.01f;

// The blowing tests' play area: x 0..768, y 40..900 (strict on every side).
bool Inside_Play_Area(const engine::Rect& box);

// A touch may start blowing while the bar has room, a gum is left and the level is on.
bool Can_Blow(float releasedTotal, int gumsLeft, bool levelOver);
// A lift releases a gum only for a bubble above 0.05, a finger inside 40 < y < 900, room on the
// bar and no pop during the hold.
bool Releases_Gum(float blowScale, float touchY, float releasedTotal, bool popped);
// Scales grow in steps of 0.01 and are counted in whole steps, so that gums whose scales add up
// to 1.6 fill the bar exactly (a float summed 0.01 at a time falls just short of it).
inline float Scale_Of_Steps(int steps) { return float(steps) / 100.0f; }
// The bar's percentage for the gums released so far (in steps of 0.01): 160 steps are 100 %.
inline float Progress_For(int releasedSteps) { return float(releasedSteps) * 100.0f / 160.0f; }

// The level's score from two 32-bit draws: temp + 1 + r1 mod 10, plus gums * 2.25 + 3 + r2 mod 4.
int Level_Score(int tempScore, int gumsLeft, std::uint32_t r1, std::uint32_t r2);

// Where a new bee starts (design units) and its start velocity (m/s), from four draws in order.
struct Bee_Start { engine::Vec2 position; b2Vec2 velocity; };
Bee_Start Next_Bee(engine::Random& random);

// One frame of a bee's steering: relaunched when it has nearly stopped, each axis held to
// 6 m/s, never exactly along an axis.
b2Vec2 Steer_Bee(b2Vec2 velocity, engine::Random& random);
// A bee faces its flight: 0 up, clockwise positive (degrees).
float Bee_Heading(b2Vec2 velocity);
// Gums never rise.
inline b2Vec2 Sink_Gum(b2Vec2 v) { return v.y > 0 ? b2Vec2(v.x, -5) : v; }
// A body that left the arena is put back inside (each test on the corrected point).
engine::Vec2 Keep_In_Arena(engine::Vec2 p);

} // namespace bubblegum

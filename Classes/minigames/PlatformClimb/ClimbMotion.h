#pragma once
// The motion both climbing games share: the random fraction they draw, the tilt steering, gravity
// with the wrap around the side edges, and the choice of bonus kind from the score. Pure: no nodes.
#include <engine/Clock.h>
#include <engine/Geometry.h>

namespace climb {

// The pet's motion in design units, units per second and units per second squared.
struct Bird {
    engine::Vec2 position;
    engine::Vec2 velocity;
    engine::Vec2 acceleration;
};

constexpr float kGravity = -550;
constexpr float kScreenWidth = 768;
constexpr float kScrollLine = 512;   // the pet never rises above this: the screen scrolls instead

// lrand48() as a float times 2^-31: a fraction in [0, 1]; the largest draws round to exactly 1.
float fraction(engine::Random& random);

// A new reading of the accelerometer's x (in g) steers the pet: most of the old speed is dropped.
float tiltVelocity(float vx, double ax);

// Moves the pet sideways by vx * dt and wraps it from one side edge to the other; w is its width.
void moveSideways(Bird& bird, float dt, float w);

// Gravity first, then the new speed moves the pet.
void moveVertically(Bird& bird, float dt);

// Which bonus picture (0 to 3) is used next, by how high the score has come.
int bonusTypeFor(int score, engine::Random& random);

// The state both climbing games keep, with the steps they share; each game's rules derive from it.
struct ClimbState {
    Bird bird{{384, 384}, {0, 0}, {0, kGravity}};
    bool suspended = true;   // the frame step and the tilt do nothing while true
    // 0 before the play button, 1 after it, one more for every frame that scrolled the backdrop.
    int started = 0;
    int score = 0;
    int platformCount = 0;
    int bonusType = 0;
    float currentPlatformY = 0;
    int currentPlatformTag = 0;
    float maxPlatformStep = 0;
    int bonusPlatformIndex = 0;
    engine::Vec2 backdrop;

    // A new game's placement counters, before the platforms are placed from the bottom.
    void restartCourse(int firstTag, float firstStep);
    // The pet at its start, still, under gravity.
    void dropBird();
    // One accelerometer reading (x in g); nothing while suspended.
    void tilt(double ax);
    // The height of the next platform: 30 for the first, then a random gap above the last;
    // gaps lie between the step and `widestGap`.
    void raisePlatformY(engine::Random& random, float widestGap);
    // The backdrop moves down with a scroll of d and, while it is still in reach, counts the frame.
    void scrollBackdrop(float d, float backdropHeight);
};

} // namespace climb

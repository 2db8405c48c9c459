/*
 * Moves the pet and keeps the placement counters for the climbing games. The free functions change
 * only the Bird or random source they are given, while ClimbState's methods change its own fields.
 * restartCourse must come before the first raisePlatformY of a game, because it sets the mark that
 * starts the course at the bottom.
 */
#include "ClimbMotion.h"

#include <cmath>

namespace climb {

float fraction(engine::Random& random) {
    return static_cast<float>(random.lrand48()) * (1.0f / 2147483648.0f);
}

// With vx 100 and ax 0.1 the result is 10 + 152 = 162.
float tiltVelocity(float vx, double ax) {
    // 1.9 is a float constant widened to double, as the steering has always computed it.
    return static_cast<float>(vx * 0.1 + ax * static_cast<double>(1.9f) * 800);
}

void moveSideways(Bird& bird, float dt, float w) {
    float& x = bird.position.x;
    x += bird.velocity.x * dt;
    // The pet must be wholly off screen before it wraps: at width 60, passing 798 puts it at -30.
    // That is not below -30, so the next line does not send it back.
    if (x > kScreenWidth + w / 2) x = -w / 2;
    if (x < -w / 2) x = kScreenWidth + w / 2;
}

void moveVertically(Bird& bird, float dt) {
    bird.velocity.y += bird.acceleration.y * dt;
    bird.position.y += bird.velocity.y * dt;
}

int bonusTypeFor(int score, engine::Random& random) {
    if (score < 10000) return 0;
    if (score < 20000) return static_cast<int>(2 * fraction(random));
    if (score < 30000) return static_cast<int>(3 * fraction(random));
    return static_cast<int>(2 * fraction(random)) + 2;
}

void ClimbState::restartCourse(int firstTag, float firstStep) {
    // A negative height means that no platform is placed yet.
    currentPlatformY = -1;
    currentPlatformTag = firstTag;
    maxPlatformStep = firstStep;
    bonusPlatformIndex = 0;
    bonusType = 0;
    platformCount = 0;
}

void ClimbState::dropBird() {
    bird = {{kScreenWidth / 2, kScreenWidth / 2}, {0, 0}, {0, kGravity}};
}

void ClimbState::tilt(double ax) {
    if (!suspended) bird.velocity.x = tiltVelocity(bird.velocity.x, ax);
}

// With a step of 60 and widestGap 250, a fraction of 0.5 gives 0.5 * -190 + 250 = 155. Once the
// step exceeds 250, widestGap becomes the smallest gap instead.
void ClimbState::raisePlatformY(engine::Random& random, float widestGap) {
    if (currentPlatformY < 0)
        currentPlatformY = 30;
    else
        currentPlatformY += fraction(random) * std::trunc(maxPlatformStep - widestGap) + widestGap;
}

void ClimbState::scrollBackdrop(float d, float backdropHeight) {
    bird.position.y = kScrollLine;
    // The next platform's height moves down with the platforms already placed, which keeps the
    // gaps intact.
    currentPlatformY -= d;
    float y = backdrop.y - d * 0.8f;
    if (y >= -backdropHeight / 2) {
        ++started;
        backdrop.y = y;
    }
}

} // namespace climb

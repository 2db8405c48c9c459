/*
 * Runs the climb one frame at a time: step moves the pet, tests the star, the fruits and the
 * floor, then scrolls the course once the pet is above the scroll line. Fruits and stars are fixed
 * arrays that get placed again rather than created, and currentPlatformTag tells resetPlatform
 * which fruit to place. Changes are reported through the listener in the middle of a step, so a
 * handler can see state that the rest of the step will still alter.
 */
#include "BounceRules.h"

#include <cmath>

namespace bounce {
namespace {
constexpr int kCrowdedAfter = 612;   // placements after which every row lies higher
constexpr float kCrowdedLift = 65;
} // namespace

// Centres the half-scale box on the position: a 100 by 80 fruit at (200, 300) gives a 50 by 40 box
// with its corner at (175, 280).
engine::Rect Fruit::box() const {
    float w = size.width * kFruitScale, h = size.height * kFruitScale;
    return {position.x - w / 2, position.y - h / 2, w, h};
}

// A null listener is replaced by none_, whose methods do nothing, so the other methods report
// without a test.
BounceRules::BounceRules(engine::Random& random, const BounceSizes& sizes, BounceListener* listener)
    : random_(random), sizes_(sizes), listener_(listener ? *listener : none_) {
    backdrop = {512, 384};
    for (int i = 0; i < kFruitCount; ++i) {
        Fruit& f = fruits[i];
        f.tag = kFirstFruitTag + i;
        f.picture = static_cast<int>(random.arc4random() & 3) + 1;
        f.size = sizes.fruits[f.picture - 1];
        // Only odd tags divisible by three qualify, here 2001, 2007, 2013, 2019 and 2025; step
        // ignores those drawn transparent.
        if (f.tag % 2 == 1 && f.tag % 3 == 0 && (random.arc4random() & 1) == 0) f.opacity = 0;
    }
    for (int i = 0; i < kStarCount; ++i) stars[i].size = sizes.stars[i];
}

void BounceRules::startGame() {
    started = 1;   // the play button is the first of the frames the floor holds for
    score = 0;
    resetPlatforms();
    dropBird();
    resetBonus();
}

void BounceRules::resetPlatforms() {
    restartCourse(kFirstFruitTag, 10);
    for (int i = 0; i < kFruitCount; ++i) {
        resetPlatform();
        ++currentPlatformTag;
    }
    suspended = false;
}

void BounceRules::fillRow(float y) {
    switch (random_.arc4random() & 3) {
    case 0: rowPoints = {{{150, y}, {215, y}, {280, y}}}; break;
    case 1: rowPoints = {{{700, y}, {660, y}, {630, y}}}; break;
    case 2: rowPoints = {{{200, y}, {300, y + 100}, {100, y - 100}}}; break;
    default: rowPoints = {{{434, y}, {384, y}, {334, y}}}; break;
    }
}

void BounceRules::resetPlatform() {
    raisePlatformY(random_, 150);
    // The count is tested before it is raised, so the lift first applies to the 614th placement.
    if (placementTotal > kCrowdedAfter) currentPlatformY += kCrowdedLift;
    ++placementTotal;
    // The row is drawn for its first fruit only; the next two calls use the stored points,
    // whatever height they compute themselves.
    if (rowIndex == 0) fillRow(currentPlatformY);
    Fruit& f = fruit(currentPlatformTag);
    f.position = rowPoints[rowIndex];
    if (rowIndex == 2 && (random_.arc4random() & 1) == 0) f.visible = false;
    rowIndex = (rowIndex + 1) % 3;
    listener_.onFruitPlaced(f);
    ++platformCount;
    if (platformCount == bonusPlatformIndex) {
        Star& s = stars[bonusType];
        s.position = {(random_.arc4random() & 1) ? 730.0f : 380.0f, currentPlatformY + 65};
        s.visible = true;
        listener_.onStarPlaced(bonusType, s.position);
    }
}

// The old star is hidden and reported before bonusType changes, which keeps at most one star
// showing.
void BounceRules::resetBonus() {
    stars[bonusType].visible = false;
    listener_.onStarReset(bonusType, static_cast<int>(random_.arc4random() % 3) + 1);
    bonusPlatformIndex = static_cast<int>(bonusPlatformIndex + climb::fraction(random_) * 5 + 35);
    bonusType = climb::bonusTypeFor(score, random_);
}

void BounceRules::jump(bool super) {
    if (super && !suspended) score += kStarPoints;
    if (!jumpSoundBlocked) {
        jumpSoundBlocked = true;
        listener_.onJumpSound();
    }
    // The upward speed is replaced, not added to: a sideways speed of -120 gives 820, or 1320 for
    // a super jump.
    bird.velocity.y = std::fabs(bird.velocity.x) + (super ? kSuperJumpSpeed : kJumpSpeed);
}

engine::Rect BounceRules::birdBoxAt(engine::Vec2 at) const {
    float w = sizes_.bird.width * std::fabs(birdScale.x), h = sizes_.bird.height * std::fabs(birdScale.y);
    return {at.x - w / 2, at.y - h / 2, w, h};
}

void BounceRules::step(float dt) {
    if (suspended) return;
    // The fruits meet the pet where it is drawn, which is where the last frame left it.
    const engine::Rect shown = birdBoxAt(bird.position);
    climb::moveSideways(bird, dt, sizes_.bird.width);
    climb::moveVertically(bird, dt);
    const engine::Vec2 at = bird.position;

    Star& star = stars[bonusType];
    if (star.visible && std::fabs(at.x - star.position.x) < 50 && std::fabs(at.y - star.position.y) < 50) {
        // The listener gets the score as it stood before jump(true) adds the star's points.
        listener_.onStarCaught(score);
        resetBonus();
        jump(true);
    }

    for (Fruit& f : fruits) {
        if (f.opacity < 200 || !f.box().intersects(shown)) continue;
        if (f.visible) {
            f.visible = false;
            listener_.onFruitEaten(f);
            if (!suspended) score += kFruitPoints;
        }
        // An eaten fruit still bounces the pet, once per lock.
        if (jumpLock != 1) {
            jump(false);
            // The lock stays set until scroll recycles a fruit, so touching several fruits in one
            // frame bounces the pet once.
            jumpLock = 1;
            listener_.onBounce();
        }
    }

    if (bird.position.y < sizes_.bird.height - 90) {
        // While started is 2 or less, the floor bounces the pet instead of ending the game.
        if (started > 2) {
            suspended = true;
            listener_.onGameOver();
        } else {
            jump(false);
        }
    }
    if (bird.position.y > climb::kScrollLine) scroll(bird.position.y - climb::kScrollLine);
}

void BounceRules::scroll(float d) {
    scrollBackdrop(d, sizes_.backdrop.height);
    for (Fruit& f : fruits) {
        float y = f.position.y - d;
        // A 100 high fruit is recycled below -70; its drawn half height is 25, so it is already
        // out of sight.
        if (y < -0.7f * f.size.height) {
            currentPlatformTag = f.tag;
            resetPlatform();
            jumpLock = 0;
            // Makes an eaten fruit edible again, and must follow resetPlatform, which may have
            // just hidden it.
            f.visible = true;
        } else {
            f.position.y = y;
        }
    }
    Star& star = stars[bonusType];
    if (star.visible) {
        float y = star.position.y - d;
        if (y < -0.5f * star.size.height)
            resetBonus();
        else
            star.position.y = y;
    }
    listener_.onScore(score);
}

} // namespace bounce

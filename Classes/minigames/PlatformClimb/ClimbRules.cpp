/*
 * Plays the platform climb frame by frame and reports what happened to a listener. startGame lays
 * the course and releases the pet; step then moves it, and either lands it when falling or scrolls
 * the world when it rises past the scroll line. Platforms that scroll off the bottom are placed
 * again above the highest one, so a fixed set makes an endless course. Placement goes through
 * currentPlatformTag and currentPlatformY, which must be right before each resetPlatform call.
 */
#include "ClimbRules.h"

#include <cmath>

namespace climb {

PlatformKind kindOfTag(int tag) {
    switch (tag) {
    case kLiftTag: return PlatformKind::Lift;
    case kSpringTag: return PlatformKind::Spring;
    case kBranchTag: return PlatformKind::Branch;
    default: return PlatformKind::Ledge;
    }
}

// Without a listener the calls go to none_, so the other methods need no null test.
ClimbRules::ClimbRules(engine::Random& random, const ClimbSizes& sizes, ClimbListener* listener)
    : random_(random), sizes_(sizes), listener_(listener ? *listener : none_) {
    backdrop = {384, 512};
    for (int i = 0; i < kPlatformCount; ++i) {
        Platform& p = platforms[i];
        p.tag = kFirstPlatformTag + i;
        p.kind = kindOfTag(p.tag);
        switch (p.kind) {
        case PlatformKind::Lift: p.size = sizes.lift; break;
        case PlatformKind::Spring: p.size = sizes.spring; break;
        case PlatformKind::Branch: p.size = sizes.branch; break;
        case PlatformKind::Ledge: p.size = sizes.ledge; break;
        }
    }
}

void ClimbRules::startGame() {
    started = 1;   // the play button is the first of the frames the floor holds for
    score = 0;
    resetPlatforms();
    dropBird();
    // This must follow resetPlatforms, which clears bonusPlatformIndex and bonusType through
    // restartCourse. While the first platforms are laid the index is 0 and the count at least 1,
    // so no bonus is placed.
    resetBonus();
}

void ClimbRules::resetPlatforms() {
    restartCourse(kFirstPlatformTag, 60);
    for (int i = 0; i < kPlatformCount; ++i) {
        resetPlatform();
        ++currentPlatformTag;
    }
    suspended = false;
}

void ClimbRules::resetPlatform() {
    // Read before raisePlatformY, which replaces the negative mark with a real height.
    const bool first = currentPlatformY < 0;
    raisePlatformY(random_, 250);
    // The gaps widen slowly: from 60 to 350 in steps of 0.5 takes 580 platforms after the first.
    if (!first && maxPlatformStep < 350) maxPlatformStep += 0.5f;
    Platform& p = platform(currentPlatformTag);
    float w = p.size.width;
    // Keeps the whole platform on screen: at width 100, x runs from 50 to 718.
    float x = fraction(random_) * (kScreenWidth - std::trunc(w)) + w / 2;
    p.position = {p.kind == PlatformKind::Lift ? kLiftX : x, currentPlatformY};
    listener_.onPlatformPlaced(p);
    ++platformCount;
    if (platformCount == bonusPlatformIndex) listener_.onBonusPlaced(bonusType, {x, currentPlatformY + 20});
}

void ClimbRules::resetBonus() {
    listener_.onBonusReset(bonusType);
    // The next bonus comes 10 or more platforms after the last index; a fraction of 0.5 adds 20.
    bonusPlatformIndex += static_cast<int>(fraction(random_) * 20 + 10);
    bonusType = bonusTypeFor(score, random_);
}

void ClimbRules::jump(bool super) {
    listener_.onJump(super);
    // Sideways speed adds height whichever way the pet moves. The speed is set, not added to, so
    // the fall before it does not matter.
    bird.velocity.y = std::fabs(bird.velocity.x) + (super ? kSuperJumpSpeed : kJumpSpeed);
}

void ClimbRules::step(float dt) {
    if (suspended) return;
    moveSideways(bird, dt, sizes_.bird.width);
    moveVertically(bird, dt);
    // Landing is tested only while falling, so the pet rises through platforms from below.
    if (bird.velocity.y < 0) {
        land();
        if (bird.position.y < sizes_.bird.height / 2) {
            // The count is 1 after startGame and grows with each frame that scrolls the backdrop,
            // so the floor bounces the pet until two such frames have passed; after that, reaching
            // it ends the run.
            if (started > 2) {
                suspended = true;
                listener_.onFellOff();
            } else {
                jump(false);
                listener_.onFloorBounce();
            }
        }
    } else if (bird.position.y > kScrollLine) {
        scroll(bird.position.y - kScrollLine);
    }
}

// Every platform under a falling pet acts, not only the first.
void ClimbRules::land() {
    // Position is read once, so every platform is judged against the same point; when several are
    // hit, the last one that jumps sets the speed.
    const float x = bird.position.x, y = bird.position.y, h = sizes_.bird.height;
    for (Platform& p : platforms) {
        // For a pet 100 high and a platform 40 high at y 200, the bound is 200 + 77 - 20 = 257, so
        // the pet's centre must lie between 200 and 257.
        const float bound = p.position.y + 0.55f * (h + p.size.height) - 20;
        bool hit = x > p.position.x - p.size.width / 2 - 10 && x < p.position.x + p.size.width / 2 + 10 &&
                   y > p.position.y && y < bound;
        if (!hit) continue;
        if (p.kind == PlatformKind::Branch) {
            // A broken branch gives no jump, so the pet falls through until scroll recycles it,
            // though onLanding is still reported.
            if (branchBroken != 1) {
                jump(false);
                branchBroken = 1;
                listener_.onBranchBroken();
            }
        } else if (p.kind == PlatformKind::Spring) {
            jump(true);
            listener_.onSpring();
        } else {
            jump(false);
        }
        listener_.onLanding(y, p.position.y, bound);
    }
}

void ClimbRules::scroll(float d) {
    // This must come first: it lowers currentPlatformY by d, so a platform recycled below gets a
    // height that already includes this scroll.
    scrollBackdrop(d, sizes_.backdrop.height);
    for (Platform& p : platforms) {
        float y = p.position.y - d;
        // A platform 40 high is recycled once its centre falls below -28, when it is out of sight.
        if (y < -0.7f * p.size.height) {
            currentPlatformTag = p.tag;
            resetPlatform();
            if (p.kind == PlatformKind::Branch) {
                branchBroken = 0;
                listener_.onBranchRecycled();
            }
        } else {
            p.position.y = y;
        }
    }
    // The fraction is dropped each frame, so a scroll of 7.9 scores 7.
    score += static_cast<int>(d);
    listener_.onScore(score);
}

} // namespace climb

#pragma once
// The rules of the platform climb, playable without drawing: fifteen recycled platforms of four
// kinds, the pet's jumps, the floor, the upward scroll and the score. The scene (GameLayer) mirrors
// the positions onto its sprites and turns the listener's calls into sounds, pictures and the end.
#include "ClimbMotion.h"

#include <array>

namespace climb {

enum class PlatformKind { Ledge, Lift, Spring, Branch };

constexpr int kFirstPlatformTag = 2000;
constexpr int kPlatformCount = 15;
constexpr int kLiftTag = 2004;
constexpr int kSpringTag = 2008;
constexpr int kBranchTag = 2014;
constexpr float kJumpSpeed = 500;
constexpr float kSuperJumpSpeed = 1000;
constexpr float kLiftX = 200;

PlatformKind kindOfTag(int tag);

struct Platform {
    int tag = 0;
    PlatformKind kind = PlatformKind::Ledge;
    engine::Vec2 position;
    engine::Size size;   // content size; platforms are drawn at scale 1
};

// What the scene shows and sounds as the rules decide; every call comes in the order it happens.
class ClimbListener {
public:
    virtual ~ClimbListener() = default;
    virtual void onJump(bool super) {}
    virtual void onPlatformPlaced(const Platform& platform) {}
    virtual void onBranchBroken() {}
    virtual void onBranchRecycled() {}
    virtual void onSpring() {}
    virtual void onLanding(float y, float platformY, float bound) {}
    virtual void onFloorBounce() {}
    virtual void onFellOff() {}
    virtual void onScore(int score) {}
    virtual void onBonusReset(int type) {}
    virtual void onBonusPlaced(int type, engine::Vec2 at) {}
};

struct ClimbSizes {
    engine::Size bird;
    engine::Size ledge, lift, spring, branch;
    engine::Size backdrop;
};

class ClimbRules : public ClimbState {
public:
    ClimbRules(engine::Random& random, const ClimbSizes& sizes, ClimbListener* listener = nullptr);

    // The play button: the frame count at 1, score 0, every platform placed from the bottom, the pet
    // dropped at its start.
    void startGame();
    // One frame of dt seconds; nothing while suspended.
    void step(float dt);
    // Game over: the frame step and the tilt stop for good.
    void suspend() { suspended = true; }

    Platform& platform(int tag) { return platforms[tag - kFirstPlatformTag]; }
    int coins() const { return score / 221; }

    int branchBroken = 0;
    std::array<Platform, kPlatformCount> platforms;

private:
    void resetPlatforms();
    void resetPlatform();
    void resetBonus();
    void jump(bool super);
    void land();
    void scroll(float d);

    engine::Random& random_;
    ClimbSizes sizes_;
    ClimbListener none_;
    ClimbListener& listener_;
};

} // namespace climb

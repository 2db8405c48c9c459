#pragma once
// The rules of flappy fruit, usable without drawing: the course of 200 pillars, the tap that lifts
// the player, the count of pillars left behind, the crash and the coins. The scene (FlappyFruit)
// moves the nodes; these functions decide from their boxes.
#include <engine/Clock.h>
#include <engine/Geometry.h>

#include <vector>

namespace flappy {

constexpr int kFirstPillarTag = 10000;
constexpr int kPillarCount = 200;
constexpr float kFirstPillarX = 768;
constexpr float kLift = 130;            // a tap lifts the player this far
constexpr float kTapCeiling = 1024 - kLift;
constexpr float kLiftSeconds = 0.2f;
constexpr float kSinkSeconds = 1.3f;
constexpr float kPaceStep = 6;          // the pace-setter's stride per frame, once under way
constexpr float kPaceSeconds = 0.3f;
constexpr float kPlayerBehind = 200;    // the player flies this far behind the pace-setter

struct Pillar {
    int tag = 0;
    engine::Vec2 position;
    bool high = true;   // odd pillars hang from above; even ones stand below, mirrored
};

// Lays out the course from the random source: alternately high (y 650 to 900) and low
// (y -150 to 250), 400 to 500 units apart, the first high at x 768.
std::vector<Pillar> buildCourse(engine::Random& random);

// Whether a tap at the player's height lifts it (only below the ceiling).
inline bool tapLifts(float playerY) { return playerY < kTapCeiling; }

struct Count {
    int passed = 0;      // pillars whose right edge is left of the pace-setter's left edge
    bool crashed = false;
};

// Counts the pillars left behind and tells whether any touches the hit box. Every pillar is
// counted, crash or not, so the score at the end is the one the player saw on the label.
Count countPillars(const std::vector<engine::Rect>& pillarBoxes, const engine::Rect& hitBox,
                   const engine::Rect& paceBox);

// The coins a score earns: score * 2.1, cut toward zero.
inline int coinsFor(int score) { return static_cast<int>(score * 2.1); }

} // namespace flappy

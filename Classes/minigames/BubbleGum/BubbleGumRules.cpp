/*
 * Holds the level's decisions as functions of their arguments alone, with randomness passed in as
 * a generator or as raw draws, so equal inputs give equal results.
 */
#include "minigames/BubbleGum/BubbleGumRules.h"

#include <engine/Clock.h>

#include <cmath>

namespace bubblegum {

namespace {
// Maps a draw to 0..1: 2147483648 gives 0.5, and the very largest draws round up to 1 as a float.
float unit(engine::Random& random) { return float(random.arc4random() / 4294967296.0); }
}

bool Inside_Play_Area(const engine::Rect& box) {
    return box.minX() > 0 && box.maxX() < 768 && box.maxY() < 900 && box.minY() > 40;
}

bool Can_Blow(float releasedTotal, int gumsLeft, bool levelOver) {
    return releasedTotal < kFullTotal && gumsLeft > 0 && !levelOver;
}

bool Releases_Gum(float blowScale, float touchY, float releasedTotal, bool popped) {
    return blowScale > kMinReleaseScale && touchY > 40 && touchY < 900 && releasedTotal < kFullTotal && !popped;
}

// With temp 0, two gums left and draws 13 and 6, a is 4 and b is 9.5; the sum 13.5 is cut to 13.
int Level_Score(int tempScore, int gumsLeft, std::uint32_t r1, std::uint32_t r2) {
    const double a = tempScore + 1 + double(r1 % 10);
    const double b = gumsLeft * 2.25 + 3 + double(r2 % 4);
    return int(a + b);
}

Bee_Start Next_Bee(engine::Random& random) {
    Bee_Start bee;
    const float u1 = unit(random), u2 = unit(random);
    bee.position = {100 + 500 * u1, 100 + 700 * u2};
    const float u3 = unit(random), u4 = unit(random);
    bee.velocity = {10 * u3 - 5, 2 * u4 + 3};
    return bee;
}

b2Vec2 Steer_Bee(b2Vec2 v, engine::Random& random) {
    if (v.x > -1 && v.x < 1 && v.y > -1 && v.y < 1) {
        const float ux = unit(random), uy = unit(random);
        v = {4 + 2 * ux, 4 + 2 * uy};
    }
    if (v.x > 6) v.x = 6;
    else if (v.x < -6) v.x = -6;
    if (v.y > 6) v.y = 6;
    else if (v.y < -6) v.y = -6;
    // A bee at (0, -8) is first held to (0, -6) and then leaves as (6, -6).
    if (v.x == 0) v.x = 6;
    else if (v.y == 0) v.y = 6;
    return v;
}

// The arguments are swapped to measure from up: (6, 0) gives 90 degrees.
float Bee_Heading(b2Vec2 v) { return std::atan2(v.x, v.y) * 57.29578f; }

engine::Vec2 Keep_In_Arena(engine::Vec2 p) {
    if (p.x < 40) p.x = 100;
    if (p.x > 720) p.x = 600;
    if (p.y > 900) p.y = 700;
    if (p.y < 40) p.y = 100;
    return p;
}

} // namespace bubblegum

/*
 * Stateless functions that map linear progress from 0 to 1 onto eased progress. Apart from linear,
 * they return 0 and 1 unchanged through isEnd, so a curve begins and finishes exactly even where
 * its formula is slightly off. The back and elastic curves leave the 0 to 1 range in between, so
 * code that applies them must cope with overshoot.
 */
#include <engine/Easing.h>

#include <cmath>

namespace engine::easing {
namespace {
constexpr float kPi = 3.14159265358979f;
bool isEnd(float t) { return t == 0 || t == 1; }

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: t becomes about -0.0455, and 7.5625 * t *
// t + 0.75 is about 0.766.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float linear(float t) { return t; }

float rateIn(float t, float rate) { return isEnd(t) ? t : std::pow(t, rate); }
float rateOut(float t, float rate) { return isEnd(t) ? t : std::pow(t, 1 / rate); }

float rateInOut(float t, float rate) {
    if (isEnd(t)) return t;
    // Each half of the range is stretched to a full curve. With rate 2, t = 0.25 gives 0.5 * 0.5^2
    // = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

float backIn(float t) {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot;
    // The bracket is negative while t is below s / (s + 1), which pulls the value under 0 before
    // it rises.
    return t * t * ((s + 1) * t - s);
}

float backOut(float t) {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float backInOut(float t) {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

float elasticIn(float t, float period) {
    if (isEnd(t)) return t;
    // A quarter period of shift makes the sine -1 where the shifted t is 0, so the negated curve
    // arrives at 1. The period must not be zero, since it is a divisor.
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (isEnd(t)) return t;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period) {
    if (isEnd(t)) return t;
    float s = period / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

float bounceIn(float t) { return isEnd(t) ? t : 1 - bounceTime(1 - t); }
float bounceOut(float t) { return isEnd(t) ? t : bounceTime(t); }

float bounceInOut(float t) {
    if (isEnd(t)) return t;
    // The first half is a bounceIn and the second a bounceOut, each squeezed into half the height.
    if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
    return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

float sineIn(float t) { return isEnd(t) ? t : 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return isEnd(t) ? t : std::sin(t * kPi / 2); }
float sineInOut(float t) { return isEnd(t) ? t : -0.5f * (std::cos(kPi * t) - 1); }

} // namespace engine::easing

#pragma once
// Easing curves: pure functions of progress t in [0, 1]. Each gives 0 at t = 0 and 1 at t = 1
// exactly; back and elastic curves leave [0, 1] in between.
namespace engine::easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

float linear(float t);

// t^rate; t^(1/rate); the two halves mirrored about t = 0.5.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

// Pulls back before moving (in), overshoots before settling (out).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

// Springs with the given period.
float elasticIn(float t, float period = kElasticPeriod);
float elasticOut(float t, float period = kElasticPeriod);
float elasticInOut(float t, float period = kElasticPeriod);

// Bounces like a dropped ball (out), or its mirror (in).
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// Quarter sine waves.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

} // namespace engine::easing

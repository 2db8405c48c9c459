/*
 * Moves each meter by one fixed step and decides when a pulse changes, keeping no state: callers
 * store the returned value and remember whether an icon is pulsing.
 */
#include "home/MeterSteps.h"

#include <algorithm>

namespace {
float clampMeter(float value) { return std::clamp(value, 0.0f, 100.0f); }
} // namespace

// The clamp matters for fractions: 99.5 becomes 100, not 100.5.
float Love_Step(float love) { return love < 100 ? clampMeter(love + 1) : love; }
float Food_Step(float food) { return food > 0 ? clampMeter(food - 2) : food; }
float Energy_Step(float energy) { return energy > 0 ? clampMeter(energy - 1) : energy; }
float Tap_Love_Reward(float love) { return love <= 60 ? clampMeter(love + 5) : love; }

// With stopAbove higher than startBelow, values between them change nothing, so a meter hovering
// near one limit does not flicker.
Pulse_Change Pulse_Rule(float value, bool pulsing, float startBelow, float stopAbove) {
    if (!pulsing && value < startBelow) return Pulse_Change::Start;
    if (pulsing && value > stopAbove) return Pulse_Change::Stop;
    return Pulse_Change::None;
}

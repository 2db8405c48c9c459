/*
 * Searches the held potion kinds in a circle and moves size values along a whole-step grid. All
 * functions are pure; the caller keeps the counts, the current kind and the size.
 */
#include "home/PotionRules.h"

#include <algorithm>
#include <cmath>

namespace potionrules {

int Next_Held(const Counts& counts, int from) {
    for (int step = 1; step < kKinds + 1; ++step) {
        // The second modulo keeps k in 0..7 for a negative sum too; in Prev_Held, 0 - 1 gives -1,
        // then 7.
        const int k = ((from + step) % kKinds + kKinds) % kKinds;
        if (k == from) break;
        if (counts[std::size_t(k)] > 0) return k;
    }
    return -1;
}

int Prev_Held(const Counts& counts, int from) {
    for (int step = 1; step < kKinds + 1; ++step) {
        const int k = ((from - step) % kKinds + kKinds) % kKinds;
        if (k == from) break;
        if (counts[std::size_t(k)] > 0) return k;
    }
    return -1;
}

int Held_Kinds(const Counts& counts) {
    const auto held = std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; });
    return int(std::min<std::ptrdiff_t>(held, 2));
}

namespace {
// Whole steps in a value; stored values from older runs may lie off the grid or outside it.
int stepsOf(float value) {
    // Rounding snaps to the nearest step before the clamp: 0.35 counts as 2 steps, so Step_Up
    // gives 0.6 and Step_Down 0.2.
    return std::clamp(int(std::lround(double(value) / double(kSizeStep))), 0, kMaxSizeSteps);
}
float valueOf(int steps) { return float(steps) * kSizeStep; }
} // namespace

bool Can_Grow(float value) { return stepsOf(value) < kMaxSizeSteps; }
float Step_Up(float value) { return valueOf(std::min(stepsOf(value) + 1, kMaxSizeSteps)); }
float Step_Down(float value) { return valueOf(std::max(stepsOf(value) - 1, 0)); }

} // namespace potionrules

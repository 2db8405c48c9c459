#pragma once
// The potions' pure rules: which held kind the bathroom arrows reach, how many kinds are held, and
// the size steps of the shrink potion and the growth cake.
#include <array>

namespace potionrules {

inline constexpr int kKinds = 8;
using Counts = std::array<int, kKinds>;

// The next kind after `from` with a count above 0, wrapping past 7; -1 when no other is held.
int Next_Held(const Counts& counts, int from);
// The same searching downward, wrapping past 0.
int Prev_Held(const Counts& counts, int from);
// 0 when no kind is held, 1 when exactly one is, 2 when two or more are.
int Held_Kinds(const Counts& counts);

// A size value (growth or shrink) moves in steps of 0.2 between 0 and 0.6.
inline constexpr float kSizeStep = 0.2f;
inline constexpr int kMaxSizeSteps = 3;
// Whether one more step up fits.
bool Can_Grow(float value);
// One step up or down, kept on the 0.2 grid and within 0..0.6 (a value already at 0 stays there).
float Step_Up(float value);
float Step_Down(float value);

} // namespace potionrules
